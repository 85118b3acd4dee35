// The game's language through the automation driver: taken from the system's preferred languages,
// forced for a run, switched in Settings; the driver names it and the labels report their text ids.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/StateReset.h"
#include "engine/host/AutomationDriver.h"
#include "engine/host/EngineHost.h"
#include "screens/GameRegistration.h"

namespace nf {
namespace {

using json = nlohmann::json;

// Boots a whole engine host inside the test process and talks to it in JSON, to check which
// language the game picks and what its labels then say. Start builds the host from the given
// languages and opens the hub; only after it succeeds is there a driver for Ask, State and Element
// to use. The driver moves the game on through a callback that runs one host frame. The
// process-wide state is reset before each start and again at the end, so no language carries over.
class LanguageScenario : public ::testing::Test {
protected:
    // The driver refers to the host, so it goes first. Resetting an empty pointer does nothing, so
    // a test may call this halfway and gtest can still call it at the end.
    void TearDown() override {
        driver.reset();
        host.reset();
        EngineHost::ClearGameRegistration();
        ResetProcessState();
    }
    // Returns false when the host refuses to start; the driver is then still null, so Ask must not
    // be called. Seed and clock are fixed to make runs repeat.
    bool Start(std::vector<std::string> system, std::optional<std::string> language = std::nullopt) {
        Log::SetConsole(false);
        ResetProcessState();
        RegisterGame();
        EngineHostSettings settings;
        settings.contentDir = NF_CONTENT_DIR;
        settings.seed = 5;
        settings.settableClock = true;
        settings.clockStart = MakeLocalTime(2026, 3, 10, 15, 0);
        settings.systemLanguages = std::move(system);
        settings.language = std::move(language);
        host = std::make_unique<EngineHost>(std::move(settings));
        if (!host->Start(std::string("ShowCollection"))) return false;
        driver = std::make_unique<AutomationDriver>(*host, [this] {
            host->Frame();
            return true;
        });
        return true;
    }
    json Ask(const json& request) {
        json answer = json::parse(driver->Handle(request.dump()));
        EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " -> " << answer.dump();
        return answer;
    }
    json State() { return Ask({{"op", "state"}}); }
    // The listed element of that name, or null.
    json Element(const std::string& name) {
        const json state = State();
        for (const json& element : state["ui"])
            if (element.value("name", "") == name) return element;
        return nullptr;
    }
    // Waits at most 60 steps of 0.5 s, 30 s in all. A failed assertion leaves only this helper,
    // not the test that called it.
    void StepUntilHub() {
        for (int i = 0; i < 60 && State()["screens"] != json::array({"ShowCollection"}); ++i)
            Ask({{"op", "step"}, {"seconds", 0.5}});
        ASSERT_EQ(State()["screens"], json::array({"ShowCollection"}));
        Ask({{"op", "step"}, {"seconds", 3}});
    }

    std::unique_ptr<EngineHost> host;
    std::unique_ptr<AutomationDriver> driver;
};

TEST_F(LanguageScenario, TheSystemsLanguageIsShownAndTheDriverNamesIt) {
    ASSERT_TRUE(Start({"ja-JP", "ru-RU", "en-US"}));
    StepUntilHub();
    const json language = State()["language"];
    // ja-JP comes first but is passed over, and ru-RU counts as ru. Nothing was picked in
    // Settings, so "chosen" stays empty.
    EXPECT_EQ(language["current"], "ru");
    EXPECT_EQ(language["chosen"], "");
    EXPECT_EQ(language["system"], json::array({"ja-JP", "ru-RU", "en-US"}));
    EXPECT_EQ(language["offered"].size(), 10u);
    const json collections = Element("Collections");
    EXPECT_EQ(collections["textId"], "hub.collection");
    EXPECT_EQ(collections["text"], "КОЛЛЕКЦИЯ");
}

TEST_F(LanguageScenario, ARunsLanguageWinsOverTheSystemsAndAnUnofferedOneStopsTheStart) {
    ASSERT_TRUE(Start({"ru"}, "de"));
    EXPECT_EQ(State()["language"]["current"], "de");
    // The first host has to be gone before Start resets the process state again.
    TearDown();
    EXPECT_FALSE(Start({}, "xx"));
}

TEST_F(LanguageScenario, SwitchingInSettingsRedrawsTheHubBelowAtOnce) {
    ASSERT_TRUE(Start({}));
    StepUntilHub();
    EXPECT_EQ(Element("Collections")["text"], "COLLECTION");
    Ask({{"op", "tap"}, {"name", "Settings"}});
    Ask({{"op", "step"}, {"seconds", 1}});
    for (int i = 0; i < 4; ++i) Ask({{"op", "tap"}, {"name", "LanguageNext"}});  // en es pt-BR fr de
    EXPECT_EQ(State()["language"]["current"], "de");
    EXPECT_EQ(State()["language"]["chosen"], "de");
    EXPECT_EQ(Element("LanguageName")["text"], "Deutsch");
    Ask({{"op", "tap"}, {"name", "CloseButton"}});
    Ask({{"op", "step"}, {"seconds", 1}});
    // The hub stayed open below Settings and was not loaded again, so the same label, under the
    // same text id, must have changed its text.
    EXPECT_EQ(Element("Collections")["text"], "SAMMLUNG");
    EXPECT_EQ(Element("Collections")["textId"], "hub.collection");
}

}  // namespace
}  // namespace nf
