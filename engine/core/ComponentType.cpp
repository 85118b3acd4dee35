#include "engine/core/ComponentType.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Component.h"

namespace nf {

namespace {
struct TypeTable {
    std::unordered_map<std::type_index, uint32_t> numbers;
    std::vector<uint8_t> hooks{kAllHooks};  // by number; 0 is no type
};

TypeTable& Table() {
    static TypeTable table;
    return table;
}
}  // namespace

uint32_t ComponentTypes::Register(const Component& c, const DeclaredHooks& declared) {
    TypeTable& table = Table();
    const std::type_info& type = typeid(c);
    auto [it, added] = table.numbers.try_emplace(std::type_index(type), static_cast<uint32_t>(table.hooks.size()));
    // A class that does not declare itself (it inherits its base's declaration) gets every hook.
    if (added) table.hooks.push_back(declared.owner && *declared.owner == type ? declared.hooks : uint8_t{kAllHooks});
    return it->second;
}

uint8_t ComponentTypes::Hooks(uint32_t typeIndex) {
    const TypeTable& table = Table();
    return typeIndex < table.hooks.size() ? table.hooks[typeIndex] : uint8_t{kAllHooks};
}

}  // namespace nf
