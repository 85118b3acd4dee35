#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/host/DriverRequests.h"
#include "engine/host/DriverState.h"

namespace nf {

class AudioSystem;
class EventSystem;
class Input;
class ManualLocalClock;
class ScreenNavigator;

struct EngineHostSettings {
    std::filesystem::path contentDir;
    // Preferences file and log file go here; nullopt: an in-memory store and no log file (tests).
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint64_t> seed;  // nullopt: a fresh seed, logged so the run can be repeated
    // A settable local clock (the driver, tests): starting at clockStart, or at the system time.
    bool settableClock = false;
    std::optional<LocalTime> clockStart;
    // The system's preferred languages (the desktop's locales, the browser's languages), most preferred
    // first; the game shows the best match unless the player chose one.
    std::vector<std::string> systemLanguages;
    // A language for this run whatever is stored or preferred (--language); it must be offered.
    std::optional<std::string> language;
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::unique_ptr<FrameClock> frameClock;      // null: fixed 1/60 s frames
    // The front end's sound output, opened once the log file is in place so its warnings reach the file
    // too; unset or returning null: voices are timed but nothing is heard.
    std::function<std::unique_ptr<AudioBackend>()> openAudio;
    // The driver reports engine log lines from here on (by default, from when the settings were made).
    uint64_t firstLogIndex = Log::NextIndex();
};

// The one composition of the engine that every front end uses (desktop window, headless driver,
// scenario tests): the world with its systems in frame order, the content root, the preferences
// store and log file in the data folder, the random seed and the local clock.
//
// The game registers itself once per process: its start screen (SetStartScene), the set-up of its
// persistent objects (AddStartupHook), both run by Start(), and its standing driver state sections
// (AddDriverSection) and requests (AddDriverRequest), given to each host's world. A host starts from
// clean process state: it runs ResetProcessState() before it builds its world.
class EngineHost {
public:
    static constexpr const char* kPreferencesFile = "preferences.json";
    static constexpr const char* kLogFile = "nimbus-fold.log";

    explicit EngineHost(EngineHostSettings settings);
    // Saves the preferences and closes the log file.
    ~EngineHost();
    EngineHost(const EngineHost&) = delete;
    EngineHost& operator=(const EngineHost&) = delete;

    World& world() { return *m_World; }
    Input& input() { return *m_Input; }
    AudioSystem& audio() { return *m_Audio; }
    EventSystem& events() { return *m_Events; }
    ScreenNavigator& navigator() { return *m_Navigator; }
    // The settable clock, or null when the system clock runs.
    ManualLocalClock* settableClock() const { return m_Clock.get(); }
    uint64_t seed() const { return m_Seed; }
    // Where the player's data is kept; nullopt for an in-memory run.
    const std::optional<std::filesystem::path>& dataDir() const { return m_DataDir; }
    // The first engine log line of this run (EngineHostSettings::firstLogIndex).
    uint64_t firstLogIndex() const { return m_FirstLogIndex; }

    static void SetStartScene(std::string name);
    static const std::string& StartScene();
    // A scene the game's first screens load (besides the start scene): Start checks that it can be used.
    static void AddRequiredScene(std::string name);
    // A hook returns false when the game cannot start (it logs why); Start then stops there.
    static void AddStartupHook(std::function<bool(EngineHost&)> hook);
    // Run after the world is gone (services the world's objects used to the end).
    static void AddShutdownHook(std::function<void()> hook);
    // A standing section of the driver's state answer: answers for the world it is asked in (nullopt
    // leaves it out, as DriverState's providers do).
    using DriverSection = std::function<std::optional<nlohmann::json>(World&)>;
    // A section of the driver's state answer in every host's world (DriverState), asked with that world.
    static void AddDriverSection(std::string name, DriverSection section);
    // A request of the driver's protocol in every host's world (DriverRequests).
    static void AddDriverRequest(std::string op, DriverRequests::Handler handler);
    static void ClearGameRegistration();

    // Runs the startup hooks, then loads `scene` (or the start scene). False when a hook fails, or there
    // is no scene to start, or it or a required scene cannot be loaded (the error is logged).
    bool Start(const std::optional<std::string>& scene = std::nullopt);
    // One frame of the world.
    void Frame() { m_World->Frame(); }
    // Writes the preferences when they changed.
    void Flush();

private:
    // Logs and answers false when "Scenes/<name>.json" is missing or cannot be parsed.
    static bool SceneCanBeUsed(const std::string& name, const char* role);

    std::unique_ptr<World> m_World;
    Input* m_Input = nullptr;
    AudioSystem* m_Audio = nullptr;
    EventSystem* m_Events = nullptr;
    ScreenNavigator* m_Navigator = nullptr;
    std::shared_ptr<ManualLocalClock> m_Clock;
    uint64_t m_Seed = 0;
    std::optional<std::string> m_Language;
    uint64_t m_FirstLogIndex = 0;
    std::optional<std::filesystem::path> m_DataDir;
    bool m_LogFile = false;
};

}  // namespace nf
