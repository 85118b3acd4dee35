/*
 * Gives a toggle its look by swapping the background material at once and cross-fading two
 * sprites. OnLoaded prepares the grey material, Start applies the current state and subscribes,
 * and each change then runs through OnToggleChange. The starting state takes the same path, so it
 * fades in too.
 */
#include "ui/ToggleValueChangedAnimation.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"

namespace nf {

NF_REGISTER_COMPONENT(ToggleValueChangedAnimation)

void ToggleValueChangedAnimation::Fields(FieldVisitor& v) {
    v.Field("m_Background", m_Background);
    v.Field("m_OnSprite", m_OnSprite);
    v.Field("m_OffSprite", m_OffSprite);
    v.Field("m_GrayScaleMaterial", m_GrayScaleMaterial, "material");
}

void ToggleValueChangedAnimation::OnLoaded() {
    // Loaded once and held by the shared pointer, so toggling does not load it again. With no path
    // set it stays null, and the background then gets a null material in both states.
    m_GrayScale = m_GrayScaleMaterial.empty() ? nullptr : Resources::Load<Material>(m_GrayScaleMaterial.path);
}

void ToggleValueChangedAnimation::Start() {
    auto* toggle = GetComponent<Toggle>();
    if (!toggle) {
        Log::Error("ToggleValueChangedAnimation on {}: the object has no Toggle", gameObject().name);
        return;
    }
    OnToggleChange(toggle->isOn());
    toggle->onValueChanged.AddListener(*this, [this](bool on) { OnToggleChange(on); });
}

void ToggleValueChangedAnimation::OnToggleChange(bool value) {
    if (m_Background) m_Background->SetMaterial(value ? nullptr : m_GrayScale);
    FadeTo(m_OnSprite.Get(), value ? 1.0f : 0.0f);
    FadeTo(m_OffSprite.Get(), value ? 0.0f : 1.0f);
}

void ToggleValueChangedAnimation::FadeTo(Image* image, float alpha) {
    if (!image) return;
    // End the image's earlier fade first: when the toggle flips again within 0.2 s, two tweens
    // would otherwise drive the same alpha towards opposite values.
    Tweens::Kill(image);
    UiTweens::Fade(*image, alpha, kFadeSeconds);
}

}  // namespace nf
