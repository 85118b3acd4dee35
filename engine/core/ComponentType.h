#pragma once
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace nf {

class Component;

// The frame hooks a component type overrides; the world walks a hook only over the components that have it.
enum ComponentHook : uint8_t {
    kUpdateHook = 1,
    kLateUpdateHook = 2,
    kAllHooks = kUpdateHook | kLateUpdateHook,
};

// What a component class declares of itself (see NF_COMPONENT): the class and the hooks it overrides.
struct DeclaredHooks {
    const std::type_info* owner = nullptr;  // null: unknown, every hook is walked
    uint8_t hooks = kAllHooks;
};

// The dynamic types of components, numbered from 1 as they are first seen.
class ComponentTypes {
public:
    // The number of the type of `c`, with its hooks taken from `declared` when it names that very type.
    static uint32_t Register(const Component& c, const DeclaredHooks& declared);
    static uint8_t Hooks(uint32_t typeIndex);
};

// A component as T (a component class or an interface), by its type number instead of dynamic_cast: the
// offset of the T part is found once per component type and target.
template <class T>
class ComponentCast {
public:
    static T* From(Component* c);

private:
    static std::ptrdiff_t Learn(Component* c, uint32_t type);  // first sight of this pair
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNotA = kUnknown + 1;
    static inline std::vector<std::ptrdiff_t> s_Offsets;  // by type number
};

}  // namespace nf
