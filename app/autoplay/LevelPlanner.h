#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace nf {

class AutoplayActions;
struct AutoplayRun;
class PlayBot;

// The bot on the Game screen: plays the level with the drag-steering bot, or with the held finger in
// easy control. Now and then it taps the mode switch before playing, and now and then it opens
// Settings mid-level.
class LevelPlanner {
public:
    static constexpr float kModeSwitchChance = 0.35f;  // per level: tap the mode switch first
    static constexpr float kSettingsChance = 0.25f;    // per level: open Settings once while playing
    static constexpr float kMaxSettingsDelaySeconds = 2.5f;  // into the level; levels take a few seconds

    LevelPlanner(AutoplayActions& actions, AutoplayRun& run);
    ~LevelPlanner();

    void Act();
    // A Game screen loaded in place of another screen is a new level; one uncovered again is the same.
    void OnStackChanged(const std::vector<std::string>& before, const std::vector<std::string>& now);
    // The finger was taken from the level (a screen or an ad went on top): it goes on with a fresh touch.
    void DropFinger();

private:
    void BeginLevel();
    void CountWin(const nlohmann::json& level);

    AutoplayActions& m_Actions;
    AutoplayRun& m_Run;
    std::unique_ptr<PlayBot> m_Bot;
    bool m_NewLevel = false;  // a Game screen was loaded and its level not yet begun
    bool m_BotEasy = false;
    bool m_ModeChecked = false;
    std::optional<float> m_SettingsAt;  // seconds into the level at which Settings opens
    bool m_Won = false;
};

}  // namespace nf
