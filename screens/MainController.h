#pragma once
#include <memory>
#include <string>

#include "data/SceneNames.h"
#include "engine/core/Sequence.h"
#include "engine/navigation/Controller.h"

namespace nf {

class CollectionProgress;
class ScreenNavigator;

// The start screen "Main", the first scene of the app. At creation it wipes the preferences once for
// installs with an old data layout and configures the navigator (the loading scene, a black shield at
// alpha 0.4 behind screens added on top); 0.2 s after its start it opens the paint phase of a collection
// that waits to be painted in the series played last, the hub when every main collection is complete,
// or else the Game screen.
class MainController final : public Controller {
    NF_COMPONENT(MainController)
public:
    static constexpr const char* MAIN_SCENE_NAME = SceneNames::Main;
    static constexpr float kStartDelaySeconds = 0.2f;
    static constexpr float kShieldAlpha = 0.4f;
    static constexpr const char* kPreloadedSfx = "winGame";

    std::string SceneName() const override { return MAIN_SCENE_NAME; }
    void Awake() override;
    void Start() override;

    // Plays the collection and opens the hub on it with the fly-in, which starts its paint phase, through
    // the navigator of the caller's world.
    static void LoadPaintScene(ScreenNavigator& navigator, const std::shared_ptr<CollectionProgress>& currentCollectProg);

private:
    Sequence CoStart();
};

}  // namespace nf
