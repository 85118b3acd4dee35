/*
 * Sets up a chest room visit in one pass of Start. Each generated value becomes a chest, and a
 * value that is not a gem prize also becomes the top prize. The display above the grid and
 * KeyManager are served last, because m_TopPrizeId is settled only after the loop and the gem
 * fallback.
 */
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
    Transform* chestParent = PlacementParent(m_ChestParent, "m_ChestParent");
    int chestNumber = 0;
    // The loop runs even without a chest parent, so the top prize is still found when no chest can
    // be placed.
    for (const int value : GameLogic::Generate9Chests()) {
        if (chestParent) PlaceChest(*chestParent, value, ++chestNumber);
        // Should several values not be gem prizes, the last one stays.
        if (!GameLogic::IsGemPrize(value)) m_TopPrizeId = value;
    }
    if (m_TopPrizeId != 0) {
        if (Transform* anchor = PlacementParent(m_TopPrizeCharacterParent, "m_TopPrizeCharacterParent"))
            CharacterDisplay::Show(m_TopPrizeId, *anchor, characterDisplayAutoRotate.Get());
    } else {
        // Set before anything is placed, so KeyManager gets the gem id even if the gem prefab or
        // its parent is missing.
        m_TopPrizeId = GameLogic::kGemTopPrize;
        Transform* gemParent = PlacementParent(m_TopPrizeGemParent, "m_TopPrizeGemParent");
        GameObject* gems =
            m_TopPrizeGemPrefab.empty() || !gemParent ? nullptr : Instantiate(m_TopPrizeGemPrefab.path, gemParent, world());
        if (gems) {
            gems->transform().SetLocalPosition(Vector3(0, 0, 0));
            gems->transform().SetLocalScale(Vector3(0.8f, 0.8f, 0));
        }
    }
    // KeyManager's Awake shows and hides nothing, so this refresh brings its key icons and next
    // button in line with the keys held. The id it receives goes into its add_3keys event.
    if (KeyManager* room = KeyManager::instance.Get()) {
        room->topPrize = m_TopPrizeId;
        room->RefreshUI();
    }
}

void OpenChestController::PlaceChest(Transform& parent, int value, int number) {
    // An empty prefab path and a failed instantiation both end as null: the chest is logged and
    // left out, and the loop in Start goes on with the next.
    GameObject* chest = m_ChestItemPrefab.empty() ? nullptr : Instantiate(m_ChestItemPrefab.path, &parent, world());
    if (!chest) {
        Log::Error("OpenChestController: cannot place the chest {}", m_ChestItemPrefab.path);
        return;
    }
    // The rewards driver section reports this name for the chest.
    chest->name = "Chest" + std::to_string(number);
    if (auto* item = chest->GetComponent<ChestItem>()) item->SetUp(value);
}

}  // namespace nf
