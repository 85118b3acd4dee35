/*
 * Lays out one card per character around a circle. Setup creates the cards under this transform,
 * turns each by an equal share of the circle, and hands it its character data. The cards stay
 * reachable by id in m_CircularItems.
 */
#include "rewards/CircularUI.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/template/Instantiate.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "rewards/CircularItem.h"

namespace nf {

NF_REGISTER_COMPONENT(CircularUI)

void CircularUI::Fields(FieldVisitor& v) {
    v.Field("m_SpawnNumber", m_SpawnNumber);
    v.Field("m_ToggleGroup", m_ToggleGroup);
    v.Field("m_CircularItemPrefab", m_CircularItemPrefab, "Template");
}

void CircularUI::Setup(const CharacterDictionary& characters) {
    // The zero case avoids dividing by an empty table's size.
    const float step = characters.size() > 0 ? 360.0f / static_cast<float>(characters.size()) : 0;
    int k = 0;
    for (const auto& [id, data] : characters) {
        GameObject* placed = m_CircularItemPrefab.empty() ? nullptr : Instantiate(m_CircularItemPrefab.path, &transform(), world());
        CircularItem* item = placed ? placed->GetComponent<CircularItem>() : nullptr;
        if (!item) {
            Log::Error("CircularUI: cannot place the card {}", m_CircularItemPrefab.path);
            // Gives up on the whole ring, since the same template would serve the remaining cards
            // too; those already placed stay.
            return;
        }
        m_CircularItems.Add(id, Ref<CircularItem>(item));
        // With 8 characters the step is 45 degrees, so the third card (k = 2) sits at 90.
        placed->transform().SetLocalRotation(QuaternionFromEuler(Vector3(0, 0, step * static_cast<float>(k++))));
        if (item->m_Toggle) item->m_Toggle->SetGroup(m_ToggleGroup.Get());
        item->SetUp(data);
    }
}

}  // namespace nf
