#pragma once
#include <string>

namespace nf {

class AutoplayActions;

// The bot on the reward screens: the chest room, the character screen, the gift and the bonus offer,
// through their buttons in order of preference (chests, the roulette whenever the gems allow).
class RewardScreenPlanner {
public:
    explicit RewardScreenPlanner(AutoplayActions& actions) : m_Actions(actions) {}

    void Act(const std::string& scene);

private:
    AutoplayActions& m_Actions;
};

}  // namespace nf
