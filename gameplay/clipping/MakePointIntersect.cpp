/*
 * Logs the contact points when a collision begins with an object that carries the cut object's
 * tag, and ignores other collisions.
 */
#include "gameplay/clipping/MakePointIntersect.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace nf::WireframeMesh {

NF_REGISTER_COMPONENT(MakePointIntersect)

void MakePointIntersect::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject || !collision.gameObject->CompareTag(kCutObjectTag)) return;
    // The buffer is reused between collisions, so only the first `count` entries belong to this
    // one.
    const int count = collision.GetContacts(m_Contacts);
    for (int i = 0; i < count; ++i) {
        const Vector3& p = m_Contacts[static_cast<std::size_t>(i)].point;
        Log::Info("({:g}, {:g}, {:g})", p.x, p.y, p.z);  // the stream's default form
    }
}

}  // namespace nf::WireframeMesh
