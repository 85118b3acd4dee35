#include "app/autoplay/Autoplay.h"

#include <cstdio>
#include <map>
#include <vector>

#include "app/autoplay/DragSteeringBot.h"
#include "app/autoplay/HoldFingerBot.h"
#include "collection/ShowCollectionController.h"
#include "data/CollectionProgress.h"
#include "data/SeriesProgress.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/host/EngineHost.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerController.h"
#include "screens/MainController.h"
#include "screens/SettingsController.h"
#include "ui/PopupController.h"

namespace nf {

namespace {

constexpr int kFinger = 0;
// The bot's generator is kept apart from the game's random source by a fixed offset of the seed.
constexpr uint64_t kSeedOffset = 0x5eed'a070'91a7ULL;

bool LevelReady(const GameController* level) {
    return level && level->stage && !(level->LoadShield && level->LoadShield->activeSelf());
}

// A press at the element's centre reaches it (or a part of it), not something drawn over it.
bool Reaches(const GameObject* hit, const GameObject& element) {
    if (!hit) return false;
    return hit == &element || hit->transform().IsChildOf(&element.transform()) ||
           element.transform().IsChildOf(&hit->transform());
}

}  // namespace

Autoplay::Autoplay(EngineHost& host)
    : m_World(host.world()),
      m_Input(host.input()),
      m_Events(host.events()),
      m_Navigator(host.navigator()),
      m_ScreenSize(static_cast<float>(Screen::Of(host.world()).width()),
                   static_cast<float>(Screen::Of(host.world()).height())),
      m_Random(host.seed() + kSeedOffset),
      m_NextLogLine(host.firstLogIndex()) {}

Autoplay::~Autoplay() = default;

std::string Autoplay::Summary() const {
    const UserData& user = User::data();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Started).count();
    char text[320];
    std::snprintf(text, sizeof text,
                  "Autoplay: %d levels won, %d collections painted, %d chests opened, %d roulettes, %d gifts, %d "
                  "bonuses, %zu characters, %d gems, %d error lines, %d restarts, %d frames (%.1f s of game time, "
                  "%.1f s)",
                  m_LevelsWon, m_ToysPainted, m_ChestsOpened, m_Roulettes, m_Gifts, m_Bonuses,
                  user.unlocked_characters.size(), user.gems, m_Errors, m_Restarts, m_World.time().frameCount,
                  static_cast<double>(m_World.time().time), wallSeconds);
    return text;
}

void Autoplay::Step(FramePhase phase) {
    if (phase != FramePhase::Navigation || m_Stopped) return;
    ReadLog();
    const float seconds = m_World.time().unscaledDeltaTime;
    m_SceneSeconds += seconds;
    if (m_PauseLeft > 0) {
        m_PauseLeft -= seconds;
        return;
    }
    if (!m_Plan.empty()) {
        const Action action = std::move(m_Plan.front());
        m_Plan.pop_front();
        action();
        return;
    }
    if (m_MissingSceneSeen) {
        m_MissingSceneSeen = false;
        Restart();
        return;
    }
    // A full-screen ad over every screen comes first.
    if (CloseFullScreenAd()) return;
    if (m_Navigator.busy() || m_Navigator.isLoadingShown()) return;
    const Controller* top = m_Navigator.top();
    const std::string scene = top ? top->SceneName() : std::string();
    if (scene != m_Scene) OnScreenChanged(scene);
    if (m_SceneSeconds > kStuckSeconds) {
        Log::Warning("Autoplay: no win on \"{}\" in {} s; starting again", scene, static_cast<int>(kStuckSeconds));
        Restart();
        return;
    }
    if (scene == GameController::GAME_SCENE_NAME) PlayLevel();
    else if (scene == SettingsController::SETTINGS_SCENE_NAME) CloseSettings();
    else if (scene == PopupController::POPUP_SCENE_NAME) AnswerPopup();
    else if (scene == ShowCollectionController::SHOWCOlLECTION_SCENE_NAME) UseHub();
    else PlayRewardScreen(scene);
}

void Autoplay::ReadLog() {
    for (const LogLine& line : Log::LinesSince(m_NextLogLine)) {
        m_NextLogLine = line.index + 1;
        if (line.level != LogLevel::Error) continue;
        if (m_Errors++ == 0) m_FirstError = line.text;
        if (line.text.starts_with(kMissingSceneLog)) {
            ++m_MissingScenes;
            m_MissingSceneSeen = true;
        }
    }
}

void Autoplay::OnScreenChanged(const std::string& scene) {
    m_Scene = scene;
    m_SceneSeconds = 0;
    // The finger was lifted before a screen went on top; a level goes on with a fresh touch (the level
    // itself is known by its laser controller, which a new Game screen replaces).
    m_Bot.reset();
    m_Spray.reset();
    m_HubNextPlanned = false;
}

