#pragma once
#include <span>
#include <string_view>

namespace nf {

// The names of an enumeration's values, indexed by value from 0, for documents that write values by
// name. An enumeration opts in next to its definition:
//   template <> struct EnumNames<LightType> { static constexpr const char* names[] = {"Directional", "Point"}; };
template <class E>
struct EnumNames {};

template <class E>
concept NamedEnum = requires { EnumNames<E>::names; };

template <NamedEnum E>
constexpr std::span<const char* const> EnumValueNames() {
    return EnumNames<E>::names;
}

// The name of a value; empty for a value outside the table.
template <NamedEnum E>
constexpr std::string_view EnumName(E value) {
    const auto names = EnumValueNames<E>();
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? std::string_view(names[index]) : std::string_view();
}

}  // namespace nf
