#include "rewards/OpenChestController.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/template/Instantiate.h"
#include "rewards/CharacterDisplay.h"
#include "rewards/ChestItem.h"
#include "rewards/GameLogic.h"
#include "rewards/KeyManager.h"
#include "ui/AutoRotate.h"

namespace nf {

NF_REGISTER_COMPONENT(OpenChestController)

void OpenChestController::Fields(FieldVisitor& v) {
    v.Field("m_ChestParent", m_ChestParent);
    v.Field("m_ChestItemPrefab", m_ChestItemPrefab, "Template");
    v.Field("m_TopPrizeCharacterParent", m_TopPrizeCharacterParent);
    v.Field("m_TopPrizeGemParent", m_TopPrizeGemParent);
    v.Field("m_TopPrizeBallPrefab", m_TopPrizeBallPrefab, "Template");
    v.Field("m_TopPrizeGemPrefab", m_TopPrizeGemPrefab, "Template");
    v.Field("characterDisplayAutoRotate", characterDisplayAutoRotate);
    v.Field("m_TopPrizeId", m_TopPrizeId);
}

void OpenChestController::Start() {
    int chestNumber = 0;
    for (const int value : GameLogic::Generate9Chests()) {
        GameObject* chest = m_ChestItemPrefab.empty() ? nullptr : Instantiate(m_ChestItemPrefab.path, m_ChestParent.Get());
        if (chest) {
            chest->name = "Chest" + std::to_string(++chestNumber);
            if (auto* item = chest->GetComponent<ChestItem>()) item->SetUp(value);
        } else {
            Log::Error("OpenChestController: cannot place the chest {}", m_ChestItemPrefab.path);
        }
        if (!GameLogic::IsGemPrize(value)) m_TopPrizeId = value;
    }
    if (m_TopPrizeId != 0) {
        if (m_TopPrizeCharacterParent)
            CharacterDisplay::Show(m_TopPrizeId, *m_TopPrizeCharacterParent, characterDisplayAutoRotate.Get());
    } else {
        m_TopPrizeId = GameLogic::kGemTopPrize;
        GameObject* gems = m_TopPrizeGemPrefab.empty() ? nullptr : Instantiate(m_TopPrizeGemPrefab.path, m_TopPrizeGemParent.Get());
        if (gems) {
            gems->transform().SetLocalPosition(Vector3(0, 0, 0));
            gems->transform().SetLocalScale(Vector3(0.8f, 0.8f, 0));
        }
    }
    if (KeyManager* room = KeyManager::instance.Get()) {
        room->topPrize = m_TopPrizeId;
        room->RefreshUI();
    }
}

}  // namespace nf
