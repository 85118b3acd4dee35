#pragma once
#include <string>

#include "data/SceneNames.h"
#include "engine/navigation/Controller.h"

namespace nf {

// The screen controller of "Template": a scene name and the navigator's default behaviour, nothing more.
class TemplateController final : public Controller {
    NF_COMPONENT(TemplateController)
public:
    static constexpr const char* TEMPLATE_SCENE_NAME = SceneNames::Template;

    std::string SceneName() const override { return TEMPLATE_SCENE_NAME; }
};

}  // namespace nf
