#pragma once
#include <memory>
#include <vector>

#include "data/CollectionData.h"
#include "data/GemCounter.h"
#include "data/SawMaterialData.h"
#include "data/SawMaterialType.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/template/Template.h"
#include "engine/ui/Sprite.h"

namespace nf {

class Transform;

// The assets that belong to content rows: character icons, colours and models, collection models and
// the saw material sets; and the gem fly-in of gem rewards. Look-ups out of range log and fall back.
// One instance lives across screen changes; later copies destroy themselves.
//
// Template fields: "characterSprites" (sprite paths, character id k at index k - 1),
// "characterColors", "characterModels" (authored model paths; GetCharacterModel loads by id instead),
// "sawMaterialData" (SawMaterialData records in SawMaterialType order), "m_GemItemPrefab" (the flying
// gem icon's template).
class ReferenceManager : public Behaviour {
    NF_COMPONENT(ReferenceManager)
public:
    static constexpr const char* CHARACTER_MODEL_PATH = "Characters/Character ";
    static constexpr const char* MAIN_COLLECTION_FOLDER = "Collection";
    static constexpr const char* DAILY_COLLECTION_FOLDER = "DailyCollection";

    static inline Ref<ReferenceManager> instance;

    std::vector<std::shared_ptr<Sprite>> characterSprites;
    std::vector<Color> characterColors;
    std::vector<AssetPath> characterModels;
    std::vector<std::shared_ptr<SawMaterialData>> sawMaterialData;

    void Fields(FieldVisitor& v) override;
    // Loads the sprites and the saw materials the template names.
    void OnLoaded() override;
    void Awake() override;

    // Character id k is at index k - 1; an index outside the list logs it and index 0 is used.
    std::shared_ptr<Sprite> GetCharacterSprite(int id) const;
    Color GetCharacterColor(int id) const;
    std::shared_ptr<Sprite> GetCurrentCharacterSprite() const;
    Color GetCurrentCharacterColor() const;
    // "Characters/Character {id}"; null (logged) when there is none.
    std::shared_ptr<const Template> GetCharacterModel(int id) const;
    // "Collection/Collection {id}" or "DailyCollection/Collection {id}"; null (logged) when there is none.
    static std::shared_ptr<const Template> GetCollectionModel(const CollectionData& data);
    // The set at the enumeration's index; null when the list has no such entry.
    std::shared_ptr<const SawMaterialData> GetSawMaterial(SawMaterialType materialTypes) const;

    // Flies one gem icon, worth amountPerGem, from `parent` into `target`: it bursts to a random integer
    // offset in [-randomPosition, randomPosition) on x and y, then flies to the counter (GemFlight). The
    // gems are credited and saved when it lands, or when it is destroyed before.
    void GemFlyAnimation(Transform* parent, GemCounter* target, int randomPosition, int amountPerGem);

    static void ResetForTests();

private:
    std::vector<AssetPath> m_CharacterSpritePaths;
    AssetPath m_GemItemPrefab;
};

}  // namespace nf
