#pragma once
#include <string>

#include "data/SceneNames.h"
#include "engine/core/Ref.h"
#include "engine/navigation/Controller.h"

namespace nf {

class Transform;

// The navigator's loading screen "Loading": a spinner turning about its own z axis by m_Speed degrees
// per second of game time.
class LoadingController final : public Controller {
    NF_COMPONENT(LoadingController)
public:
    static constexpr const char* LOADING_SCENE_NAME = SceneNames::Loading;

    void Fields(FieldVisitor& v) override;
    std::string SceneName() const override { return LOADING_SCENE_NAME; }
    void Update() override;

    Ref<Transform> m_LoadingIcon;
    float m_Speed = 50;
};

}  // namespace nf
