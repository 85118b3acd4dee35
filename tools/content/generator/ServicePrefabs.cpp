/*
 * Turns the character list and the fixed saw table into two JSON templates: the flying gem's
 * image, and a look-up object holding character and saw data in arrays. The look-up object names
 * the gem by the same path constant that the gem is written under, there without the ".json"
 * ending. Nothing is kept between calls.
 */
#include "tools/content/generator/ServicePrefabs.h"

#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/UiNode.h"

namespace nf::content {

// The kind indexes the table without a range check, so it must be 0, 1 or 2.
Color ServicePrefabs::SawColour(int kind) {
    constexpr Color colours[3] = {{0.93f, 0.35f, 0.18f, 1}, {0.16f, 0.45f, 0.95f, 1}, {0.78f, 0.2f, 0.55f, 1}};
    return colours[kind];
}

void ServicePrefabs::Write(ContentWriter& out, const std::vector<CharacterBuilder::Character>& characters) {
    NodeBuilder gem = UiNode::Make("GemItem", UiNode::At({0.5f, 0.5f}, {0, 0}, {84, 84}));
    gem.Component("Image", UiNode::ImageFields(ContentPaths::kGemSprite, Color::White(), false, false));
    out.Template(std::string(ContentPaths::kGemItemPrefab) + ".json", gem.json());

    // Parallel arrays: entry i of each comes from characters[i], so the three pushes must stay
    // together.
    TemplateJson sprites = TemplateJson::array(), colours = TemplateJson::array(), models = TemplateJson::array();
    for (const CharacterBuilder::Character& ch : characters) {
        sprites.push_back(ContentPaths::CharacterIcon(ch.id));
        colours.push_back(JsonNumbers::Rgba(CharacterBuilder::ColourOf(ch.id)));
        models.push_back(ContentPaths::CharacterModel(ch.id));
    }
    // The position in this array is the saw kind, so entry 1 pairs the blue decal colour with
    // SawFinished(1), SawRaw(1) and SawFade(1).
    TemplateJson saws = TemplateJson::array();
    for (int kind = 0; kind < 3; ++kind)
        saws.push_back({{"sawColor", JsonNumbers::Rgba(SawColour(kind))},
                        {"vipMaterial", ContentPaths::SawFinished(kind)},
                        {"rawMaterial", ContentPaths::SawRaw(kind)},
                        {"fadeMaterial", ContentPaths::SawFade(kind)}});
    NodeBuilder references("ReferenceManager");
    references.Component("ReferenceManager", {{"characterSprites", sprites},
                                              {"characterColors", colours},
                                              {"characterModels", models},
                                              {"sawMaterialData", saws},
                                              {"m_GemItemPrefab", ContentPaths::kGemItemPrefab}});
    out.Template("Prefabs/ReferenceManager.json", references.json());
}

}  // namespace nf::content
