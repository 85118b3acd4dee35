#pragma once
#include "engine/core/Math.h"
#include "engine/render/Light.h"
#include "engine/tween/Tween.h"

// Tweens of a Light; each targets the light, so it dies with it.
namespace nf::LightTweens {

Tween Intensity(Light& light, float to, float duration);
Tween Color(Light& light, const nf::Color& to, float duration);

}  // namespace nf::LightTweens
