#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/navigation/Controller.h"

namespace nf {

// The screen of the engine's own test scene (Scenes/EngineTest.json), started when the game has not
// registered a start screen: it turns one object slowly so the picture moves.
class EngineTestController final : public Controller {
    NF_COMPONENT(EngineTestController)
public:
    static constexpr const char* kSceneName = "EngineTest";

    void Fields(FieldVisitor& v) override;
    std::string SceneName() const override { return kSceneName; }
    void Update() override;

    Ref<Transform> spin;
    float degreesPerSecond = 20;  // about the world's vertical axis, game time
};

}  // namespace nf
