/*
 * Gives the builders that write an asset and the templates that refer to it one shared spelling of
 * its path, so that a rename here reaches both sides. Fixed assets are constants; those that exist
 * once per saw material or character are built from an index or id. Textures, sprites and the font
 * carry their file extension, whereas materials, meshes, prefabs and animations do not, and
 * whoever writes one of those adds \".json\".
 */
#pragma once
#include <string>

namespace nf::content {

// Resource paths of the generated assets that several files refer to.
struct ContentPaths {
    // Saw material sets, in SawMaterialType order (wood, metal, gold).
    static constexpr const char* kSawKinds[3] = {"Wood", "Metal", "Gold"};
    // `kind` indexes kSawKinds without a check, so it must be 0, 1 or 2. SawRaw(1) gives
    // \"Materials/Saw/MetalRaw\"; the finished and fade variants differ in the ending.
    static std::string SawRaw(int kind) { return std::string("Materials/Saw/") + kSawKinds[kind] + "Raw"; }
    static std::string SawFinished(int kind) { return std::string("Materials/Saw/") + kSawKinds[kind] + "Finished"; }
    static std::string SawFade(int kind) { return std::string("Materials/Saw/") + kSawKinds[kind] + "Fade"; }
    // Unlike the materials above, this path includes the extension: SawTexture(0) is
    // \"Textures/Saw/Wood.png\".
    static std::string SawTexture(int kind) { return std::string("Textures/Saw/") + kSawKinds[kind] + ".png"; }
    // The grain painted wood keeps: grey, so a part shows its paint's own colour.
    static constexpr const char* kPaintedWoodTexture = "Textures/Saw/WoodPainted.png";

    // Stage pieces.
    static constexpr const char* kWaypointPrefab = "Prefabs/Waypoint";
    static constexpr const char* kStageKeyPrefab = "Prefabs/StageKey";
    static constexpr const char* kBoardMesh = "Meshes/Stage/Board";
    static constexpr const char* kBoardEdgeMesh = "Meshes/Stage/BoardEdge";
    static constexpr const char* kWaypointMesh = "Meshes/Stage/Waypoint";
    static constexpr const char* kKeyMesh = "Meshes/Stage/Key";
    static constexpr const char* kWaypointMaterial = "Materials/Stage/Waypoint";
    static constexpr const char* kWaypointDoneMaterial = "Materials/Stage/WaypointDone";
    static constexpr const char* kCutGuideMaterial = "Materials/Stage/CutGuide";
    static constexpr const char* kKeyMaterial = "Materials/Stage/Key";
    static constexpr const char* kKeySpin = "Prefabs/Animations/KeySpin";
    // The scan line that sweeps across a cut shape as it lifts off at the win.
    static constexpr const char* kScanSweep = "Prefabs/Animations/ScanSweep";
    static constexpr const char* kScanLineMaterial = "Materials/Stage/ScanLine";

    // Game screen.
    static constexpr const char* kBackgroundMesh = "Meshes/Game/Background";
    static constexpr const char* kBackgroundMaterial = "Materials/Game/Background";
    static constexpr const char* kShadowMesh = "Meshes/Game/Shadow";
    static constexpr const char* kShadowMaterial = "Materials/Game/Shadow";
    static constexpr const char* kSparkMaterial = "Materials/Fx/Spark";
    // The constant and the path differ in name: the win explosion's main burst uses this confetti
    // material, its sparkle the spark material above.
    static constexpr const char* kExplosionMaterial = "Materials/Fx/Confetti";
    static constexpr const char* kBeamMaterial = "Materials/Fx/Beam";
    static constexpr const char* kKeyIconPrefab = "Prefabs/KeyIcon";
    static constexpr const char* kGemItemPrefab = "Prefabs/GemItem";
    // Moves the tutorial hand; its clip starts at the hand's rest point, so the two have to be
    // changed together.
    static constexpr const char* kHandBob = "Prefabs/Animations/HandBob";

    // UI sprites.
    static constexpr const char* kPanelSprite = "Textures/UI/Panel.json";
    // The panel and the pill are named by a JSON sprite document, the other UI sprites directly by
    // their image.
    static constexpr const char* kPillSprite = "Textures/UI/Pill.json";
    static constexpr const char* kCircleSprite = "Textures/UI/Circle.png";
    static constexpr const char* kKeySprite = "Textures/UI/Key.png";
    static constexpr const char* kGearSprite = "Textures/UI/Gear.png";
    static constexpr const char* kHandSprite = "Textures/UI/Hand.png";
    static constexpr const char* kToggleOffSprite = "Textures/UI/ToggleOff.png";
    static constexpr const char* kToggleOnSprite = "Textures/UI/ToggleOn.png";
    static constexpr const char* kGemSprite = "Textures/UI/Gem.png";
    static constexpr const char* kVideoSprite = "Textures/UI/Video.png";
    static constexpr const char* kBackSprite = "Textures/UI/Browser/Back.png";
    static constexpr const char* kLockSprite = "Textures/UI/Browser/Lock.png";
    // The id follows a space: CharacterIcon(3) is \"Textures/UI/Characters/Character 3.png\".
    static std::string CharacterIcon(int id) { return "Textures/UI/Characters/Character " + std::to_string(id) + ".png"; }

    // Characters.
    static std::string CharacterModel(int id) { return "Characters/Character " + std::to_string(id); }
    static constexpr const char* kEmitterController = "Characters/Animations/Emitter";
    static constexpr const char* kEmitterSpin = "Characters/Animations/EmitterSpin";

    static constexpr const char* kFont = "Fonts/DejaVuSans-Bold.ttf";
};

}  // namespace nf::content
