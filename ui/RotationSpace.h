#pragma once
#include "engine/core/EnumNames.h"

namespace nf {

// The axes a rotation is about: the world's, or the object's own.
enum class RotationSpace { World = 0, Self = 1 };
template <>
struct EnumNames<RotationSpace> {
    static constexpr const char* names[] = {"World", "Self"};
};

}  // namespace nf
