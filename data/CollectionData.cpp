/*
 * Resolves what a collection row only refers to: its saw materials through the reference manager,
 * and its display name as a catalogue key.
 */
#include "data/CollectionData.h"

#include <string>

#include "data/FunctionHelper.h"
#include "data/ReferenceManager.h"
#include "data/SawMaterialData.h"
#include "engine/core/Log.h"

namespace nf {

std::shared_ptr<const SawMaterialData> CollectionData::GetSawMaterialData() const {
    if (!ReferenceManager::instance) {
        Log::Error("No reference manager for the saw material of collection {}", id);
        return nullptr;
    }
    return FunctionHelper::GetIndexOrHighest(ReferenceManager::instance->sawMaterialData,
                                             static_cast<int>(material_id), true, std::shared_ptr<SawMaterialData>());
}

LocalText CollectionData::NameText() const {
    // Ids repeat between the series, so the prefix separates them: id 3 gives "toy.daily.3" for
    // Daily and "toy.main.3" otherwise.
    return {std::string(series_type == SeriesType::Daily ? "toy.daily." : "toy.main.") + std::to_string(id)};
}

}  // namespace nf
