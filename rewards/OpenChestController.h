#pragma once
#include <string>

#include "data/SceneNames.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "rewards/RewardScreen.h"

namespace nf {

class AutoRotate;
class Transform;

// The chest room ("OpenChest"), reached from the hub with three keys. Just before its first frame it
// fills the grid with nine chests (GameLogic::Generate9Chests) and shows the visit's top prize above
// them: the special character to win, spinning, or the gem display when none is left.
class OpenChestController final : public RewardScreen {
    NF_COMPONENT(OpenChestController)
public:
    static constexpr const char* OPENCHEST_SCENE_NAME = SceneNames::OpenChest;

    static inline Ref<OpenChestController> instance;

    void Fields(FieldVisitor& v) override;
    void Start() override;
    std::string SceneName() const override { return OPENCHEST_SCENE_NAME; }

    int topPrizeId() const { return m_TopPrizeId; }

    Ref<Transform> m_ChestParent;
    AssetPath m_ChestItemPrefab;
    Ref<Transform> m_TopPrizeCharacterParent;
    Ref<Transform> m_TopPrizeGemParent;
    AssetPath m_TopPrizeBallPrefab;
    AssetPath m_TopPrizeGemPrefab;
    Ref<AutoRotate> characterDisplayAutoRotate;

protected:
    void ClaimInstance() override { instance.Reset(this); }

private:
    // Places the chest `number` (from 1, named "Chest<number>") holding `value` under `parent`.
    void PlaceChest(Transform& parent, int value, int number);

    int m_TopPrizeId = 0;
};

}  // namespace nf
