#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/navigation/Controller.h"

namespace nf::test {
namespace {

// The navigator places a screen by scene name and expects the controller on its root to name the same
// scene; scenes refer to controllers by their registered type names.
TEST(ScreenNamesTest, EachShellControllerIsRegisteredUnderItsNameAndNamesItsScene) {
    const struct {
        const char* controller;
        const char* scene;
    } cases[] = {
        {"MainController", "Main"},         {"LoadingController", "Loading"},
        {"PopupController", "Popup"},       {"SettingsController", "Settings"},
        {"TempGameController", "TempGame"}, {"TemplateController", "Template"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.controller);
        std::unique_ptr<Component> component = ComponentRegistry::Create(c.controller);
        auto* controller = dynamic_cast<Controller*>(component.get());
        ASSERT_TRUE(controller);
        EXPECT_EQ(controller->SceneName(), c.scene);
    }
}

}  // namespace
}  // namespace nf::test
