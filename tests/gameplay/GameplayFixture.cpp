/*
 * Builds a small level for gameplay tests and steps it frame by frame. A TestStage turns its
 * points and edges into template text, which goes through the same parser as the templates read
 * from disk and is then either placed straight into the world or served under a resource path.
 * SetUp creates the engine host that the world, input and frame helpers use, so it has to run
 * before them. MakeLevel comes before WaypointObject and HeadPosition, which read the objects it
 * creates.
 */
#include "GameplayFixture.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "audio/AudioManager.h"
#include "data/ContentTables.h"
#include "data/Const.h"
#include "data/ReferenceManager.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"
#include "engine/template/Instantiate.h"
#include "gameplay/CameraScript.h"
#include "gameplay/GameController.h"
#include "gameplay/PlayerController.h"
#include "gameplay/Stage.h"
#include "gameplay/Tutorial.h"
#include "gameplay/TutorialAuto.h"
#include "platform/Platform.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"

namespace nf::test {

namespace {

// "P3", "E0": object names of waypoints and edges.
std::string Numbered(const char* prefix, std::size_t index) {
    std::string name(prefix);
    name += std::to_string(index);
    return name;
}

// Path from the stage root, so index 2 gives WayPoint/P2. The index is not checked against the
// points: a negative one wraps to a huge unsigned number and names a waypoint that Json never
// writes.
std::string PointPath(int index) { return "WayPoint/" + Numbered("P", static_cast<std::size_t>(index)); }

// The inner pair becomes an object with one key, and x, y and z become its array.
nlohmann::ordered_json Position(float x, float y, float z) { return {{"position", {x, y, z}}}; }

}  // namespace

// References between objects are written as paths from the root, so the child names given here
// must match the fields of Edge and Stage further down. Renaming a child means changing the fields
// that point to it.
std::string TestStage::Json() const {
    using Json = nlohmann::ordered_json;
    Json waypoints = Json::array();
    // The board is flat: a point (1, 2) is placed at x 1, height 0, z 2.
    for (std::size_t i = 0; i < points.size(); ++i)
        waypoints.push_back({{"name", Numbered("P", i)},
                             {"transform", Position(points[i].x, 0, points[i].y)},
                             {"components", {{{"type", "MeshRenderer"}}, {{"type", "Waypoint"}}}}});
    Json edgeNodes = Json::array();
    // An edge with active false is still written, as a switched-off object, so the names E0, E1
    // and so on keep following the edge indices.
    for (std::size_t i = 0; i < edges.size(); ++i)
        edgeNodes.push_back({{"name", Numbered("E", i)},
                             {"active", edges[i].active},
                             {"components",
                              {{{"type", "Edge"},
                                {"fields",
                                 {{"start", PointPath(edges[i].from)},
                                  {"end", PointPath(edges[i].to)},
                                  {"isEdgeWin", edges[i].win}}}}}}});
    Json children = Json::array();
    children.push_back({{"name", "Ground"},
                        {"components",
                         {{{"type", "MeshRenderer"}},
                          {{"type", "PaintableTexture"}, {"fields", {{"width", 16}, {"height", 16}}}}}}});
    children.push_back({{"name", "WayPoint"}, {"children", waypoints}});
    children.push_back({{"name", "Edges"}, {"children", edgeNodes}});
    children.push_back({{"name", "CutObject"},
                        {"active", false},
                        {"children", {{{"name", "Shape"}, {"components", {{{"type", "MeshRenderer"}}}}}}}});
    children.push_back({{"name", "Cube"}, {"components", {{{"type", "MeshRenderer"}}}}});
    // The key's second board coordinate becomes z, as for waypoints, but the key is raised to the
    // head's height instead of lying at 0.
    if (key)
        children.push_back({{"name", "Key"},
                            {"tag", "Key"},
                            {"transform", Position(key->x, GameplayTest::kHeadHeight, key->y)},
                            {"components",
                             {{{"type", "SphereCollider"}, {"fields", {{"isTrigger", true}, {"radius", 0.2}}}},
                              {{"type", "Key"}}}}});
    Json root = {{"name", name},
                 {"components",
                  {{{"type", "Stage"},
                    {"fields",
                     {{"WayPointBegin", PointPath(begin)},
                      {"WayPoint", "WayPoint"},
                      {"Ground", "Ground"},
                      {"CutObject", "CutObject"},
                      {"cube", "Cube"}}}}}},
                 {"children", children}};
    return root.dump();
}

// The ASSERT macros of gtest need a function returning void, so a parse error is recorded with
// EXPECT and passed on as a null result, which callers have to check.
std::shared_ptr<Template> TestStage::Parse(const std::string& file) const {
    auto parsed = Template::ParseText(Json(), file);
    EXPECT_TRUE(parsed.ok()) << parsed.error().message;
    return parsed.ok() ? parsed.value() : nullptr;
}

void GameplayTest::SetUp() {
    Log::SetConsole(false);
    EngineHostSettings settings;
    settings.contentDir = NF_CONTENT_DIR;
    settings.seed = 7;
    settings.clockStart = MakeLocalTime(2020, 3, 10, 15, 0, 0);
    settings.screenWidth = 1080;
    settings.screenHeight = 1920;
    m_Host = std::make_unique<EngineHost>(std::move(settings));
    analytics = &Platform::Install(std::make_unique<RecordingAnalytics>());
    social = &Platform::Install(std::make_unique<RecordingSocial>());
    vibration = &Platform::Install(std::make_unique<RecordingVibration>());
    // Taken last, so Logged leaves out whatever the setup itself wrote.
    m_LogMark = Log::NextIndex();
}

void GameplayTest::TearDown() {
    // The host goes first, so it is destroyed before the process-wide state is reset.
    m_Host.reset();
    ResetProcessState();
}

void GameplayTest::Frames(int count) {
    for (int i = 0; i < count; ++i) m_Host->Frame();
}

// Rounds to the nearest frame: 0.51 seconds is 30.6 frames and runs 31.
void GameplayTest::Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0f))); }

