#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/MaterialPropertyBlock.h"

namespace nf {

class Renderer;
class Texture2D;

// Gives a background the picture of the collection being played (six pictures, cycling), through the
// renderer's property block so the shared material stays untouched.
class DynamicBackgroundScript final : public Behaviour {
    NF_COMPONENT(DynamicBackgroundScript)
public:
    static constexpr const char* texturePath = "Background\\Background_test_{0}";
    static constexpr int kPictureCount = 6;

    void Fields(FieldVisitor& v) override;
    void Start() override;

    // Picture 1 to 6 for collections 1 to 6, then again from 1; a collection of 0 gives 0.
    static int PictureNumber(int playingCollection);
    static std::string PicturePath(int number);
    void SetTexture();

    Ref<Renderer> _renderer;
    MaterialPropertyBlock _propBlock;
    std::shared_ptr<Texture2D> m_Texture;
};

}  // namespace nf
