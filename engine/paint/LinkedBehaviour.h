#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"

namespace nf {

// A behaviour whose enabled instances are kept in one list per class T: added when enabled, removed
// when disabled (and so before destruction).
template <class T>
class LinkedBehaviour : public Behaviour {
public:
    static const std::vector<T*>& Instances() { return s_Instances; }

    void OnEnable() override {
        T* self = static_cast<T*>(this);
        if (std::find(s_Instances.begin(), s_Instances.end(), self) == s_Instances.end()) s_Instances.push_back(self);
    }
    void OnDisable() override { std::erase(s_Instances, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> s_Instances;
};

}  // namespace nf
