/*
 * Fits a texture's repeat count to the world size of its surface. Start loads the texture if none
 * is set, records the current scale and repeat length and applies the tiling once; Update then
 * compares against those records and calls UpdateTiling on a change. Without updateInGame the
 * component disables itself after the first pass.
 */
#include "gameplay/TextureTilingController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace nf {

NF_REGISTER_COMPONENT(TextureTilingController)

namespace {

bool SameScale(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    // Compares the squared length, so scales less than 0.00001 apart count as equal.
    return glm::dot(d, d) < 1e-10f;
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values, about 0.000002 around 2; the tiny floor lets two zeros
    // compare as equal.
    return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

}  // namespace

void TextureTilingController::Fields(FieldVisitor& v) {
    v.Field("updateInGame", updateInGame);
    v.Field("planeSizeX", planeSizeX);
    v.Field("planeSizeZ", planeSizeZ);
    v.Field("texture", m_TexturePath, "Texture2D");
    v.Field("textureToMeshZ", textureToMeshZ);
}

void TextureTilingController::Start() {
    if (!texture && !m_TexturePath.empty()) texture = Resources::Load<Texture2D>(m_TexturePath.path);
    m_Renderer = Ref<Renderer>(GetComponent<Renderer>());
    prevScale = transform().lossyScale();
    prevTextureToMeshZ = textureToMeshZ;
    UpdateTiling();
    if (!updateInGame) SetEnabled(false);
}

void TextureTilingController::Update() {
    const Vector3 worldScale = transform().lossyScale();
    if (!SameScale(worldScale, prevScale) || !Approximately(textureToMeshZ, prevTextureToMeshZ)) UpdateTiling();
    prevScale = worldScale;
    prevTextureToMeshZ = textureToMeshZ;
}

void TextureTilingController::UpdateTiling() {
    // Without a renderer, a material, a texture or a repeat length there is nothing sound to set.
    if (!m_Renderer || !texture || texture->height() <= 0 || !(textureToMeshZ > 0)) return;
    const std::shared_ptr<Material> shared = m_Renderer->sharedMaterial();
    if (!shared) return;
    const float aspect = static_cast<float>(texture->width()) / static_cast<float>(texture->height());
    const Vector3 worldScale = transform().lossyScale();
    // The tiling goes into a copy, so other surfaces using the same material keep theirs.
    auto copy = std::make_shared<Material>(*shared);
    // A plane of 10 by 10 at scale 1 with a repeat length of 2 and a 512 by 256 texture has aspect
    // 2, giving 10 / (2 * 2) = 2.5 repeats along x and 10 / 2 = 5 along z.
    copy->mainTextureScale = Vector2(planeSizeX * worldScale.x / (textureToMeshZ * aspect),
                                     planeSizeZ * worldScale.z / textureToMeshZ);
    m_Renderer->SetSharedMaterial(std::move(copy));
}

}  // namespace nf
