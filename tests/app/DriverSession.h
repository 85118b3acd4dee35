#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"

namespace nf::test {

// The game binary as the automation driver, on a data folder of its own: requests and answers as JSON,
// the analytics records seen so far, and a bot that wins the level on screen by finger drags.
class DriverSession {
public:
    using json = nlohmann::json;

    // Starts the game headless on `dataDir` with a fixed seed and clock, plus `extraArgs`.
    DriverSession(const std::filesystem::path& dataDir, const std::filesystem::path& stderrFile,
                  const std::vector<std::string>& extraArgs = {});
    ~DriverSession();

    // Writes the preferences store of `dataDir` as a game that has run before left it: the wipe marker
    // set, `progress` as the progress document, and `intPrefs` (key: integer) beside it.
    static void WriteStore(const std::filesystem::path& dataDir, const json& progress,
                           const json& intPrefs = json::object());
    // The values of the preferences store of `dataDir` as on disk; an empty object when it cannot be read.
    static json StoredValues(const std::filesystem::path& dataDir);
    // The progress document stored in `dataDir`.
    static json StoredProgress(const std::filesystem::path& dataDir);

    bool started() const { return m_Game && m_Game->started(); }
    // One request and its answer; the test fails when it gets no answer.
    json Send(const json& request);
    // One request; the test fails when it gets no answer or an error.
    json Ask(const json& request);
    json State();
    void Step(int frames) { Ask({{"op", "step"}, {"frames", frames}}); }
    void Seconds(double seconds) { Ask({{"op", "step"}, {"seconds", seconds}}); }
    // Watches the rewarded video that is showing (of at most 0.8 s) to its end and closes it.
    void WatchVideo();
    void Finger(const char* phase, float x, float y) { Ask({{"op", "finger"}, {"phase", phase}, {"x", x}, {"y", y}}); }
    void Tap(const std::string& name) { Ask({{"op", "tap"}, {"name", name}}); }
    // Every analytics record received so far has these fields equal in some record.
    bool Received(const json& expected) const;
    std::string StdErr() const;

    // Plays the level on screen in drag control (the game must already be in drag control) until it is
    // won; returns the last "game" section.
    json WinLevelByDrags();
    // Sweeps the finger across the toy on the hub, the paint landing 100 pixels above it, until the paint
    // phase ends; `onState` sees every state read meanwhile. Returns the last "collection" section.
    json SprayToCompletion(const std::function<void(const json&)>& onState = {});

private:
    std::filesystem::path m_StdErr;
    std::unique_ptr<ChildProcess> m_Game;
    std::vector<json> m_Analytics;
};

}  // namespace nf::test
