#pragma once
#include <string_view>

#include "engine/core/World.h"
#include "engine/template/Template.h"

namespace nf {

// Places a template in `world` under `parent` (null: at the world's root; otherwise an object of
// `world`). All objects and components are created and their fields and references set before any
// of them wakes: OnLoaded then runs on every component, Awake and OnEnable on those of active
// objects, in hierarchy order. Returns the root, or null with the error logged.
GameObject* Instantiate(const Template& tmpl, Transform* parent, World& world);
// Loads the template through Resources first ("Prefabs/Key").
GameObject* Instantiate(std::string_view templatePath, Transform* parent, World& world);

// A copy of a live object and its tree under `parent`, with the original's local transform values.
// References to objects inside the copied tree point at their copies; references outside keep their
// targets. Returns null with the error logged when the tree cannot be written as a template.
GameObject* Clone(GameObject& original, Transform* parent = nullptr);

}  // namespace nf
