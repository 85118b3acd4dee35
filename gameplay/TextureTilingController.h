#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class Renderer;
class Texture;

// Sets the tiling of a surface's texture so the texture keeps its proportions whatever the surface's
// world size: one repeat covers `textureToMeshZ` world units along z and as many as the texture's
// aspect asks along x. Recomputes when the world scale or `textureToMeshZ` changes; in the running
// game only once unless `updateInGame`.
class TextureTilingController final : public Behaviour {
    NF_COMPONENT(TextureTilingController)
public:
    void Fields(FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    void UpdateTiling();

    bool updateInGame = false;
    float planeSizeX = 10;
    float planeSizeZ = 10;
    std::shared_ptr<Texture> texture;
    float textureToMeshZ = 2;
    Vector3 prevScale{1, 1, 1};
    float prevTextureToMeshZ = -1;
    Ref<Renderer> m_Renderer;

private:
    AssetPath m_TexturePath;
};

}  // namespace nf
