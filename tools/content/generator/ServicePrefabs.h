#pragma once
#include <vector>

#include "tools/content/generator/CharacterBuilder.h"

namespace nf::content {

class ContentWriter;

// Templates of the content look-up object and the flying gem: Prefabs/ReferenceManager (character
// icons, colours and models, the three saw material sets, the gem icon) and Prefabs/GemItem.
class ServicePrefabs {
public:
    // Decal colours of the saw material sets, in SawMaterialType order.
    static Color SawColour(int kind);
    static void Write(ContentWriter& out, const std::vector<CharacterBuilder::Character>& characters);
};

}  // namespace nf::content
