#pragma once

namespace nf {

// The axes a rotation is about: the world's, or the object's own.
enum class RotationSpace { World = 0, Self = 1 };

}  // namespace nf
