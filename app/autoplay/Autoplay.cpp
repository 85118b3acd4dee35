#include "app/autoplay/Autoplay.h"

#include <cstdio>
#include <map>

#include "app/autoplay/DragSteeringBot.h"
#include "app/autoplay/HoldFingerBot.h"
#include "app/autoplay/LevelReading.h"
#include "engine/core/GameObject.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/host/DriverState.h"
#include "engine/host/EngineHost.h"
#include "engine/input/Input.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace nf {

namespace {

using json = nlohmann::json;

constexpr int kFinger = 0;
// The bot's generator is kept apart from the game's random source by a fixed offset of the seed.
constexpr uint64_t kSeedOffset = 0x5eed'a070'91a7ULL;

// The screens the bot knows by name.
constexpr const char* kGame = "Game";
constexpr const char* kSettings = "Settings";
constexpr const char* kPopup = "Popup";
constexpr const char* kHub = "ShowCollection";
constexpr const char* kBrowser = "Collection";
constexpr const char* kDetail = "CollectionDetail";
constexpr const char* kBonus = "Bonus";
constexpr const char* kMain = "Main";
constexpr const char* kCompleted = "toy.completed";

// A press at the element's centre reaches it (or a part of it), not something drawn over it.
bool Reaches(const GameObject* hit, const GameObject& element) {
    if (!hit) return false;
    return hit == &element || hit->transform().IsChildOf(&element.transform()) ||
           element.transform().IsChildOf(&hit->transform());
}

bool Flag(const json& section, const char* key) {
    const auto it = section.find(key);
    return it != section.end() && it->is_boolean() && it->get<bool>();
}

SeriesType SeriesOf(const json& section) {
    const std::string name = section.value("series", std::string());
    return name == SeriesTypeName(SeriesType::Daily) ? SeriesType::Daily : SeriesType::Main;
}

std::size_t Index(SeriesType series) { return static_cast<std::size_t>(series); }

// The toy's screen rectangle [x, y, width, height] of the hub's section.
std::optional<Rect> ToyRect(const json& hub) {
    const auto rect = hub.find("rect");
    if (rect == hub.end() || !rect->is_array() || rect->size() != 4) return std::nullopt;
    for (const json& v : *rect)
        if (!v.is_number()) return std::nullopt;
    return Rect{(*rect)[0].get<float>(), (*rect)[1].get<float>(), (*rect)[2].get<float>(), (*rect)[3].get<float>()};
}

}  // namespace

Autoplay::Autoplay(EngineHost& host)
    : m_World(host.world()),
      m_Input(host.input()),
      m_Events(host.events()),
      m_Navigator(host.navigator()),
      m_Sections(DriverState::Of(host.world())),
      m_Clock(host.settableClock()),
      m_ScreenSize(static_cast<float>(Screen::Of(host.world()).width()),
                   static_cast<float>(Screen::Of(host.world()).height())),
      m_Random(host.seed() + kSeedOffset),
      m_NextLogLine(host.firstLogIndex()) {}

Autoplay::~Autoplay() = default;

std::string Autoplay::Summary() const {
    const json user = StoredProgress();
    const std::size_t characters = user.is_object() ? user.value("unlocked_characters", json::array()).size() : 0;
    const int gems = user.is_object() ? user.value("gems", 0) : 0;
    std::string comingSoon;
    for (SeriesType series : {SeriesType::Main, SeriesType::Daily})
        if (m_ComingSoon[Index(series)]) comingSoon += (comingSoon.empty() ? "" : ", ") + std::string(series == SeriesType::Main ? "main" : "daily");
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_Started).count();
    char text[512];
    std::snprintf(text, sizeof text,
                  "Autoplay: %d levels won (%d daily), %d collections painted, %d daily collections completed, %d "
                  "chests opened, %d roulettes, %d gifts, %d bonuses, %zu characters, %d gems, %d browser visits (%d "
                  "main, %d daily), %d detail screens, %d days, coming soon: %s; %d error lines, %d restarts, %d "
                  "frames (%.1f s of game time, %.1f s)",
                  m_LevelsWon, m_DailyLevelsWon, m_ToysPainted, PaintedCollections(SeriesType::Daily), m_ChestsOpened,
                  m_Roulettes, m_Gifts, m_Bonuses, characters, gems,
                  m_BrowserVisits[Index(SeriesType::Main)] + m_BrowserVisits[Index(SeriesType::Daily)],
                  m_BrowserVisits[Index(SeriesType::Main)], m_BrowserVisits[Index(SeriesType::Daily)], m_DetailVisits,
                  m_Days, comingSoon.empty() ? "none" : comingSoon.c_str(), m_Errors, m_Restarts,
                  m_World.time().frameCount, static_cast<double>(m_World.time().time), wallSeconds);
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
    const std::vector<std::string> stack = m_Navigator.stack();
    if (stack != m_Stack) OnStackChanged(stack);
    const std::string scene = stack.empty() ? std::string() : stack.back();
    if (scene != m_Scene) OnScreenChanged(scene);
    // An interstitial covers the screen for a while before its close button works; the level goes on
    // under it (its touches land on the ad), the other screens wait.
    if (scene != kGame && FullScreenAdShowing()) return;
    if (m_SceneSeconds > kStuckSeconds) {
        Log::Warning("Autoplay: no win on \"{}\" in {} s; starting again", scene, static_cast<int>(kStuckSeconds));
        Restart();
        return;
    }
    if (scene == kGame) PlayLevel();
    else if (scene == kSettings) CloseSettings();
    else if (scene == kPopup) AnswerPopup();
    else if (scene == kHub) UseHub();
    else if (scene == kBrowser) UseBrowser();
    else if (scene == kDetail) UseDetail();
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

