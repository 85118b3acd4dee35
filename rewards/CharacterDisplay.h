#pragma once
#include "engine/core/Ref.h"

namespace nf {

class AutoRotate;
class CharacterScript;
class GameObject;
class Transform;

// Shows a character's 3D model on a reward screen: placed under `anchor` on the anchor's layer (the
// screens draw it with their user-interface camera), posed at the model's display anchor, and spun by
// `spinner` at the model's display speed. Null (logged by the content lookup) when there is no model.
class CharacterDisplay {
public:
    static GameObject* Show(int characterId, Transform& anchor, AutoRotate* spinner);
};

}  // namespace nf
