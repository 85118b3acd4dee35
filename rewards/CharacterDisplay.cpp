/*
 * Instantiates a character's model under an anchor, gives the whole model the anchor's layer, then
 * lets the model's own script set its pose and supply the spin speed.
 */
#include "rewards/CharacterDisplay.h"

#include "data/ReferenceManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/template/Instantiate.h"
#include "gameplay/CharacterScript.h"
#include "ui/AutoRotate.h"

namespace nf {

namespace {

// Recurses through the children, because setting the layer on the root alone would leave nested
// objects on the layer they were created with.
void SetLayer(GameObject& object, int layer) {
    object.layer = layer;
    for (Transform* child : object.transform().children()) SetLayer(child->gameObject(), layer);
}

}  // namespace

GameObject* CharacterDisplay::Show(int characterId, Transform& anchor, AutoRotate* spinner) {
    const ReferenceManager* references = ReferenceManager::instance.Get();
    const auto model = references ? references->GetCharacterModel(characterId) : nullptr;
    GameObject* placed = model ? Instantiate(*model, &anchor, anchor.world()) : nullptr;
    if (!placed) return nullptr;
    SetLayer(*placed, anchor.gameObject().layer);
    // A model without this script is still shown, but it gets no pose adjustment and the spinner
    // keeps its previous speed.
    if (auto* character = placed->GetComponent<CharacterScript>()) {
        character->TransformToAnchor();
        if (spinner) spinner->rotateSpeed = character->m_DisplayRotateSpeed;
    }
    return placed;
}

}  // namespace nf
