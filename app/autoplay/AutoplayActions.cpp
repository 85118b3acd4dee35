/*
 * Turns the planners' decisions into touches and back keys fed to the input layer, one queued
 * action per frame. A plan is a queue of closures: planning only appends, and the frame step takes
 * one from the front or waits out a pause. A press remembers where the finger went down, drag
 * moves update that point, and the release ends the touch there. Progress is read from the
 * driver's state sections, and random choices come from a generator held here.
 */
#include "app/autoplay/AutoplayActions.h"

#include <utility>

#include "app/autoplay/SectionFields.h"
#include "data/SceneNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/host/DriverState.h"
#include "engine/host/EngineHost.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"

namespace nf {

namespace {

constexpr int kFinger = 0;
// The bot's generator is kept apart from the game's random source by a fixed offset of the seed.
constexpr uint64_t kSeedOffset = 0x5eed'a070'91a7ULL;

// A press at the element's centre reaches it (or a part of it), not something drawn over it.
bool Reaches(const GameObject* hit, const GameObject& element) {
    if (!hit) return false;
    // Either direction counts: the hit may be a label inside the button, or a parent that takes
    // touches for it.
    return hit == &element || hit->transform().IsChildOf(&element.transform()) ||
           element.transform().IsChildOf(&hit->transform());
}

}  // namespace

AutoplayActions::AutoplayActions(EngineHost& host, AutoplayRun& run)
    : m_Run(run),
      m_Input(host.input()),
      m_Events(host.events()),
      m_Sections(DriverState::Of(host.world())),
      m_Clock(host.settableClock()),
      m_ScreenSize(static_cast<float>(Screen::Of(host.world()).width()),
                   static_cast<float>(Screen::Of(host.world()).height())),
      m_Random(host.seed() + kSeedOffset) {}

bool AutoplayActions::RunPlan(float seconds) {
    // The frame that uses up the pause still counts as busy: 0.05 s at 0.02 s per frame goes 0.03,
    // 0.01, -0.01, so three frames wait and the next action runs in the fourth.
    if (m_PauseLeft > 0) {
        m_PauseLeft -= seconds;
        return true;
    }
    if (m_Plan.empty()) return false;
    // Taken off the queue before it runs, so the action may itself plan more or clear the plan.
    const Action action = std::move(m_Plan.front());
    m_Plan.pop_front();
    action();
    return true;
}

// Forgets the press without ending the touch; a finger still down must then be lifted with
// LiftFinger.
void AutoplayActions::ClearPlan() {
    m_Plan.clear();
    m_Pressed.reset();
}

std::optional<nlohmann::json> AutoplayActions::Section(const char* name) const { return m_Sections.Section(name); }

nlohmann::json AutoplayActions::StoredProgress() const { return Section("user").value_or(json(nullptr)); }

int AutoplayActions::PaintedCollections(SeriesType series) const {
    const json user = StoredProgress();
    const char* key = series == SeriesType::Daily ? "daily_series_progress" : "main_series_progress";
    // The key is checked first because indexing a const JSON object with a missing key is
    // undefined.
    if (!user.is_object() || !user.contains(key)) return 0;
    const json collections = user[key].value("collection_progress", json::object());
    int painted = 0;
    for (const auto& [id, collection] : collections.items())
        painted += collection.is_object() && SectionFields::Flag(collection, "is_paint_complete") ? 1 : 0;
    return painted;
}

bool AutoplayActions::CanBuyCharacter() const {
    // The character screen shows the next price; from the hub, its badge says the gems pay for it.
    const json user = StoredProgress();
    const int gems = user.is_object() ? user.value("gems", 0) : 0;
    if (const std::optional<json> rewards = Section("rewards"))
        if (const auto screen = rewards->find(SceneNames::CharacterSelect); screen != rewards->end()) {
            // Without an integer price the answer is no; with a price of 300, 299 gems fail and
            // 300 pass.
            const json price = screen->value("price", json(nullptr));
            return price.is_number_integer() && gems >= price.get<int>();
        }
    return true;
}

void AutoplayActions::Plan(std::initializer_list<Action> actions) { m_Plan.insert(m_Plan.end(), actions); }

// The name is looked up when the press runs, not when it is planned, so the element need only be
// there by then.
void AutoplayActions::PlanTap(const std::string& element) {
    Plan({[this, element] { Press(element); }, [this] { Release(); }});
}

void AutoplayActions::PlanPause(float seconds) {
    Plan({[this, seconds] { m_PauseLeft = seconds; }});
}

void AutoplayActions::PlanBack() {
    if (Chance(kBackKeyChance)) Plan({[this] { BackKey(); }});
    else PlanTap("BackButton");
}

void AutoplayActions::PlanDrag(bool up) {
    // Up the screen (the origin is at the bottom) scrolls a grid on down, and the other way round.
    constexpr int kSteps = 8;
    const float x = m_ScreenSize.x * 0.5f;
    const float low = m_ScreenSize.y * 0.26f, high = m_ScreenSize.y * 0.88f;
    const float from = up ? low : high, to = up ? high : low;
    Plan({[this, x, from] {
        m_Input.InjectTouch(kFinger, TouchPhase::Began, {x, from});
        m_Pressed = Vector2(x, from);
    }});
    // On a screen 1920 high, an upward drag goes from 499.2 to 1689.6 in eight moves of 148.8, one
    // per frame.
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

void AutoplayActions::Press(const std::string& element) {
    // Both early returns below record no press, so the release planned after this one has nothing
    // to end.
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
    Log::Info("Autoplay: tap \"{}\" on \"{}\"", element, scene);
    CountRewardTap(element);
}

void AutoplayActions::CountRewardTap(const std::string& element) {
    if (scene == SceneNames::OpenChest && element.starts_with("Chest")) ++m_Run.chestsOpened;
    else if (scene == SceneNames::CharacterSelect && element == "Unlock") ++m_Run.roulettes;
    else if (scene == SceneNames::MysteriousGift && element == "Open") ++m_Run.gifts;
    else if (scene == SceneNames::Bonus && (element == "Yes" || element == "Skip")) ++m_Run.bonuses;  // 300 gems, or 100
}

void AutoplayActions::Release() {
    if (!m_Pressed) return;
    m_Input.InjectTouch(kFinger, TouchPhase::Ended, *m_Pressed);
    m_Pressed.reset();
}

void AutoplayActions::BackKey() {
    m_Input.InjectBackKey();
    Log::Info("Autoplay: back key on \"{}\"", scene);
}

// Asks the input layer rather than the remembered press, so it also works after ClearPlan has
// dropped that.
void AutoplayActions::LiftFinger() {
    const Finger* finger = m_Input.FindFinger(kFinger);
    if (finger && finger->active) m_Input.InjectTouch(kFinger, TouchPhase::Ended, finger->screenPosition);
}

bool AutoplayActions::Chance(float probability) { return Uniform(0, 1) < probability; }

// The top 53 bits, scaled by 2^-53, give a double from 0 up to but not including 1. With only the
// highest bit set that is 0.5, so the range 2 to 6 gives 4.
float AutoplayActions::Uniform(float min, float max) {
    // From the generator's bits directly, so the sequence is the same with every standard library.
    const double unit = static_cast<double>(m_Random() >> 11) * 0x1.0p-53;
    return min + static_cast<float>(unit) * (max - min);
}

}  // namespace nf
