#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

// Position, rotation and scale relative to the parent, with the parent/children hierarchy.
class Transform final : public Component {
    NF_COMPONENT(Transform)
public:
    void Fields(FieldVisitor& v) override;

    Vector3 localPosition() const { return m_LocalPosition; }
    Quaternion localRotation() const { return m_LocalRotation; }
    Vector3 localScale() const { return m_LocalScale; }
    Vector3 localEulerAngles() const { return EulerFromQuaternion(m_LocalRotation); }
    void SetLocalPosition(const Vector3& p);
    void SetLocalRotation(const Quaternion& q);
    void SetLocalScale(const Vector3& s);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(QuaternionFromEuler(degrees)); }

    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 eulerAngles() const { return EulerFromQuaternion(rotation()); }
    Vector3 lossyScale() const;
    void SetPosition(const Vector3& p);
    void SetRotation(const Quaternion& q);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }

    const Matrix4& localToWorldMatrix() const;
    Matrix4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const;
    Vector3 InverseTransformDirection(const Vector3& world) const;
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3(0, 1, 0));
    void Translate(const Vector3& worldDelta) { SetPosition(position() + worldDelta); }
    void Rotate(const Vector3& eulerDegrees);  // in local space

    Transform* parent() const { return m_Parent; }
    // keepWorld: keep the world position, rotation and scale (true) or the local ones (false).
    void SetParent(Transform* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(m_Children.size()); }
    Transform* GetChild(int index) const { return m_Children.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& children() const { return m_Children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;
    // Slash-separated path of child names below this transform ("Canvas/Slider"); null when absent.
    Transform* Find(const std::string& path) const;
    // Path of this transform relative to `ancestor` (empty when it is the ancestor).
    std::string PathFrom(const Transform* ancestor) const;

    // Bumped whenever this transform or an ancestor moves; renderers and colliders cache on it.
    uint64_t version() const;

private:
    friend class World;
    void MarkDirty();
    Vector3 m_LocalPosition{0, 0, 0};
    Quaternion m_LocalRotation{1, 0, 0, 0};
    Vector3 m_LocalScale{1, 1, 1};
    Transform* m_Parent = nullptr;
    std::vector<Transform*> m_Children;
    mutable Matrix4 m_World{1.0f};
    mutable bool m_WorldDirty = true;
    mutable uint64_t m_Version = 1;
};

}  // namespace nf
