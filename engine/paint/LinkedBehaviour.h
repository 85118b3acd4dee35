#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace nf {

// A behaviour whose enabled instances are kept in one list per class T and world: added when enabled,
// removed when disabled (and so before destruction).
template <class T>
class LinkedBehaviour : public Behaviour {
public:
    // The enabled instances of T in `world`, in the order they were enabled.
    static const std::vector<T*>& Instances(World& world) { return Registry::Of(world).instances; }

    void OnEnable() override {
        std::vector<T*>& list = Registry::Of(world()).instances;
        T* self = static_cast<T*>(this);
        if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
    }
    void OnDisable() override {
        if (Registry* registry = world().template GetSystem<Registry>())
            std::erase(registry->instances, static_cast<T*>(this));
    }

private:
    struct Registry final : WorldSystem {
        static Registry& Of(World& w) {
            if (Registry* registry = w.GetSystem<Registry>()) return *registry;
            return w.AddSystem<Registry>();
        }
        std::vector<T*> instances;
    };
};

}  // namespace nf
