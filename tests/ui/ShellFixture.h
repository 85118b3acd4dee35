#pragma once
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/host/AutomationDriver.h"
#include "engine/host/EngineHost.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/template/Template.h"

namespace nf::test {

// A screen that records what the navigator hands it, standing in for screens a test does not exercise.
class RecordingScreen : public Controller {
    NF_COMPONENT(RecordingScreen)
public:
    void Fields(FieldVisitor& v) override { v.Field("scene", scene); }
    std::string SceneName() const override { return scene; }
    void OnActive(std::any data) override {
        received = std::move(data);
        ++activations;
    }
    void OnReFocus() override { ++refocused; }

    std::string scene;
    std::any received;
    int activations = 0;
    int refocused = 0;
};
// Registered once per test program, whichever test files include this header.
inline const bool kRecordingScreenRegistered = ComponentRegistry::Register<RecordingScreen>();

// The whole engine as the front ends compose it (EngineHost: in-memory preferences, the shipped content,
// a fixed seed, 60 frames per second, a 1080×1920 screen) with the automation driver for taps, keys and
// state, and the game's process-wide state reset around each test.
class ShellFixture : public ::testing::Test {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;

    void SetUp() override {
        Log::SetConsole(false);
        EngineHostSettings settings;
        settings.contentDir = NF_CONTENT_DIR;
        settings.seed = 7;
        settings.settableClock = true;
        host = std::make_unique<EngineHost>(std::move(settings));
        driver = std::make_unique<AutomationDriver>(*host, [this] {
            host->Frame();
            return true;
        });
        m_LogMark = Log::NextIndex();
    }
    void TearDown() override {
        driver.reset();
        host.reset();
        ResetProcessState();
    }

    World& world() { return host->world(); }
    ScreenNavigator& navigator() { return host->navigator(); }
    Preferences& prefs() { return Preferences::Instance(); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrameSeconds + 0.5f)); }
    // Frames until the navigator has nothing left to do (at most `limit`).
    void Settle(int limit = 240) {
        for (int i = 0; i < limit && navigator().busy(); ++i) host->Frame();
    }

    // One driver request; the test fails when the driver answers with an error.
    nlohmann::json Drive(const nlohmann::json& request) {
        nlohmann::json answer = nlohmann::json::parse(driver->Handle(request.dump()));
        EXPECT_TRUE(answer.value("ok", false)) << request.dump() << " → " << answer.dump();
        return answer;
    }
    void Tap(const std::string& name) { Drive({{"op", "tap"}, {"name", name}}); }
    void Back() {
        Drive({{"op", "key"}, {"key", "back"}});
        Frames(1);
    }
    std::vector<std::string> Screens() { return navigator().stack(); }

    // Replaces the scene `name` with one whose root is a RecordingScreen of that name.
    static void PutRecordingScene(const std::string& name) {
        const std::string text = R"({ "name": ")" + name +
                                 R"(", "components": [ { "type": "RecordingScreen", "fields": { "scene": ")" + name +
                                 R"(" } } ] })";
        auto parsed = Template::ParseText(text, "Scenes/" + name + ".json");
        ASSERT_TRUE(parsed.ok()) << parsed.error().message;
        Resources::Put<Template>("Scenes/" + name, parsed.value());
    }
    // The top screen's recorder when the top screen is a RecordingScreen.
    RecordingScreen* TopRecorder() { return dynamic_cast<RecordingScreen*>(navigator().top()); }

    std::vector<std::string> ErrorsLogged() const {
        std::vector<std::string> errors;
        for (const LogLine& line : Log::LinesSince(m_LogMark))
            if (line.level == LogLevel::Error) errors.push_back(line.text);
        return errors;
    }

    std::unique_ptr<EngineHost> host;
    std::unique_ptr<AutomationDriver> driver;

private:
    uint64_t m_LogMark = 0;
};

}  // namespace nf::test
