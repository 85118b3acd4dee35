#pragma once
#include <cstdint>
#include <memory>

namespace nf {

// Base of everything that lives in a World and can be destroyed: game objects and components.
// The liveness token lets Ref<T> handles observe destruction without owning the target.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return m_InstanceId; }
    // False from the end of the frame in which Destroy was called (the object is gone).
    bool IsAlive() const { return static_cast<bool>(m_Alive); }
    std::weak_ptr<void> LivenessToken() const { return m_Alive; }

protected:
    // Called by the world when the object is really removed.
    void Expire() { m_Alive.reset(); }
    friend class World;
    friend class GameObject;

private:
    uint64_t m_InstanceId;
    std::shared_ptr<void> m_Alive;
};

}  // namespace nf
