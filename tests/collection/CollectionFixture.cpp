/*
 * Builds what the collection tests run on: an engine host with the services prefab, a toy
 * described as JSON, the player's progress on it and a model host to show it. ServeToy registers
 * the toy's template and finale under fixed resource paths and returns the matching data row;
 * Obtain then records parts in the user data. MakeHost wires a ShowCollectionModel to plain
 * objects in the same world. The sound and log readers let a test see what happened since a known
 * point.
 */
#include "CollectionFixture.h"

#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "collection/ShowCollectionModel.h"
#include "data/CollectionData.h"
#include "data/CollectionProgress.h"
#include "data/SeriesProgress.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"
#include "engine/core/Transform.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "ui/AutoRotate.h"

namespace nf::test {

namespace {

using Json = nlohmann::json;

Json PartNode(const std::string& name, const Vector3& at) {
    return {{"name", name},
            {"transform", {{"position", {at.x, at.y, at.z}}}},
            {"components",
             {{{"type", "MeshFilter"}, {"fields", {{"mesh", "Meshes/Characters/Ring"}}}},
              {{"type", "MeshRenderer"}, {"fields", {{"materials", {CollectionTest::kTemplateMaterial}}}}}}}};
}

// Children are numbered from 0 and stand one unit apart along x at height 1. Starting from
// Json::array() matters for a count of 0, which has to give an empty array and not null.
Json Group(const std::string& name, const std::string& prefix, int count, bool active = true) {
    Json children = Json::array();
    for (int i = 0; i < count; ++i) children.push_back(PartNode(prefix + std::to_string(i), {static_cast<float>(i), 1, 0}));
    return {{"name", name}, {"active", active}, {"children", children}};
}

// The isAnim trigger leads from Idle to the one-second Finale, which falls back to Idle at its
// end, so the finale can be triggered again. A failed ASSERT leaves this function but not
// ServeToy, which carries on.
void ServeFinale() {
    std::string error;
    auto clip = AnimationClip::ParseText(
        R"({ "length": 1, "events": [ { "time": 0.5, "function": "PlayEffect", "int": 0 },
                                      { "time": 1, "function": "OnAnimationEnd" } ] })",
        "Tests/ToyFinale.json", error);
    ASSERT_TRUE(clip) << error;
    Resources::Put<AnimationClip>("Tests/ToyFinale", clip);
    auto controller = AnimatorController::ParseText(R"({
      "parameters": [ { "name": "isAnim", "type": "Trigger" } ],
      "states": [
        { "name": "Idle", "transitions": [ { "to": "Finale", "conditions": [ { "parameter": "isAnim", "mode": "If" } ] } ] },
        { "name": "Finale", "clip": "Tests/ToyFinale",
          "transitions": [ { "to": "Idle", "exitTime": 1 } ] } ] })",
                                                    "Tests/ToyFinaleController.json", error);
    ASSERT_TRUE(controller) << error;
    Resources::Put<AnimatorController>("Tests/ToyFinaleController", controller);
}

}  // namespace

void CollectionTest::SetUp() {
    // Silences the console; Logged reads the lines back from the log itself.
    Log::SetConsole(false);
    EngineHostSettings settings;
    settings.contentDir = NF_CONTENT_DIR;
    // A fixed seed keeps random choices the same from run to run.
    settings.seed = 7;
    settings.screenWidth = 1080;
    settings.screenHeight = 1920;
    m_Host = std::make_unique<EngineHost>(std::move(settings));
    ASSERT_TRUE(Instantiate("Prefabs/Services", nullptr, world()));
    // Taken after the services are placed, so their start-up messages do not show up in Logged.
    m_LogMark = Log::NextIndex();
}

void CollectionTest::TearDown() {
    // The host goes first, so the world's objects are gone before the template and the
    // process-wide state they may use.
    m_Host.reset();
    Resources::Unload<Template>(kToyPath);
    ResetProcessState();
}

void CollectionTest::Frames(int count) {
    for (int i = 0; i < count; ++i) m_Host->Frame();
}

// Assumes 60 frames per second, so 0.5 s is 30 frames. Rounding keeps a product just below a whole
// number from losing a frame.
void CollectionTest::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

