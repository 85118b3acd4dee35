/*
 * Plays the Game screen by handing each frame's LevelReading to a PlayBot chosen by the control
 * mode. OnStackChanged only marks a new level; Act begins it once the reading is ready, so the
 * per-level draws and timers start with play and not with loading. Wins go into the shared run,
 * where HubPlanner uses the main-series count to end a day.
 */
#include "app/autoplay/LevelPlanner.h"

#include "app/autoplay/AutoplayActions.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/DragSteeringBot.h"
#include "app/autoplay/HoldFingerBot.h"
#include "app/autoplay/LevelReading.h"
#include "app/autoplay/SectionFields.h"
#include "data/SceneNames.h"
#include "engine/core/Log.h"

namespace nf {

LevelPlanner::LevelPlanner(AutoplayActions& actions, AutoplayRun& run) : m_Actions(actions), m_Run(run) {}

// Defined here because the header only forward-declares PlayBot, and the unique_ptr needs the
// complete type to delete it.
LevelPlanner::~LevelPlanner() = default;

void LevelPlanner::DropFinger() { m_Bot.reset(); }

void LevelPlanner::OnStackChanged(const std::vector<std::string>& before, const std::vector<std::string>& now) {
    // The front entry is the bottom of the stack: Game there both before and after means that
    // something on top came or went.
    const bool gameBelow = !before.empty() && before.front() == SceneNames::Game;
    if (!now.empty() && now.front() == SceneNames::Game && !gameBelow) m_NewLevel = true;
}

void LevelPlanner::Act() {
    const std::optional<nlohmann::json> section = m_Actions.Section("game");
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
        if (m_Actions.Chance(kModeSwitchChance)) {
            m_Actions.PlanTap("ModeSwitch");
            return;
        }
    }
    if (m_SettingsAt && m_Actions.sceneSeconds >= *m_SettingsAt) {
        // Clearing the time first makes this happen once per level; when play resumes, a new bot
        // presses afresh.
        m_SettingsAt.reset();
        m_Bot.reset();
        m_Actions.LiftFinger();
        m_Actions.PlanTap(SceneNames::Settings);
        return;
    }
    // The control mode changed under the bot. The finger is lifted in this call and the other bot
    // made in the next, so release and press stay apart.
    if (m_Bot && m_BotEasy != level.easyControl) {
        m_Bot.reset();
        m_Actions.LiftFinger();
        return;
    }
    if (!m_Bot) {
        m_BotEasy = level.easyControl;
        if (m_BotEasy) m_Bot = std::make_unique<HoldFingerBot>(m_Actions.screenSize());
        else m_Bot = std::make_unique<DragSteeringBot>(m_Actions.screenSize());
    }
    m_Bot->AfterFrame(m_Actions.input(), level);
}

void LevelPlanner::BeginLevel() {
    m_NewLevel = false;
    m_Bot.reset();
    m_Won = false;
    m_ModeChecked = false;
    // m_SettingsAt is compared with this time, so it has to restart with the level.
    m_Actions.sceneSeconds = 0;
    m_SettingsAt.reset();
    if (m_Actions.Chance(kSettingsChance)) m_SettingsAt = m_Actions.Uniform(0.3f, kMaxSettingsDelaySeconds);
}

void LevelPlanner::CountWin(const nlohmann::json& level) {
    m_Won = true;
    ++m_Run.levelsWon;
    if (SectionFields::SeriesOf(level) == SeriesType::Daily) ++m_Run.dailyLevelsWon;
    else ++m_Run.dayMainLevels;
    m_Bot.reset();
    m_Actions.LiftFinger();
    Log::Info("Autoplay: level won ({} so far)", m_Run.levelsWon);
}

}  // namespace nf