void Autoplay::PlayLevel() {
    GameController* level = GameController::instance.Get();
    PlayerController* player = PlayerController::instance.Get();
    if (!LevelReady(level) || !player) return;  // placing the stage or warming up
    if (m_Player.Get() != player) BeginLevel(*player);
    if (player->isWin) {
        if (!m_Won) CountWin();
        return;
    }
    if (!m_ModeChecked) {
        m_ModeChecked = true;
        if (Chance(kModeSwitchChance)) {
            PlanTap("ModeSwitch");
            return;
        }
    }
    if (m_SettingsAt && m_SceneSeconds >= *m_SettingsAt) {
        m_SettingsAt.reset();
        m_Bot.reset();
        LiftFinger();
        PlanTap("Settings");
        return;
    }
    if (m_Bot && m_BotEasy != player->isEasyControl) {
        m_Bot.reset();
        LiftFinger();
        return;
    }
    if (!m_Bot) {
        m_BotEasy = player->isEasyControl;
        if (m_BotEasy) m_Bot = std::make_unique<HoldFingerBot>(m_ScreenSize);
        else m_Bot = std::make_unique<DragSteeringBot>(m_ScreenSize);
    }
    m_Bot->AfterFrame(m_Input, *player);
}

void Autoplay::BeginLevel(PlayerController& player) {
    m_Player.Reset(&player);
    m_Bot.reset();
    m_Won = false;
    m_ModeChecked = false;
    m_SceneSeconds = 0;
    m_SettingsAt.reset();
    if (Chance(kSettingsChance)) m_SettingsAt = Uniform(0.3f, kMaxSettingsDelaySeconds);
}

void Autoplay::CountWin() {
    m_Won = true;
    ++m_LevelsWon;
    m_Bot.reset();
    LiftFinger();
    Log::Info("Autoplay: level won ({} so far)", m_LevelsWon);
}

void Autoplay::CloseSettings() {
    PlanPause(Uniform(0.2f, kMaxLookSeconds));
    if (Chance(kBackKeyChance)) Plan({[this] { BackKey(); }});
    else PlanTap("CloseButton");
}

void Autoplay::AnswerPopup() {
    std::vector<std::string> buttons;
    for (const char* name : {"OkButton", "YesButton", "NoButton"})
        if (m_Events.FindTapTarget(name)) buttons.emplace_back(name);
    PlanPause(Uniform(0.2f, kMaxLookSeconds));
    if (buttons.empty()) {
        Plan({[this] { BackKey(); }});
        return;
    }
    PlanTap(buttons[static_cast<std::size_t>(m_Random() % buttons.size())]);
}

bool Autoplay::CloseFullScreenAd() {
    // A rewarded video is watched to its end (the offline network's videos last 5 s by default), an
    // interstitial closed once its close button works.
    const bool rewarded = m_Events.FindTapTarget(kRewardedClose).has_value();
    if (!rewarded && !m_Events.FindTapTarget(kInterstitialClose)) return false;
    // The ad took the screen under a level's finger: the level goes on with a fresh touch.
    m_Bot.reset();
    LiftFinger();
    if (rewarded) {
        PlanPause(kWatchVideoSeconds);
        PlanTap(kRewardedClose);
        return true;
    }
    PlanPause(kInterstitialSeconds);
    PlanTap(kInterstitialClose);
    return true;
}

void Autoplay::PlayRewardScreen(const std::string& scene) {
    // Per screen, groups of buttons by name in order of preference: the bot taps one of the first group
    // that has a button to tap (opened chests take no taps; nothing is tappable during a roulette).
    using Groups = std::vector<std::vector<std::string>>;
    static const std::map<std::string, Groups> kButtons = {
        {"OpenChest",
         {{"Next"},
          {"GetKeys", "Skip"},
          {"Chest1", "Chest2", "Chest3", "Chest4", "Chest5", "Chest6", "Chest7", "Chest8", "Chest9"}}},
        {"CharacterSelect", {{"Unlock"}, {"WatchVideo", "Back"}}},
        {"MysteriousGift", {{"Open", "Skip"}}},
        {"Bonus", {{"Yes", "Skip"}}}};
    const auto screen = kButtons.find(scene);
    if (screen == kButtons.end()) return;
    for (const std::vector<std::string>& group : screen->second) {
        std::vector<std::string> tappable;
        for (const std::string& name : group)
            if (m_Events.FindTapTarget(name) && (name != "Unlock" || CanBuyCharacter())) tappable.push_back(name);
        if (tappable.empty()) continue;
        PlanPause(Uniform(0.2f, kMaxLookSeconds));
        PlanTap(tappable[static_cast<std::size_t>(m_Random() % tappable.size())]);
        return;
    }
}

