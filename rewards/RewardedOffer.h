#pragma once
#include <functional>
#include <string>

namespace nf {

class Behaviour;

// The rewarded-video offers of the reward screens. The video's answer may come after the screen has
// gone: the reward reaches the screen only while it still lives.
class RewardedOffer {
public:
    // Shows a rewarded video; `onReward` runs when it was watched to the end and `screen` still lives.
    static void Watch(const Behaviour& screen, std::function<void()> onReward);
    // Asks `question` in a yes/no popup over `screen`'s world; yes watches the video as Watch does.
    static void Ask(const Behaviour& screen, const std::string& question, std::function<void()> onReward);
};

}  // namespace nf
