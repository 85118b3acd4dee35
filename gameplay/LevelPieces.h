#pragma once
#include <memory>
#include <string>

#include "data/SeriesType.h"

namespace nf {

class CharacterScript;
class CollectionProgress;
class GameObject;
class Stage;
class Template;
class World;

// What the level set-up places, looked up before anything changes: the stage template of the
// collection's next part, the player's laser character model and the laser head it goes on.
struct LevelPieces {
    std::string stagePath;
    std::shared_ptr<Template> stagePrefab;
    int characterId = 0;
    std::shared_ptr<const Template> characterModel;
    GameObject* characterParent = nullptr;

    // The pieces for the next part of `progress`: "Series_{series}/Collection_{id}/Stage {part}", the
    // current character (a stale id falls back to the starting one) and the laser controller's head.
    static LevelPieces Find(const CollectionProgress& progress);
    // "Series_{series}/Collection_{id}/Stage {part}".
    static std::string StagePath(SeriesType series, int collectionId, int partId);

    bool complete() const { return stagePrefab && characterModel && characterParent; }
    // The "{stage}. {model}. {parent}." report of what is missing.
    std::string Report() const;

    // The stage placed in `world`; null when the template places nothing with a Stage.
    static Stage* PlaceStage(const Template& stagePrefab, World& world);
    // The character model placed under the laser head, its animator on; null when it has no CharacterScript.
    static CharacterScript* PlaceCharacter(const Template& characterModel, GameObject& characterParent, World& world);
};

}  // namespace nf
