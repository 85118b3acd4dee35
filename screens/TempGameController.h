#pragma once
#include <string>

#include "data/SceneNames.h"
#include "engine/navigation/Controller.h"

namespace nf {

// The screen controller of "TempGame": a scene name and the navigator's default behaviour, nothing more.
class TempGameController final : public Controller {
    NF_COMPONENT(TempGameController)
public:
    static constexpr const char* TEMPGAME_SCENE_NAME = SceneNames::TempGame;

    std::string SceneName() const override { return TEMPGAME_SCENE_NAME; }
};

}  // namespace nf
