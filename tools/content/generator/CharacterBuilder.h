#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace nf::content {

class ContentWriter;

// The laser characters: for every character of Data/Character.json a model template
// (Characters/Character {id}) with its emitter body, beam, hit sparks, an animator that runs while the
// laser fires and a showcase anchor; their icon sprites; and the shared meshes, materials and animation.
class CharacterBuilder {
public:
    struct Character {
        int id = 0;
        std::string name;
        bool special = false;
    };
    // The colour of character id (1-based), also handed to the reference manager.
    static Color ColourOf(int id);
    static void Write(ContentWriter& out, const std::vector<Character>& characters);
};

}  // namespace nf::content
