#pragma once
#include <string>
#include <vector>

#include "data/SceneNames.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/navigation/Controller.h"

namespace nf {

class Collection;
class CounterA;
class GameObject;
class Slider;
class Text;

// The stand-alone painting view "Paint": main collection 3 spinning on its own with the spray layer on.
// No navigation of the game opens it.
class PaintController final : public Controller {
    NF_COMPONENT(PaintController)
public:
    static constexpr const char* PAINT_SCENE_NAME = SceneNames::Paint;
    static constexpr const char* kModelPath = "Collection/Collection ";
    static constexpr int kModelId = 3;
    static constexpr float kSpinSeconds = 5;

    void Fields(FieldVisitor& v) override;
    std::string SceneName() const override { return PAINT_SCENE_NAME; }
    void Start() override;
    // Frames the finished model and plays its finale.
    void OnWin();

    Ref<Slider> process;
    Ref<Text> textProcess;
    Ref<GameObject> camera;
    AssetPath woodFade;
    Ref<GameObject> Collection;
    Ref<nf::Collection> m_Collection;
    std::vector<Ref<CounterA>> part;
    int Collection_id = 0;
    int currentTotalPixel = 0;
    bool IsOnWin = true;

private:
    Sequence CoOnWin();
};

}  // namespace nf
