/*
 * Turns character ids, collection rows and saw material types into sprites, colours, models and
 * material sets, and starts the gem fly-in. Fields exchanges paths with the template, OnLoaded
 * loads the sprites and saw materials behind those paths, and the look-ups then read the resulting
 * lists. Character and collection models are instead loaded at each call from a path built with
 * the id. Sprite and colour look-ups share one fallback to the first entry, while a missing model
 * or material set comes back null.
 */
#include "data/ReferenceManager.h"

#include <string>

#include "data/FunctionHelper.h"
#include "data/GemFlight.h"
#include "data/User.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Singleton.h"
#include "engine/template/Instantiate.h"

namespace nf {

NF_REGISTER_COMPONENT(ReferenceManager)

namespace {

void AssetList(FieldVisitor& v, const char* name, std::vector<AssetPath>& list, const char* kind) {
    std::size_t size = list.size();
    v.List(name, size, [&](std::size_t n) { list.resize(n); },
           [&](FieldVisitor& e, std::size_t i) { e.Field("", list[i], kind); });
}

// The element of character id `id` (index id - 1), or of index 0 with `missing` logged.
template <class T>
T ByCharacterId(const std::vector<T>& list, int id, const char* missing) {
    // The logged number is this index, not the id: with five entries, id 6 gives index 5, logs 5
    // and uses entry 0.
    int index = id - 1;
    if (index < 0 || index >= static_cast<int>(list.size())) {
        Log::Error("{}{}", missing, index);
        index = 0;
    }
    // An empty list has no entry 0 to fall back to, so the result is a null sprite or a default
    // colour.
    return list.empty() ? T{} : list[static_cast<std::size_t>(index)];
}

std::shared_ptr<const Template> LoadTemplate(const std::string& path) { return Resources::Load<Template>(path); }

}  // namespace

void ReferenceManager::Fields(FieldVisitor& v) {
    // Loaded sprites replace the stored paths, so a write names the sprites in use. With none
    // loaded the paths stay as they are. A null sprite becomes an empty path to keep its slot.
    if (!characterSprites.empty()) {
        m_CharacterSpritePaths.clear();
        for (const auto& sprite : characterSprites)
            m_CharacterSpritePaths.push_back({sprite ? sprite->resourcePath : ""});
    }
    AssetList(v, "characterSprites", m_CharacterSpritePaths, "Sprite");
    v.Field("characterColors", characterColors);
    AssetList(v, "characterModels", characterModels, "Template");
    std::size_t sets = sawMaterialData.size();
    v.List("sawMaterialData", sets,
           [&](std::size_t n) {
               // New slots are null pointers after the resize; they need an object because the
               // element callback dereferences them.
               sawMaterialData.resize(n);
               for (auto& set : sawMaterialData)
                   if (!set) set = std::make_shared<SawMaterialData>();
           },
           [&](FieldVisitor& e, std::size_t i) { e.Field("", *sawMaterialData[i]); });
    v.Field("m_GemItemPrefab", m_GemItemPrefab, "Template");
}

void ReferenceManager::OnLoaded() {
    characterSprites.clear();
    // An empty path still adds a null entry, since skipping it would shift every later character
    // to the wrong index.
    for (const AssetPath& path : m_CharacterSpritePaths)
        characterSprites.push_back(path.empty() ? nullptr : Resources::Load<Sprite>(path.path));
    for (const auto& set : sawMaterialData) set->LoadMaterials();
}

void ReferenceManager::Awake() { ClaimPersistentInstance(instance, *this); }

std::shared_ptr<Sprite> ReferenceManager::GetCharacterSprite(int id) const {
    return ByCharacterId(characterSprites, id, "Character sprite id not exist ");
}

Color ReferenceManager::GetCharacterColor(int id) const {
    return ByCharacterId(characterColors, id, "Character color id not exist ");
}

std::shared_ptr<Sprite> ReferenceManager::GetCurrentCharacterSprite() const {
    return GetCharacterSprite(User::data().GetCurrentCharacter()->id);
}

Color ReferenceManager::GetCurrentCharacterColor() const {
    return GetCharacterColor(User::data().GetCurrentCharacter()->id);
}

std::shared_ptr<const Template> ReferenceManager::GetCharacterModel(int id) const {
    auto model = LoadTemplate(CHARACTER_MODEL_PATH + std::to_string(id));
    if (!model) Log::Error("Character model not exist {}", id);
    return model;
}

std::shared_ptr<const Template> ReferenceManager::GetCollectionModel(const CollectionData& data) {
    // Any series other than Daily, Unset included, uses the main folder.
    const char* folder = data.series_type == SeriesType::Daily ? DAILY_COLLECTION_FOLDER : MAIN_COLLECTION_FOLDER;
    auto model = LoadTemplate(std::string(folder) + "/Collection " + std::to_string(data.id));
    if (!model) Log::Error("collection not exist {}", data.id);
    return model;
}

std::shared_ptr<const SawMaterialData> ReferenceManager::GetSawMaterial(SawMaterialType materialTypes) const {
    // A negative value turns into a huge unsigned index, so the one upper bound check covers both
    // ends.
    const auto index = static_cast<std::size_t>(materialTypes);
    return index < sawMaterialData.size() ? sawMaterialData[index] : nullptr;
}

void ReferenceManager::GemFlyAnimation(Transform* parent, GemCounter* target, int randomPosition, int amountPerGem) {
    std::shared_ptr<Template> prefab =
        m_GemItemPrefab.empty() ? nullptr : Resources::Load<Template>(m_GemItemPrefab.path);
    GameObject* icon = prefab ? Instantiate(*prefab, parent, world()) : nullptr;
    if (!icon) {
        Log::Error("Gem icon template \"{}\" cannot be placed; {} gems are credited without flying",
                   m_GemItemPrefab.path, amountPerGem);
        // Without an icon nothing would land to pay the gems, so they are credited here; the
        // return keeps Launch from being reached as well.
        GemFlight::Credit(amountPerGem, target);
        return;
    }
    // Separate statements fix the order of the draws, x before y; as constructor arguments their
    // order would be unspecified. A randomPosition of 100 gives -100 to 99.
    const int a = Random::Range(-randomPosition, randomPosition);
    const int b = Random::Range(-randomPosition, randomPosition);
    const Vector3 burstOffset(static_cast<float>(a), static_cast<float>(b), 0);
    icon->AddComponent<GemFlight>()->Launch(target, burstOffset, amountPerGem);
}

void ReferenceManager::ResetForTests() { instance.Reset(); }

}  // namespace nf
