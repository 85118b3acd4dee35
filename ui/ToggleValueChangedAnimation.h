#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class Image;
class Material;

// Animates the look of the toggle on its object: on, the background has its normal colours and the on
// sprite fades in; off, the background turns grey (m_GrayScaleMaterial) and the off sprite fades in.
// Fades take 0.2 s. From its start it follows the toggle's value-changed event.
class ToggleValueChangedAnimation final : public Behaviour {
    NF_COMPONENT(ToggleValueChangedAnimation)
public:
    static constexpr float kFadeSeconds = 0.2f;

    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;
    void Start() override;
    void OnToggleChange(bool value);

    Ref<Image> m_Background;
    Ref<Image> m_OnSprite;
    Ref<Image> m_OffSprite;
    AssetPath m_GrayScaleMaterial;

private:
    static void FadeTo(Image* image, float alpha);

    std::shared_ptr<Material> m_GrayScale;
};

}  // namespace nf
