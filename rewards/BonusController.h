#pragma once
#include <any>
#include <string>

#include "data/SceneNames.h"
#include "data/StoredKeys.h"
#include "engine/core/Ref.h"
#include "rewards/RewardScreen.h"

namespace nf {

class GameObject;

// The bonus offer ("Bonus"), added over the hub after a daily collection: 300 gems for a rewarded
// video, or 100 on skip (shown after 2 s). It pays nothing itself: it stores the amount under
// "DailyBonus" (flushed at once) and closes; the hub pays it when it regains focus. The back key
// closes it without a bonus.
class BonusController final : public RewardScreen {
    NF_COMPONENT(BonusController)
public:
    static constexpr const char* BONUS_SCENE_NAME = SceneNames::Bonus;
    static constexpr const char* DAILY_BONUS_KEY = StoredKeys::DailyBonus.name;
    static constexpr int kVideoBonus = 300;
    static constexpr int kSkipBonus = 100;
    static constexpr float kSkipDelay = 2.0f;

    static inline Ref<BonusController> instance;

    void Fields(FieldVisitor& v) override;
    std::string SceneName() const override { return BONUS_SCENE_NAME; }
    void OnActive(std::any data) override;

    void OnButtonYes();
    void OnButtonSkip();

    Ref<GameObject> SkipButton;
    Ref<GameObject> YesButton;

protected:
    void ClaimInstance() override { instance.Reset(this); }
    std::vector<ButtonAction> ButtonActions() override;

private:
    void Leave(int bonus);
    bool m_Answered = false;
};

}  // namespace nf
