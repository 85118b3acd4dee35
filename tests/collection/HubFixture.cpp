/*
 * Builds the world the hub tests run in: global services reset, scenes that record being opened,
 * and a generated toy stored as a collection's template resource. A test calls ServeToy first,
 * then ObtainAll if parts should count as won, and then OpenHub, because opening the hub reads
 * both the template and the progress. ClearTexels stands in for finger painting by writing alpha
 * straight into a part's paint texture and having its counter measure at once. Platform, reference
 * and session state is global, so SetUp and TearDown both reset what would leak between tests.
 */
#include "HubFixture.h"

#include <cmath>

#include "collection/Collection.h"
#include "collection/CounterA.h"
#include "collection/TutorialPaint.h"
#include "data/CollectionData.h"
#include "data/Collections.h"
#include "data/ReferenceManager.h"
#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/MeshPrimitives.h"
#include "engine/render/RenderTexture.h"
#include "engine/template/Instantiate.h"
#include "platform/Platform.h"

namespace nf::test {

namespace {

// Resource key that ties the toy's JSON to the sphere SetUp stores; the template finds its mesh
// only through this name.
constexpr const char* kPartMesh = "Tests/HubBall";

std::string ToyJson(int parts, bool withArea) {
    using Json = nlohmann::ordered_json;
    Json raw = Json::array(), slots = Json::array();
    for (int i = 0; i < parts; ++i) {
        // Centres the row on x = 0 with 1.2 between parts: three parts stand at -1.2, 0 and 1.2.
        // The spheres have radius 0.5, so neighbours stay 0.2 apart.
        const float x = (static_cast<float>(i) - static_cast<float>(parts - 1) / 2) * 1.2f;
        Json components = Json::array();
        if (withArea) {
            components.push_back({{"type", "MeshFilter"}, {"fields", {{"mesh", kPartMesh}}}});
            components.push_back({{"type", "MeshRenderer"}});
            components.push_back({{"type", "MeshCollider"}, {"fields", {{"mesh", kPartMesh}}}});
        } else {
            // Without a MeshFilter the counter has no surface to measure, which brings the hub's
            // area sum to 0.
            components.push_back({{"type", "MeshRenderer"}});
        }
        components.push_back({{"type", "PaintableTexture"}});
        // No downsampling, since tests compare the measured ratio with the cleared fraction to
        // within 1e-4.
        components.push_back({{"type", "CounterA"}, {"fields", {{"downsampleSteps", 0}}}});
        raw.push_back({{"name", "Part " + std::to_string(i)},
                       {"transform", {{"position", {x, 1, 0}}}},
                       {"components", components}});
        // Each placeholder takes the same x as its raw part, so index i means the same place in
        // both groups.
        slots.push_back({{"name", "Slot " + std::to_string(i)},
                         {"transform", {{"position", {x, 1, 0}}}},
                         {"components", {{{"type", "MeshFilter"}, {"fields", {{"mesh", kPartMesh}}}},
                                         {{"type", "MeshRenderer"}}}}});
    }
    // The Collection fields refer to the three groups by child name, so a renamed child needs the
    // same change in the fields. Solid starts inactive.
    Json root = {{"name", "Toy"},
                 {"components",
                  {{{"type", "Collection"},
                    {"fields", {{"SolidParts", "Solid"}, {"TransparentParts", "Transparent"}, {"SidaParts", "Sida"}}}}}},
                 {"children",
                  {{{"name", "Solid"},
                    {"active", false},
                    {"components", {{{"type", "MeshFilter"}, {"fields", {{"mesh", kPartMesh}}}}, {{"type", "MeshRenderer"}}}}},
                   {{"name", "Sida"}, {"children", raw}},
                   {{"name", "Transparent"}, {"children", slots}}}}};
    return root.dump();
}

}  // namespace

void HubFixture::SetUp() {
    ShellFixture::SetUp();
    Platform::Reset();
    ReferenceManager::ResetForTests();
    TutorialPaint::isTutorial = true;
    // Installed after the reset, which would otherwise discard it. Platform owns the prompt;
    // reviews only points at it.
    reviews = &Platform::Install(std::make_unique<OfflineReviewPrompt>());
    Resources::Put<Mesh>(kPartMesh, MeshPrimitives::UvSphere(0.5f, 24, 12));
    for (const char* scene : {"Game", "OpenChest", "MysteriousGift", "Popup", "Bonus", "Collection", "CharacterSelect",
                              "Settings"})
        PutRecordingScene(scene);
    // The persistent managers (audio, content lookup and its gem flights) as the game places them.
    ASSERT_NE(Instantiate("Prefabs/Services", nullptr, world()), nullptr);
}

void HubFixture::TearDown() {
    ShellFixture::TearDown();
    ReferenceManager::ResetForTests();
    Platform::Reset();
}

// Stores the toy under a path such as "DailyCollection/Collection 1". A failed parse ends only
// this helper, not the calling test.
void HubFixture::ServeToy(SeriesType series, int id, int parts, bool withArea) {
    const std::string path = std::string(series == SeriesType::Daily ? "DailyCollection" : "Collection") +
                             "/Collection " + std::to_string(id);
    auto parsed = Template::ParseText(ToyJson(parts, withArea), path + ".json");
    ASSERT_TRUE(parsed.ok()) << parsed.error().message;
    Resources::Put<Template>(path, parsed.value());
}

std::shared_ptr<CollectionProgress> HubFixture::ObtainAll(SeriesType series, int id, bool painted) {
    std::shared_ptr<CollectionProgress> progress = User::data().GetSeries(series).GetCollection(id);
    for (int part : Collections::GetData(id, series)->parts_id) progress->AddCollectionPart(part);
    if (painted) progress->SetPaintComplete();
    return progress;
}

// The session's series and collection are set before the load, so the scene finds them when it
// starts. The returned reference is good only while that hub stays open.
ShowCollectionController& HubFixture::OpenHub(SeriesType series, int id, bool isShowFlyAnim) {
    SessionManager::PlayingSeries = series;
    SessionManager::PlayingCollection = id;
    navigator().Load(ShowCollectionController::SHOWCOlLECTION_SCENE_NAME,
                     ShowCollectionSceneData{isShowFlyAnim, User::data().GetSeries(series).GetCollection(id)});
    Settle();
    EXPECT_NE(ShowCollectionController::instance.Get(), nullptr) << ::testing::PrintToString(ErrorsLogged());
    return *ShowCollectionController::instance.Get();
}

ShowCollectionController& HubFixture::OpenHubReady(SeriesType series, int id) {
    ShowCollectionController& opened = OpenHub(series, id, false);
    Seconds(0.6f);
    return opened;
}

void HubFixture::ClearTexels(int partIndex, double fraction) {
    CounterA* counter = hub().part.at(static_cast<std::size_t>(partIndex)).Get();
    ASSERT_NE(counter, nullptr);
    PaintableTexture* texture = counter->GetComponent<PaintableTexture>();
    // The texture has to be activated before current() has pixels to hand out.
    ASSERT_TRUE(texture && texture->Activate());
    counter->paintableTexture.Reset(texture);
    RenderTexture& pixels = *texture->current();
    std::vector<Color32>& texels = pixels.pixelData();
    // Rounds to whole texels: 0.593 of 1000 texels clears the first 593. A fraction of 1 clears
    // them all.
    const auto cleared = static_cast<std::size_t>(std::lround(fraction * static_cast<double>(texels.size())));
    for (std::size_t i = 0; i < texels.size(); ++i) texels[i].a = i < cleared ? 0 : 255;
    // The direct pixel write is announced before the counter measures, so the measurement sees the
    // new alpha.
    pixels.MarkChanged();
    counter->Calculate();
}

}  // namespace nf::test