void Autoplay::OnStackChanged(const std::vector<std::string>& stack) {
    // A Game screen loaded in place of another screen is a new level; one uncovered again is the same.
    const bool gameBelow = !m_Stack.empty() && m_Stack.front() == kGame;
    if (!stack.empty() && stack.front() == kGame && !gameBelow) m_NewLevel = true;
    m_Stack = stack;
}

void Autoplay::OnScreenChanged(const std::string& scene) {
    const std::string left = m_Scene;
    m_Scene = scene;
    m_SceneSeconds = 0;
    m_ScreenActions = 0;
    // The finger was lifted before a screen went on top; a level goes on with a fresh touch.
    m_Bot.reset();
    m_Spray.reset();
    m_HubNextPlanned = false;
    if (scene == kHub && left == kBonus) PlanPause(kBonusLandingSeconds);
    if (scene == kDetail) ++m_DetailVisits;
    if (scene == kBrowser && left != kDetail) {
        m_DetailSeen = false;
        m_BrowserDrags = static_cast<int>(Uniform(0, kMaxBrowserDrags + 1));
        if (const std::optional<json> browser = Section("browser")) ++m_BrowserVisits[Index(SeriesOf(*browser))];
    }
}

std::optional<json> Autoplay::Section(const char* name) const { return m_Sections.Section(name); }

json Autoplay::StoredProgress() const { return Section("user").value_or(json(nullptr)); }

void Autoplay::PlayLevel() {
    const std::optional<json> section = Section("game");
    if (!section) return;
    const LevelReading level = LevelReading::FromSection(*section);
    if (!level.ready) return;  // placing the stage or warming up
    if (m_NewLevel) BeginLevel();
    if (level.win) {
        if (!m_Won) CountWin(*section);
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
        PlanTap(kSettings);
        return;
    }
    if (m_Bot && m_BotEasy != level.easyControl) {
        m_Bot.reset();
        LiftFinger();
        return;
    }
    if (!m_Bot) {
        m_BotEasy = level.easyControl;
        if (m_BotEasy) m_Bot = std::make_unique<HoldFingerBot>(m_ScreenSize);
        else m_Bot = std::make_unique<DragSteeringBot>(m_ScreenSize);
    }
    m_Bot->AfterFrame(m_Input, level);
}

void Autoplay::BeginLevel() {
    m_NewLevel = false;
    m_Bot.reset();
    m_Won = false;
    m_ModeChecked = false;
    m_SceneSeconds = 0;
    m_SettingsAt.reset();
    if (Chance(kSettingsChance)) m_SettingsAt = Uniform(0.3f, kMaxSettingsDelaySeconds);
}

void Autoplay::CountWin(const json& level) {
    m_Won = true;
    ++m_LevelsWon;
    if (SeriesOf(level) == SeriesType::Daily) ++m_DailyLevelsWon;
    else ++m_DayMainLevels;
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
    for (const UiElementInfo& element : m_Events.VisibleElements())
        if (element.name == "Message" && element.textId == kComingSoonText && !m_ComingSoon[Index(m_HubSeries)]) {
            m_ComingSoon[Index(m_HubSeries)] = true;
            Log::Info("Autoplay: the {} series is at its coming-soon state", m_HubSeries == SeriesType::Daily ? "daily" : "main");
        }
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

bool Autoplay::FullScreenAdShowing() {
    for (const UiElementInfo& element : m_Events.VisibleElements())
        if (element.name == kInterstitialClose || element.name == kRewardedClose) return true;
    return false;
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
        {kBonus, {{"Yes", "Skip"}}}};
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
    const std::optional<json> hub = Section("collection");
    if (!hub) return;
    m_HubSeries = SeriesOf(*hub);
    if (Flag(*hub, "isPaint")) {
        if (!m_Spray) m_Spray.emplace();
        m_Spray->AfterFrame(m_Input, ToyRect(*hub));
        m_SceneSeconds = 0;
        return;
    }
    if (m_Spray) {
        // The phase is over: the bot lifts the finger, and the finale plays before the group shows.
        m_Spray->AfterFrame(m_Input, std::nullopt);
        m_Spray.reset();
        ++m_ToysPainted;
        if (m_HubSeries == SeriesType::Daily) m_DailyPaintedToday = true;
        Log::Info("Autoplay: toy painted ({} so far)", m_ToysPainted);
    }
    if (!Flag(*hub, "bottomGroupShown") || m_HubNextPlanned) return;
    m_HubNextPlanned = true;
    ChooseOnHub(*hub);
}

