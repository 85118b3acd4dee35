#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/physics/Collision.h"

namespace nf::WireframeMesh {

// Writes to the log where a collision with an object tagged "CutObject" touches.
class MakePointIntersect final : public Behaviour {
    NF_COMPONENT(MakePointIntersect)
public:
    static constexpr const char* kCutObjectTag = "CutObject";
    static constexpr std::size_t kContactSlots = 90;

    void OnCollisionEnter(const Collision& collision) override;

private:
    std::vector<ContactPoint> m_Contacts = std::vector<ContactPoint>(kContactSlots);
};

}  // namespace nf::WireframeMesh
