#pragma once
#include <vector>

#include "engine/input/Input.h"

namespace nf {

class Camera;
class World;

// The painting package's view of input: its finger list and which camera paints.
class PaintInput {
public:
    // The world's held fingers (touches from 0, the mouse −1), leaving out those that started over UI;
    // empty when the world has no Input system.
    static const std::vector<PaintFinger>& GetFingers(const World& world);
    // `preferred` when given, else the world's main camera (null when there is none).
    static Camera* GetCamera(World& world, Camera* preferred = nullptr);
};

}  // namespace nf
