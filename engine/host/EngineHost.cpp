/*
 * Builds the engine for one run and takes it down again. The static setters collect what the game
 * registers in one process-wide record, and each host reads from it: the constructor copies the
 * driver sections and requests into its new world, Start runs the startup hooks, and the
 * destructor runs the shutdown hooks. Driver registrations made after a host is built therefore do
 * not reach that host. The constructor sets up the process-wide services (log file, preferences,
 * content root, random seed, clock) before it creates the world, so the world's systems find them
 * in place.
 */
#include "engine/host/EngineHost.h"

#include <random>
#include <system_error>

#include "engine/assets/EngineAssets.h"
#include "engine/audio/AudioBackend.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"
#include "engine/input/Input.h"
#include "engine/locale/Localization.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderScene.h"
#include "engine/render/Screen.h"
#include "engine/template/Template.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"

namespace nf {

namespace {

// Belongs to no host, so it outlives each of them and serves the next until ClearGameRegistration.
// The lists keep the order of registration, which is the order the hooks run in.
struct GameRegistration {
    std::string startScene;
    std::vector<std::string> requiredScenes;
    std::vector<std::function<bool(EngineHost&)>> startupHooks;
    std::vector<std::function<void()>> shutdownHooks;
    std::vector<std::pair<std::string, EngineHost::DriverSection>> driverSections;
    std::vector<std::pair<std::string, DriverRequests::Handler>> driverRequests;
};

// The record is built on the first call, so game code may register from static initialisers
// whatever order those run in.
GameRegistration& Registration() {
    static GameRegistration registration;
    return registration;
}

// One draw is moved to the upper 32 bits and another fills the lower ones. The cast comes before
// the shift because shifting a 32-bit value by 32 is undefined.
uint64_t FreshSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace

void EngineHost::SetStartScene(std::string name) { Registration().startScene = std::move(name); }
const std::string& EngineHost::StartScene() { return Registration().startScene; }
void EngineHost::AddRequiredScene(std::string name) { Registration().requiredScenes.push_back(std::move(name)); }
void EngineHost::AddStartupHook(std::function<bool(EngineHost&)> hook) {
    Registration().startupHooks.push_back(std::move(hook));
}
void EngineHost::AddShutdownHook(std::function<void()> hook) {
    Registration().shutdownHooks.push_back(std::move(hook));
}
void EngineHost::AddDriverSection(std::string name, DriverSection section) {
    Registration().driverSections.emplace_back(std::move(name), std::move(section));
}
void EngineHost::AddDriverRequest(std::string op, DriverRequests::Handler handler) {
    Registration().driverRequests.emplace_back(std::move(op), std::move(handler));
}
void EngineHost::ClearGameRegistration() { Registration() = GameRegistration{}; }

EngineHost::EngineHost(EngineHostSettings settings) {
    // Comes before the installs below, so it clears what an earlier host left and not what this
    // one sets.
    ResetProcessState();
    m_FirstLogIndex = settings.firstLogIndex;
    m_DataDir = settings.dataDir;
    if (settings.dataDir) {
        std::error_code ec;
        // Failure comes back in ec instead of as a filesystem_error, and a folder that already
        // exists is no failure. After an error the constructor only logs it and goes on with the
        // same path.
        std::filesystem::create_directories(*settings.dataDir, ec);
        if (ec) Log::Error("Data folder {} cannot be created: {}", settings.dataDir->string(), ec.message());
        Log::SetFile(*settings.dataDir / kLogFile);
        m_LogFile = true;
        Preferences::Install(std::make_unique<Preferences>(*settings.dataDir / kPreferencesFile));
    } else {
        Preferences::Install(std::make_unique<Preferences>());
    }
    RegisterEngineAssets();
    Resources::SetRoot(settings.contentDir);

    // The optional is tested, not its value, so a given seed of 0 is used as it is.
    m_Seed = settings.seed ? *settings.seed : FreshSeed();
    Random::Seed(m_Seed);
    Localization::SetSystemLanguages(settings.systemLanguages);
    m_Language = settings.language;
    if (!settings.seed) Log::Info("Random seed {} (repeat the run with --seed)", m_Seed);

    // A clockStart alone is enough to get the settable clock, even with settableClock false.
    if (settings.settableClock || settings.clockStart) {
        m_Clock = std::make_shared<ManualLocalClock>(settings.clockStart.value_or(SystemLocalClock().NowLocal()));
        LocalClock::Install(m_Clock);
    } else {
        LocalClock::Install(nullptr);
    }

    // Systems in frame order; within a phase they run in the order added.
    m_World = std::make_unique<World>(settings.frameClock ? std::move(settings.frameClock)
                                                          : std::make_unique<FixedStepClock>());
    Screen::Of(*m_World).SetSize(settings.screenWidth, settings.screenHeight);
    // The raw pointers kept here and below point at systems of m_World and end with it.
    m_Input = &m_World->AddSystem<Input>();
    m_World->AddSystem<MainThreadDispatcher>();
    m_Events = &m_World->AddSystem<EventSystem>(*m_World);
    Physics::Of(*m_World);
    RenderScene::Of(*m_World);
    TweenManager::Of(*m_World);
    AnimationSystem::Of(*m_World);
    m_Audio = &m_World->AddSystem<AudioSystem>(settings.openAudio ? settings.openAudio() : nullptr);
    m_Navigator = &ScreenNavigator::Of(*m_World);
    DriverState& sections = DriverState::Of(*m_World);
    // Each provider holds its own copy of the section, so clearing the registration later leaves
    // this world's sections working. The reference to the world is valid because the provider is
    // stored in a system of that same world.
    for (const auto& entry : Registration().driverSections)
        sections.RegisterProvider(entry.first, [section = entry.second, &world = *m_World] { return section(world); });
    DriverRequests& requests = DriverRequests::Of(*m_World);
    for (const auto& [op, handler] : Registration().driverRequests) requests.Register(op, handler);
}

EngineHost::~EngineHost() {
    // The order matters: the world goes first, while the services its objects use still exist. The
    // hooks come next, and Flush follows so that preferences they change are saved too. The log
    // file is closed after that, so messages from these steps still reach it.
    m_World.reset();
    for (const auto& hook : Registration().shutdownHooks) hook();
    Flush();
    if (m_LogFile) Log::SetFile({});
    LocalClock::Install(nullptr);
}

void EngineHost::Flush() { Preferences::Instance().Save(); }

bool EngineHost::Start(const std::optional<std::string>& scene) {
    // The first hook to return false ends the start: later hooks do not run, and earlier ones are
    // not undone. The hooks run before the language of this run is chosen.
    for (const auto& hook : Registration().startupHooks)
        if (!hook(*this)) return false;
    if (m_Language && !Localization::Choose(*m_Language)) {
        std::string offered;
        for (const std::string& language : Localization::Languages()) offered += (offered.empty() ? "" : ", ") + language;
        Log::Error("Language \"{}\" is not offered (the content has: {})", *m_Language, offered);
        return false;
    }
    Log::Info("Language: {}", Localization::Current());
    // A given scene wins even when it is an empty string, which then ends in the error below.
    const std::string name = scene ? *scene : StartScene();
    if (name.empty()) {
        Log::Error("EngineHost: no start scene (the game registers one with EngineHost::SetStartScene)");
        return false;
    }
    // A scene that cannot be placed stops the start here, rather than failing again every frame.
    if (!SceneCanBeUsed(name, "The start scene")) return false;
    // These scenes are only checked; the navigator is given the start scene alone.
    for (const std::string& required : Registration().requiredScenes)
        if (!SceneCanBeUsed(required, "A scene the first screens need")) return false;
    m_Navigator->Load(name);  // placed in the first frame's navigation step
    return true;
}

// Works in two steps so the log can tell a missing file from one that does not load: for "Main" it
// first looks for Scenes/Main.json, then loads it as a Template. The role appears only in the
// second message.
bool EngineHost::SceneCanBeUsed(const std::string& name, const char* role) {
    std::string error;
    if (!Resources::Resolve("Scenes/" + name, {".json"}, &error)) {
        Log::Error("Scene not found: Scenes/{}.json ({})", name, error);
        return false;
    }
    if (!Resources::LoadQuiet<Template>("Scenes/" + name, &error)) {
        Log::Error("{} cannot be used: {}", role, error);
        return false;
    }
    return true;
}

}  // namespace nf