void Autoplay::ChooseOnHub(const json& hub) {
    const json badges = hub.value("badges", json::object());
    const bool characterBadge = Flag(badges, "character");
    const bool dailyBadge = Flag(badges, "daily");
    // Once next has said the series is at its end, it never leaves this hub again.
    const bool comingSoonHere = m_ComingSoon[Index(m_HubSeries)];
    if (comingSoonHere && EverythingPlayed()) {
        Stop("Autoplay: the game is at its coming-soon state in both series; nothing is left to play, the bot stops");
        return;
    }
    PlanPause(Uniform(0.2f, kMaxLookSeconds));
    if (characterBadge && CanBuyCharacter()) {
        PlanTap("Characters");  // the roulette, whenever the gems allow
        return;
    }
    // The badge stays while the day's collection is unfinished; its own hub goes on with next.
    if (dailyBadge && m_HubSeries != SeriesType::Daily) {
        OpenBrowser("DailyCollections", BrowserIntent::Play);
        return;
    }
    if (DayOver(dailyBadge, comingSoonHere)) {
        MoveClockOn();
        // The hub opens the day's collection when it is shown again.
        if (comingSoonHere) OpenBrowser("DailyCollections", BrowserIntent::Look);
        else PlanTap("Next");
        return;
    }
    if (comingSoonHere) {
        if (PaintedCollections(SeriesType::Daily) < m_DailyCards || m_DailyLocked < 0) {
            OpenBrowser("DailyCollections", BrowserIntent::Play);
            return;
        }
        Stop("Autoplay: every collection is painted but the daily series never showed its coming-soon state; the "
             "bot stops");
        return;
    }
    if (Chance(kBrowseChance)) {
        OpenBrowser(Chance(0.5f) ? "Collections" : "DailyCollections", BrowserIntent::Look);
    } else if (Chance(kHubSettingsChance)) {
        PlanTap(kSettings);
    } else {
        PlanTap("Next");
    }
}

void Autoplay::OpenBrowser(const char* button, BrowserIntent intent) {
    m_BrowserIntent = intent;
    PlanTap(button);
}

void Autoplay::UseBrowser() {
    const std::optional<json> browser = Section("browser");
    if (!browser || browser->value("screen", std::string()) != kBrowser) return;
    const json cards = browser->value("cards", json::array());
    if (SeriesOf(*browser) == SeriesType::Daily) {
        m_DailyCards = static_cast<int>(cards.size());
        m_DailyLocked = 0;
        for (const json& card : cards) m_DailyLocked += Flag(card, "locked") ? 1 : 0;
    }
    if (++m_ScreenActions > kMaxBrowserActions) {
        PlanBack();
        return;
    }
    PlanPause(Uniform(0.2f, kMaxLookSeconds));
    if (m_BrowserIntent == BrowserIntent::Play) {
        // The first open card whose toy is not finished: its next part, or its paint phase.
        for (std::size_t i = 0; i < cards.size(); ++i) {
            const json& card = cards[i];
            if (Flag(card, "locked") || card.value("progressTextId", std::string()) == kCompleted) continue;
            if (Flag(card, "inView")) {
                PlanTap(card.value("button", std::string()));
                return;
            }
            // Further down the grid when a card before it shows, else further up.
            bool below = false;
            for (std::size_t j = 0; j < i; ++j) below = below || Flag(cards[j], "inView");
            PlanDrag(below);
            return;
        }
        PlanBack();
        return;
    }
    if (m_BrowserDrags > 0) {
        --m_BrowserDrags;
        PlanDrag(Chance(0.6f));
        return;
    }
    std::vector<std::string> finished;
    for (const json& card : cards)
        if (Flag(card, "inView") && card.value("progressTextId", std::string()) == kCompleted)
            finished.push_back(card.value("button", std::string()));
    if (!m_DetailSeen && !finished.empty() && Chance(kDetailChance)) {
        m_DetailSeen = true;
        PlanTap(finished[static_cast<std::size_t>(m_Random() % finished.size())]);
        return;
    }
    PlanBack();
}