void Autoplay::UseHub() {
    const ShowCollectionController* hub = ShowCollectionController::instance.Get();
    if (!hub) return;
    if (hub->isPaint) {
        if (!m_Spray) m_Spray.emplace();
        m_Spray->AfterFrame(m_Input, *hub);
        m_SceneSeconds = 0;
        return;
    }
    if (m_Spray) {
        // The phase is over: the bot lifts the finger, and the finale plays before the group shows.
        m_Spray->AfterFrame(m_Input, *hub);
        m_Spray.reset();
        ++m_ToysPainted;
        Log::Info("Autoplay: toy painted ({} so far)", m_ToysPainted);
    }
    if (!hub->bottomGroupShown() || m_HubNextPlanned) return;
    m_HubNextPlanned = true;
    if (hub->isPopUpNextLevelComingSoon && m_ComingSoonSeen) {
        Log::Info("Autoplay: the game is at its coming-soon state; nothing is left to play, the bot stops");
        m_Stopped = true;
        return;
    }
    PlanPause(Uniform(0.2f, kMaxLookSeconds));
    if (hub->isPopUpNextLevelComingSoon) {
        m_ComingSoonSeen = true;  // next shows the coming-soon message once
        PlanTap("Next");
    } else if (CanBuyCharacter()) {
        PlanTap("Characters");  // the roulette, whenever the gems allow
    } else if (Chance(kHubSettingsChance)) {
        PlanTap("Settings");
    } else {
        PlanTap("Next");
    }
}

bool Autoplay::CanBuyCharacter() const {
    const UserData& user = User::data();
    const int price = user.GetNextCharacterPrice();
    return price != -1 && user.gems >= price;
}

void Autoplay::Restart() {
    ++m_Restarts;
    m_Plan.clear();
    m_Pressed.reset();
    m_Bot.reset();
    m_Scene.clear();
    m_SceneSeconds = 0;
    LiftFinger();

    if (!User::data().HasCompletedAllMainStages()) {
        Log::Info("Autoplay: starting again from \"Main\"");
        m_Navigator.Load(MainController::MAIN_SCENE_NAME);
        return;
    }
    Log::Warning("Autoplay: every main collection is complete; nothing is left to play, the bot stops");
    m_Stopped = true;
}

void Autoplay::Plan(std::initializer_list<Action> actions) { m_Plan.insert(m_Plan.end(), actions); }

void Autoplay::PlanTap(const std::string& element) {
    Plan({[this, element] { Press(element); }, [this] { Release(); }});
}

void Autoplay::Press(const std::string& element) {
    const std::optional<UiElementInfo> target = m_Events.FindTapTarget(element);
    if (!target || !target->object) {
        Log::Warning("Autoplay: no visible, interactable \"{}\" to tap", element);
        return;
    }
    const Vector2 centre = target->rect.center();
    if (!Reaches(m_Events.FindElementUnder(centre), *target->object)) {
        Log::Warning("Autoplay: \"{}\" is covered; not tapped", element);
        return;
    }
    m_Input.InjectTouch(kFinger, TouchPhase::Began, centre);
    m_Pressed = centre;
    Log::Info("Autoplay: tap \"{}\" on \"{}\"", element, m_Scene);
    CountRewardTap(element);
}

void Autoplay::CountRewardTap(const std::string& element) {
    if (m_Scene == "OpenChest" && element.starts_with("Chest")) ++m_ChestsOpened;
    else if (m_Scene == "CharacterSelect" && element == "Unlock") ++m_Roulettes;
    else if (m_Scene == "MysteriousGift" && element == "Open") ++m_Gifts;
    else if (m_Scene == "Bonus" && element == "Yes") ++m_Bonuses;
}

void Autoplay::Release() {
    if (!m_Pressed) return;
    m_Input.InjectTouch(kFinger, TouchPhase::Ended, *m_Pressed);
    m_Pressed.reset();
}

void Autoplay::BackKey() {
    m_Input.InjectBackKey();
    Log::Info("Autoplay: back key on \"{}\"", m_Scene);
}

void Autoplay::LiftFinger() {
    const Finger* finger = m_Input.FindFinger(kFinger);
    if (finger && finger->active) m_Input.InjectTouch(kFinger, TouchPhase::Ended, finger->screenPosition);
}

void Autoplay::PlanPause(float seconds) {
    Plan({[this, seconds] { m_PauseLeft = seconds; }});
}

bool Autoplay::Chance(float probability) { return Uniform(0, 1) < probability; }

float Autoplay::Uniform(float min, float max) {
    // From the generator's bits directly, so the sequence is the same with every standard library.
    const double unit = static_cast<double>(m_Random() >> 11) * 0x1.0p-53;
    return min + static_cast<float>(unit) * (max - min);
}

}  // namespace nf
