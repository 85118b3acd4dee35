/*
 * Picks a background texture from the collection number at start and applies it as a per-renderer
 * override. PlayingCollection is read once, so it must be set before Start; a picture that fails
 * to load is replaced by picture 1.
 */
#include "gameplay/DynamicBackgroundScript.h"

#include "data/SessionManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace nf {

NF_REGISTER_COMPONENT(DynamicBackgroundScript)

void DynamicBackgroundScript::Fields(FieldVisitor& v) { v.Field("_renderer", _renderer); }

int DynamicBackgroundScript::PictureNumber(int playingCollection) {
    // Shifting to zero-based before the modulo makes 6 stay 6, while 8 gives 7 % 6 + 1 = 2.
    return (playingCollection - 1) % kPictureCount + 1;
}

std::string DynamicBackgroundScript::PicturePath(int number) {
    std::string path = texturePath;
    path.replace(path.find("{0}"), 3, std::to_string(number));
    return path;
}

void DynamicBackgroundScript::Start() {
    _propBlock = MaterialPropertyBlock();
    const std::string path = PicturePath(PictureNumber(SessionManager::PlayingCollection));
    m_Texture = Resources::LoadQuiet<Texture2D>(path);
    if (!m_Texture) {
        Log::Warning("texture not found {}", path);
        m_Texture = Resources::Load<Texture2D>(PicturePath(1));
    }
    SetTexture();
}

// Without any picture the material's own texture stays: an empty override would blank the background.
void DynamicBackgroundScript::SetTexture() {
    if (!_renderer || !m_Texture) return;
    // Reads the renderer's current block first, so that writing it back keeps overrides other than
    // _MainTex.
    _renderer->GetPropertyBlock(_propBlock);
    _propBlock.SetTexture("_MainTex", m_Texture);
    _renderer->SetPropertyBlock(_propBlock);
}

}  // namespace nf
