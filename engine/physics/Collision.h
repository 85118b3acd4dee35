#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace nf {

class Collider;
class GameObject;

struct ContactPoint {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // from the other collider towards this one
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a component receives in OnCollisionEnter: the other collider and where the two touch.
// Valid for the duration of the call.
struct Collision {
    Collider* collider = nullptr;  // the other one
    GameObject* gameObject = nullptr;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    // Copies up to buffer.size() contacts into `buffer`; returns how many were copied.
    int GetContacts(std::vector<ContactPoint>& buffer) const;
};

}  // namespace nf