// A missing file or a parse error fails the test without stopping it. After a parse error the
// result is null and nothing is put at the resource path.
std::shared_ptr<Template> GameplayTest::ServeTemplate(const std::string& file, const std::string& resourcePath) {
    std::ifstream in(std::string(NF_SOURCE_DIR) + "/tests/gameplay/templates/" + file);
    EXPECT_TRUE(in) << file;
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = Template::ParseText(text.str(), resourcePath + ".json");
    EXPECT_TRUE(parsed.ok()) << file << ": " << parsed.error().message;
    if (!parsed.ok()) return nullptr;
    Resources::Put<Template>(resourcePath, parsed.value());
    return parsed.value();
}

void GameplayTest::ServeStage(const TestStage& stage, const std::string& resourcePath) {
    // Nothing is put at the path after a parse error; Parse has already recorded the failure.
    if (auto tmpl = stage.Parse(resourcePath + ".json")) Resources::Put<Template>(resourcePath, tmpl);
}

std::vector<std::string> GameplayTest::Logged(LogLevel wanted) const {
    std::vector<std::string> texts;
    for (const LogLine& line : Log::LinesSince(m_LogMark))
        if (line.level == wanted) texts.push_back(line.text);
    return texts;
}

// A failed ASSERT leaves only this method, not the test that called it, so after a failed parse or
// placement the stage, player and head pointers are still null.
void GameplayTest::MakeLevel(const TestStage& layout, bool easyControl) {
    Preferences::Instance().SetInt(Const::TOGGLE_MODE, easyControl ? 1 : 0);
    level = world().CreateGameObject("Level")->AddComponent<GameController>();
    auto tmpl = layout.Parse();
    ASSERT_NE(tmpl, nullptr);
    GameObject* placed = Instantiate(*tmpl, nullptr, world());
    ASSERT_NE(placed, nullptr);
    stage = placed->GetComponent<Stage>();
    level->stage.Reset(stage);
    head = world().CreateGameObject("LaserHead");
    head->transform().SetPosition(Vector3(5, kHeadHeight, 5));
    player = head->AddComponent<PlayerController>();
    player->RayObject.Reset(head);
    player->speed = kHeadSpeed;
    // Runs last, once the stage, the ray object and the speed are set, so the first frame finds
    // the level fully wired.
    Frames(1);
}

GameObject* GameplayTest::WaypointObject(int index) const {
    Transform* t = stage->transform().Find(PointPath(index));
    return t ? &t->gameObject() : nullptr;
}

Vector3 GameplayTest::HeadPosition() const { return head->transform().position(); }

}  // namespace nf::test
