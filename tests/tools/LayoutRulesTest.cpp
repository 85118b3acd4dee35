#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "tests/tools/ContentJson.h"
#include "tools/content/validator/LayoutRules.h"
#include "tools/content/validator/ScreenShapes.h"

namespace nf::content {
namespace {

// The shipped screens: at every shape each one opens, keeps inside the screen and clear of the banner,
// and sets no text too small to read.
TEST(LayoutRulesTest, EveryShippedScreenKeepsItsLayoutAtEveryShape) {
    const LayoutRules::Result result = LayoutRules::Check(NF_CONTENT_DIR);
    for (const std::string& failure : result.failures) ADD_FAILURE() << failure;
    EXPECT_EQ(result.screensChecked, 8 * static_cast<int>(kScreenShapes.size()));
    EXPECT_GE(result.smallestTextShare, LayoutRules::kMinTextShare);
    EXPECT_FALSE(result.smallestText.empty());
}

// The node called `name` anywhere under `node`; null when there is none.
nlohmann::json* FindNode(nlohmann::json& node, const std::string& name) {
    if (node.value("name", "") == name) return &node;
    if (node.contains("children"))
        for (nlohmann::json& child : node["children"])
            if (nlohmann::json* found = FindNode(child, name)) return found;
    return nullptr;
}

nlohmann::json& Fields(nlohmann::json& node, const std::string& type) {
    for (nlohmann::json& c : node["components"])
        if (c["type"] == type) return c["fields"];
    throw std::runtime_error("no " + type);
}

// A copy of the shipped content whose Game scene is changed by `edit` (copied: the content root
// refuses links that lead outside it).
class EditedContent {
public:
    explicit EditedContent(const std::function<void(nlohmann::json&)>& edit)
        : m_Dir(std::filesystem::temp_directory_path() / ("nf-layout-rules-" + std::to_string(getpid()))) {
        const std::filesystem::path shipped(NF_CONTENT_DIR);
        std::filesystem::remove_all(m_Dir);
        std::filesystem::copy(shipped, m_Dir, std::filesystem::copy_options::recursive);
        nlohmann::json game = ReadContentJson("Scenes/Game");
        edit(game);
        std::ofstream(m_Dir / "Scenes" / "Game.json", std::ios::trunc) << game.dump(2);
    }
    ~EditedContent() { std::filesystem::remove_all(m_Dir); }
    const std::filesystem::path& dir() const { return m_Dir; }

private:
    std::filesystem::path m_Dir;
};

int CountFailures(const LayoutRules::Result& result, const std::string& part) {
    return static_cast<int>(std::count_if(result.failures.begin(), result.failures.end(),
                                          [&](const std::string& f) { return f.find(part) != std::string::npos; }));
}

// Faults a player would meet: a switch sunk onto the banner, a title set too small, a picture pushed
// past the screen's edge. Each is reported at every shape, naming the screen and the element.
TEST(LayoutRulesTest, AControlByTheBannerSmallTextAndAnElementOffTheScreenAreReported) {
    const EditedContent content([](nlohmann::json& game) {
        Fields(*FindNode(game, "ModeSwitch"), "RectTransform")["anchoredPosition"] = {0, 0};
        Fields(*FindNode(game, "LevelText"), "Text")["fontSize"] = 20;
        Fields(*FindNode(game, "Settings"), "RectTransform")["anchoredPosition"] = {300, -40};
    });
    const LayoutRules::Result result = LayoutRules::Check(content.dir());
    const int shapes = static_cast<int>(kScreenShapes.size());
    int phones = 0;
    for (const ScreenShape& shape : kScreenShapes) phones += shape.phone ? 1 : 0;
    EXPECT_EQ(CountFailures(result, "Game: Toggle ModeSwitch (EASY MODE) can be tapped within 8 px of the banner"), shapes);
    EXPECT_EQ(CountFailures(result, "Game: text LevelText \"LEVEL 1\" is set at"), phones);
    EXPECT_EQ(CountFailures(result, "Game: control Settings () reaches outside the screen"), shapes);
    // Only the edited screen is faulted.
    EXPECT_EQ(CountFailures(result, " Game: "), static_cast<int>(result.failures.size())) << ::testing::PrintToString(result.failures);
    EXPECT_EQ(result.screensChecked, 8 * shapes);
}

}  // namespace
}  // namespace nf::content
