#pragma once
#include "engine/core/EnumNames.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace nf {

enum class LightType { Directional = 0, Point = 1 };
template <>
struct EnumNames<LightType> {
    static constexpr const char* names[] = {"Directional", "Point"};
};

// A scene light. A directional light shines along its transform's forward; a point light from its
// position up to `range`. The renderer lights with colour × intensity plus `ambient` of the scene.
class Light final : public Component {
    NF_COMPONENT(Light)
public:
    void Fields(FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;

    LightType type = LightType::Directional;
    Color color = Color::White();
    float intensity = 1;
    float range = 10;
    bool shadows = false;
    Color ambient{0.35f, 0.35f, 0.4f, 1};

    Vector3 direction() const;
};

}  // namespace nf
