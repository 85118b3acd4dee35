#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/host/EngineHost.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/template/Template.h"
#include "platform/IAnalytics.h"
#include "platform/ISocial.h"
#include "platform/RecordingVibration.h"

namespace nf {
class GameController;
class GameObject;
class PlayerController;
class Stage;
}  // namespace nf

namespace nf::test {

// Analytics whose dependency check succeeds at once, on the calling thread; records every call.
class RecordingAnalytics final : public IAnalytics {
public:
    struct Event {
        std::string name, parameter, value;
        bool operator==(const Event&) const = default;
    };
    void CheckAndFixDependenciesAsync(DependencyCheckDone done) override { done(DependencyStatus::Available); }
    std::shared_ptr<const AnalyticsApp> DefaultApp() const override { return m_App; }
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        events.push_back({name, parameter, value});
    }
    void SetCustomKey(const std::string& key, const std::string& value) override { keys[key] = value; }

    std::vector<Event> events;
    std::map<std::string, std::string> keys;

private:
    std::shared_ptr<const AnalyticsApp> m_App = std::make_shared<AnalyticsApp>(AnalyticsApp{"[DEFAULT]"});
};

// An initialised social SDK that records app events.
class RecordingSocial final : public ISocial {
public:
    struct AppEvent {
        std::string name;
        std::optional<float> valueToSum;
        bool operator==(const AppEvent&) const = default;
    };
    bool IsInitialized() const override { return true; }
    void Init(std::function<void()> onInitComplete) override { onInitComplete(); }
    void ActivateApp() override {}
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum) override {
        events.push_back({name, valueToSum});
    }
    std::vector<AppEvent> events;
};

// A stage template built in code: waypoints on the board (x, z), edges between them (by index),
// the start waypoint and an optional key.
struct TestStage {
    struct Link {
        int from;
        int to;
        bool win = true;
        bool active = true;
    };
    TestStage(std::vector<Vector2> points_, std::vector<Link> edges_, int begin_ = 0)
        : points(std::move(points_)), edges(std::move(edges_)), begin(begin_) {}

    std::vector<Vector2> points;
    std::vector<Link> edges;
    int begin = 0;
    std::optional<Vector2> key;  // at the laser head's height
    std::string name = "Stage";

    std::string Json() const;  // the stage template's JSON text
    std::shared_ptr<Template> Parse(const std::string& file = "Tests/Stage.json") const;
};

// A headless engine with the shared statics of the game reset, recording service stand-ins, and
// helpers to drive fingers and frames. Screen 1080 × 1920, 60 frames per second.
class GameplayTest : public ::testing::Test {
public:
    static constexpr Vector2 kCentre{540, 960};
    static constexpr float kHeadHeight = 0.5f;
    static constexpr float kHeadSpeed = 6.0f;

protected:
    void SetUp() override;
    void TearDown() override;

    World& world() { return m_Host->world(); }
    Input& input() { return m_Host->input(); }
    EngineHost& host() { return *m_Host; }
    void Frames(int count = 1);
    void Seconds(float seconds);

    // Finger `index`, pixels with the origin at the bottom-left.
    void Press(Vector2 at, int index = 0) { input().InjectTouch(index, TouchPhase::Began, at); }
    void DragTo(Vector2 at, int index = 0) { input().InjectTouch(index, TouchPhase::Moved, at); }
    void Release(Vector2 at, int index = 0) { input().InjectTouch(index, TouchPhase::Ended, at); }

    // Reads tests/gameplay/templates/<file> and serves it as the template at `resourcePath`.
    static std::shared_ptr<Template> ServeTemplate(const std::string& file, const std::string& resourcePath);
    // Serves a stage built in code at `resourcePath`.
    static void ServeStage(const TestStage& stage, const std::string& resourcePath);

    // Texts logged at `level` since the test started.
    std::vector<std::string> Logged(LogLevel wanted) const;

    // A level without the Game screen: a GameController holding the placed stage and a laser head at
    // height 0.5 with a PlayerController moving 6 units per second, started (one frame run).
    void MakeLevel(const TestStage& stage, bool easyControl);
    GameObject* WaypointObject(int index) const;
    Vector3 HeadPosition() const;

    RecordingAnalytics* analytics = nullptr;
    RecordingSocial* social = nullptr;
    RecordingVibration* vibration = nullptr;
    GameController* level = nullptr;
    Stage* stage = nullptr;
    PlayerController* player = nullptr;
    GameObject* head = nullptr;

private:
    std::unique_ptr<EngineHost> m_Host;
    uint64_t m_LogMark = 0;
};

}  // namespace nf::test