std::shared_ptr<const CollectionData> CollectionTest::ServeToy(int parts, int rawChildren, bool solidActive) {
    ServeFinale();
    // Brace depth decides the JSON type: a list of string-keyed pairs becomes an object, so a
    // single component needs one more pair of braces to stay an array.
    Json toy = {{"name", "Toy"},
                {"components",
                 {{{"type", "Collection"},
                   {"fields",
                    {{"SolidParts", "SolidParts"},
                     {"TransparentParts", "TransparentParts"},
                     {"SidaParts", "SidaParts"},
                     {"m_Animator", ""},
                     {"effects", {"Sparkle"}},
                     {"audioClips", {"Sounds/Sfx/ting"}}}}},
                  {{"type", "Animator"}, {"fields", {{"controller", "Tests/ToyFinaleController"}}}}}},
                {"children",
                 {Group("SolidParts", "Solid ", parts, solidActive), Group("SidaParts", "Raw ", rawChildren < 0 ? parts : rawChildren),
                  Group("TransparentParts", "Slot ", parts),
                  {{"name", "Sparkle"}, {"components", {{{"type", "ParticleSystem"}, {"fields", {{"playOnAwake", false}}}}}}}}}};
    auto parsed = Template::Parse(toy, std::string(kToyPath) + ".json");
    // EXPECT, because ASSERT cannot return from a function with a result. The streamed error is
    // evaluated on failure alone, when there is one to read.
    EXPECT_TRUE(parsed.ok()) << parsed.error().message;
    if (parsed.ok()) Resources::Put<Template>(kToyPath, parsed.value());
    auto data = std::make_shared<CollectionData>(kToyId);
    data->name = "Test Toy";
    data->parts_count = parts;
    // Part ids count from 1 while the child names count from 0: three parts have ids 1, 2, 3 and
    // children "Solid 0" to "Solid 2".
    for (int id = 1; id <= parts; ++id) data->parts_id.push_back(id);
    data->series_type = SeriesType::Main;
    data->material_id = SawMaterialType::metal;
    return data;
}

// The count is not checked against the toy's parts, and a later call with a larger count adds the
// earlier ids again.
void CollectionTest::Obtain(int count) {
    std::shared_ptr<CollectionProgress> progress = User::data().GetSeries(SeriesType::Main).GetCollection(kToyId);
    for (int id = 1; id <= count; ++id) progress->AddCollectionPart(id);
}

ShowCollectionModel* CollectionTest::MakeHost() {
    GameObject* root = world().CreateGameObject("Model");
    GameObject* anchor = world().CreateGameObject("Turntable", &root->transform());
    anchor->transform().SetLocalPosition({0, -1, 2});
    auto* turntable = anchor->AddComponent<AutoRotate>();
    turntable->rotateSpeed = 2;
    // Starts the object inactive, so that finding it active later means something switched it on.
    auto hidden = [&](const char* name) {
        GameObject* go = world().CreateGameObject(name, &root->transform());
        go->SetActive(false);
        return go;
    };
    // The references are filled after AddComponent but before any frame runs, so code that runs on
    // adding the component sees them empty.
    auto* host = root->AddComponent<ShowCollectionModel>();
    host->placeAnchor.Reset(&anchor->transform());
    host->m_AutoRotate.Reset(turntable);
    host->effectOnPartFly.Reset(hidden("PartLanding"));
    host->confettiEffect.Reset(hidden("Confetti"));
    host->lightEffect.Reset(hidden("Light"));
    host->TapReplay.Reset(hidden("TapReplay"));
    return host;
}

std::vector<std::string> CollectionTest::Sounds() {
    std::vector<std::string> sounds;
    for (const AudioPlayRecord& play : m_Host->audio().TakePlays()) {
        std::ostringstream text;
        // Default stream formatting drops trailing zeros: a clip "ting" at volume 1.0f reads
        // "ting@1".
        text << play.clip << "@" << play.volume;
        sounds.push_back(text.str());
    }
    return sounds;
}

// Matches the level exactly and leaves the mark in place, so a second call returns the earlier
// lines again.
std::vector<std::string> CollectionTest::Logged(LogLevel level) const {
    std::vector<std::string> texts;
    for (const LogLine& line : Log::LinesSince(m_LogMark))
        if (line.level == level) texts.push_back(line.text);
    return texts;
}

}  // namespace nf::test
