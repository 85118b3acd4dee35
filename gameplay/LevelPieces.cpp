/*
 * Finds what a level needs and places it. Find only looks things up and leaves a piece null when
 * it is absent, so a caller can test complete() and use Report() for the error text before placing
 * anything. PlaceStage and PlaceCharacter then instantiate the templates and return the component
 * the level works with.
 */
#include "gameplay/LevelPieces.h"

#include "data/CollectionProgress.h"
#include "data/ReferenceManager.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "gameplay/CharacterScript.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"

namespace nf {

std::string LevelPieces::StagePath(SeriesType series, int collectionId, int partId) {
    return "Series_" + std::string(SeriesTypeName(series)) + "/Collection_" + std::to_string(collectionId) +
           "/Stage " + std::to_string(partId);
}

LevelPieces LevelPieces::Find(const CollectionProgress& progress) {
    LevelPieces pieces;
    // Parts are numbered from 1 and played in order: with two parts obtained, the path ends in
    // "Stage 3". The result changes as soon as another part is recorded.
    pieces.stagePath = StagePath(progress.series_type, progress.collection_id, progress.GetObtainedPartCount() + 1);
    pieces.stagePrefab = Resources::Load<Template>(pieces.stagePath);
    // A stale or edited id falls back to the starting character (logged) rather than a level without a laser.
    pieces.characterId = User::data().GetCurrentCharacter()->id;
    // If either live instance is absent, its piece stays null and complete() is false.
    if (ReferenceManager* references = ReferenceManager::instance.Get())
        pieces.characterModel = references->GetCharacterModel(pieces.characterId);
    if (PlayerController* player = PlayerController::instance.Get()) pieces.characterParent = player->RayObject.Get();
    return pieces;
}

// A missing piece shows as empty text after its label, while the path and the character id are
// printed regardless, so the message tells what was searched for.
std::string LevelPieces::Report() const {
    return "stagePrefab " + (stagePrefab ? stagePrefab->path() : std::string()) + ", path: " + stagePath +
           ". characterModel " + (characterModel ? characterModel->path() : std::string()) +
           ", current_character_id: " + std::to_string(characterId) + ". characterParent " +
           (characterParent ? characterParent->name : std::string()) + ".";
}

Stage* LevelPieces::PlaceStage(const Template& stagePrefab, World& world) {
    GameObject* placed = Instantiate(stagePrefab, nullptr, world);
    return placed ? placed->GetComponent<Stage>() : nullptr;
}

CharacterScript* LevelPieces::PlaceCharacter(const Template& characterModel, GameObject& characterParent,
                                             World& world) {
    // The head's transform becomes the parent, so the model follows the laser head.
    GameObject* placed = Instantiate(characterModel, &characterParent.transform(), world);
    CharacterScript* character = placed ? placed->GetComponent<CharacterScript>() : nullptr;
    if (character) character->ToggleAnimator(true);
    return character;
}

}  // namespace nf
