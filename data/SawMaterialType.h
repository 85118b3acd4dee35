#pragma once

namespace nf {

// The saw material kind of a collection; an index into the reference manager's material sets.
enum class SawMaterialType { wood = 0, metal = 1, gold = 2 };

inline constexpr int SawMaterialTypeCount = 3;

}  // namespace nf