void Autoplay::UseDetail() {
    const std::optional<json> detail = Section("browser");
    if (!detail || detail->value("screen", std::string()) != kDetail) return;
    ++m_ScreenActions;
    if (m_ScreenActions == 1) {
        PlanPause(Uniform(1.0f, 3.0f));  // the finale plays
        return;
    }
    if (m_ScreenActions == 2 && Flag(*detail, "canReplay") && Chance(kReplayChance)) {
        PlanTap("TapReplay");
        PlanPause(Uniform(1.0f, 3.0f));
        return;
    }
    PlanBack();
}

void Autoplay::PlanBack() {
    if (Chance(kBackKeyChance)) Plan({[this] { BackKey(); }});
    else PlanTap("BackButton");
}

void Autoplay::PlanDrag(bool up) {
    // Up the screen (the origin is at the bottom) scrolls a grid on down, and the other way round.
    constexpr int kSteps = 8;
    const float x = m_ScreenSize.x * 0.5f;
    const float low = m_ScreenSize.y * 0.26f, high = m_ScreenSize.y * 0.88f;
    const float from = up ? low : high, to = up ? high : low;
    Plan({[this, x, from] {
        m_Input.InjectTouch(kFinger, TouchPhase::Began, {x, from});
        m_Pressed = Vector2(x, from);
    }});
    for (int step = 1; step <= kSteps; ++step) {
        const float y = from + (to - from) * static_cast<float>(step) / kSteps;
        Plan({[this, x, y] {
            m_Input.InjectTouch(kFinger, TouchPhase::Moved, {x, y});
            m_Pressed = Vector2(x, y);
        }});
    }
    Plan({[this] { Release(); }});
    PlanPause(1.5f);  // the grid glides to a stop
}

bool Autoplay::CanBuyCharacter() const {
    // The character screen shows the next price; from the hub, its badge says the gems pay for it.
    const json user = StoredProgress();
    const int gems = user.is_object() ? user.value("gems", 0) : 0;
    if (const std::optional<json> rewards = Section("rewards"))
        if (const auto screen = rewards->find("CharacterSelect"); screen != rewards->end()) {
            const json price = screen->value("price", json(nullptr));
            return price.is_number_integer() && gems >= price.get<int>();
        }
    return true;
}

bool Autoplay::DayOver(bool dailyBadge, bool comingSoonHere) const {
    if (!m_Clock || dailyBadge || m_DailyLocked <= 0) return false;
    const bool mainFinished = m_ComingSoon[Index(SeriesType::Main)];
    if (comingSoonHere) return true;  // nothing else to play today
    return m_DailyPaintedToday && (mainFinished || m_DayMainLevels >= kMainLevelsPerDay) &&
           (mainFinished || m_DailyLocked >= 2);
}

void Autoplay::MoveClockOn() {
    m_Clock->Advance(std::chrono::hours(24));
    ++m_Days;
    m_DayMainLevels = 0;
    m_DailyPaintedToday = false;
    Log::Info("Autoplay: the clock moves on a day, to {}", FormatIsoLocalTime(m_Clock->NowLocal()));
}

int Autoplay::PaintedCollections(SeriesType series) const {
    const json user = StoredProgress();
    const char* key = series == SeriesType::Daily ? "daily_series_progress" : "main_series_progress";
    if (!user.is_object() || !user.contains(key)) return 0;
    const json collections = user[key].value("collection_progress", json::object());
    int painted = 0;
    for (const auto& [id, collection] : collections.items())
        painted += collection.is_object() && Flag(collection, "is_paint_complete") ? 1 : 0;
    return painted;
}

bool Autoplay::EverythingPlayed() const {
    return m_ComingSoon[Index(SeriesType::Main)] && m_ComingSoon[Index(SeriesType::Daily)] && m_DailyLocked == 0 &&
           PaintedCollections(SeriesType::Daily) >= m_DailyCards;
}

void Autoplay::Stop(const std::string& why) {
    Log::Info("{}", why);
    m_Stopped = true;
}

void Autoplay::Restart() {
    ++m_Restarts;
    m_Plan.clear();
    m_Pressed.reset();
    m_Bot.reset();
    m_Scene.clear();
    m_SceneSeconds = 0;
    LiftFinger();
    Log::Info("Autoplay: starting again from \"Main\"");
    m_Navigator.Load(kMain);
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
    else if (m_Scene == kBonus && (element == "Yes" || element == "Skip")) ++m_Bonuses;  // 300 gems, or 100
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
