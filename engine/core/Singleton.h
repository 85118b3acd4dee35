#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace nf {

// The static `instance` pattern of managers. `instance` is a Ref, so it reads empty once its object
// is destroyed.
//
// Persistent managers call this from Awake: the first instance is kept across screen changes; a later
// copy destroys its own object and returns false (the caller should return at once).
template <class T>
bool ClaimPersistentInstance(Ref<T>& instance, T& self) {
    if (instance && instance.Get() != &self) {
        self.world().Destroy(&self.gameObject());
        return false;
    }
    instance.Reset(&self);
    self.world().DontDestroyOnLoad(&self.gameObject());
    return true;
}

}  // namespace nf
