/*
 * Keeps a tree of local positions, rotations and scales and derives world values from it on
 * demand. Local changes end in MarkDirty, which flags the whole subtree; localToWorldMatrix then
 * rebuilds a flagged matrix from its parent's when next asked. World setters convert into the
 * parent's space and go through the local setters. Transforms without a parent are ordered by the
 * world's root list instead of a parent's m_Children, so reparenting has to update both.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace nf {

NF_REGISTER_COMPONENT(Transform)

namespace {
// One counter for all transforms, so each MarkDirty call hands out a different number.
std::atomic<uint64_t> g_TransformVersion{1};
}

void Transform::Fields(FieldVisitor& v) {
    v.Field("position", m_LocalPosition);
    v.Field("rotation", m_LocalRotation);
    v.Field("scale", m_LocalScale);
    // The visitor may have written the fields directly, bypassing the setters that would mark
    // them.
    MarkDirty();
}

// Does not stop at a transform that is already dirty: descendants need a new version on each move,
// even if nobody read their matrices in between.
void Transform::MarkDirty() {
    m_WorldDirty = true;
    m_Version = g_TransformVersion++;
    for (Transform* c : m_Children) c->MarkDirty();
}

uint64_t Transform::version() const { return m_Version; }

void Transform::SetLocalPosition(const Vector3& p) {
    m_LocalPosition = p;
    MarkDirty();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    m_LocalRotation = glm::normalize(q);
    MarkDirty();
}
void Transform::SetLocalScale(const Vector3& s) {
    m_LocalScale = s;
    MarkDirty();
}

const Matrix4& Transform::localToWorldMatrix() const {
    if (m_WorldDirty) {
        // Scale applies first, then rotation, then translation. Asking the parent for its matrix
        // also refreshes any dirty ancestors.
        Matrix4 local = glm::translate(Matrix4(1.0f), m_LocalPosition) * glm::mat4_cast(m_LocalRotation) *
                        glm::scale(Matrix4(1.0f), m_LocalScale);
        m_World = m_Parent ? m_Parent->localToWorldMatrix() * local : local;
        m_WorldDirty = false;
    }
    return m_World;
}

Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::position() const { return Vector3(localToWorldMatrix()[3]); }

Quaternion Transform::rotation() const {
    // Composed from quaternions rather than extracted from the matrix, so scale never distorts it.
    return m_Parent ? glm::normalize(m_Parent->rotation() * m_LocalRotation) : m_LocalRotation;
}

// Multiplies axis by axis and ignores rotation. A child turned 90 degrees about Z under a parent
// scaled (2, 1, 1) reports (2, 1, 1), although its own y axis is the one stretched.
Vector3 Transform::lossyScale() const { return m_Parent ? m_Parent->lossyScale() * m_LocalScale : m_LocalScale; }

void Transform::SetPosition(const Vector3& p) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(p) : p);
}

void Transform::SetRotation(const Quaternion& q) {
    SetLocalRotation(m_Parent ? glm::inverse(m_Parent->rotation()) * q : q);
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(localToWorldMatrix() * Vector4(local, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * Vector4(world, 1.0f));
}
Vector3 Transform::TransformDirection(const Vector3& local) const { return rotation() * local; }
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
    Vector3 dir = worldTarget - position();
    // A target at this position gives no direction, and normalizing a zero vector would yield NaN.
    if (glm::length(dir) < 1e-6f) return;
    dir = glm::normalize(dir);
    Vector3 up = worldUp;
    // Within about 0.8 degrees of parallel, the up vector no longer fixes the roll, so another
    // axis stands in.
    if (std::abs(glm::dot(dir, glm::normalize(up))) > 0.9999f) up = Vector3(0, 0, 1);
    // glm::quatLookAt looks down -Z; our forward is +Z.
    SetRotation(glm::quatLookAtLH(dir, up));
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    SetLocalRotation(m_LocalRotation * QuaternionFromEuler(eulerDegrees));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == m_Parent) return;
    // A cycle would make the walks up the parents and MarkDirty's recursion endless.
    if (parent && (parent == this || parent->IsChildOf(this))) {
        Log::Error("Transform.SetParent: {} cannot become a child of its own descendant", gameObject().name);
        return;
    }
    World& w = world();
    bool wasActive = gameObject().activeInHierarchy();
    // World values are read before relinking, because these getters go through m_Parent.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    if (m_Parent) {
        auto& sib = m_Parent->m_Children;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    } else {
        w.DetachRoot(&gameObject());
    }
    m_Parent = parent;
    if (m_Parent)
        m_Parent->m_Children.push_back(this);
    else
        w.AttachRoot(&gameObject());

    if (keepWorld) {
        m_LocalPosition = m_Parent ? m_Parent->InverseTransformPoint(worldPos) : worldPos;
        m_LocalRotation = m_Parent ? glm::normalize(glm::inverse(m_Parent->rotation()) * worldRot) : worldRot;
        Vector3 ps = m_Parent ? m_Parent->lossyScale() : Vector3(1);
        // A zero parent scale cannot be divided out, so that axis becomes 0. Otherwise a world
        // scale of 6 under a parent scale of 2 gives a local 3.
        m_LocalScale = Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                               ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    // Needed even when the local values stay the same, since the new parent changes the world
    // matrix.
    MarkDirty();
    w.OnActiveChanged(gameObject(), wasActive);
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* list = m_Parent ? &m_Parent->m_Children : nullptr;
    if (!list) return world().RootIndex(&gameObject());
    auto it = std::find(list->begin(), list->end(), this);
    return static_cast<int>(it - list->begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!m_Parent) {
        world().SetRootIndex(&gameObject(), index);
        return;
    }
    auto& sib = m_Parent->m_Children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal, so the index counts the remaining siblings: moving A in [A, B, C]
    // to 5 clamps to 2 and gives [B, C, A].
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    world().HierarchyChanged();
}

void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::root() {
    Transform* t = this;
    while (t->m_Parent) t = t->m_Parent;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->m_Parent)
        if (t == ancestor) return true;
    return false;
}

// Empty parts are skipped, so "A//B" equals "A/B" and an empty path returns this transform. The
// first child with a matching name wins at each level, with no return to a later namesake if the
// rest of the path fails.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (Transform* c : cur->m_Children)
                if (c->gameObject().name == part) {
                    next = c;
                    break;
                }
            if (!next) return nullptr;
            cur = next;
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur);
}

// Builds the path from the leaf upwards, prepending each name. If the ancestor is null or not
// above this transform, the walk ends at the root and the path includes the root's name.
std::string Transform::PathFrom(const Transform* ancestor) const {
    std::string path;
    for (const Transform* t = this; t && t != ancestor; t = t->m_Parent)
        path = path.empty() ? t->gameObject().name : t->gameObject().name + "/" + path;
    return path;
}

}  // namespace nf
