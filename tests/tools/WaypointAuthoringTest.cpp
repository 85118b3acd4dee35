/*
 * Checks the tool that finds mesh corners and turns chosen ones into waypoints of a stage. A
 * source names either an object within a stage or a mesh by itself, and both routes must find the
 * same corners, apart from the object's offset. Picked corner indices then become new children in
 * the stage's JSON, and bad input must give an error that says what is wrong. The tests run
 * against the real content through an engine host that is created and torn down for each one.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"
#include "engine/host/EngineHost.h"
#include "engine/render/Mesh.h"
#include "tools/content/authoring/WaypointAuthoring.h"

namespace nf::content {
namespace {

constexpr const char* kStage = "Series_Main/Collection_1/Stage 1";

class WaypointAuthoringTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        EngineHostSettings settings;
        settings.contentDir = NF_CONTENT_DIR;
        settings.seed = 1;
        host = std::make_unique<EngineHost>(std::move(settings));
    }
    // The host goes first, so that it is not still alive when the process-wide state it ran on is
    // reset.
    void TearDown() override {
        host.reset();
        ResetProcessState();
    }
    // The object to cut in the first stage, the source most tests start from.
    static WaypointAuthoring::Source Cut() {
        WaypointAuthoring::Source source;
        source.stage = kStage;
        source.object = "CutObject";
        return source;
    }
    std::unique_ptr<EngineHost> host;
};

TEST_F(WaypointAuthoringTest, CornersOfAStageMeshAreInTheStagesSpace) {
    WaypointAuthoring authoring(host->world());
    std::string error;
    const auto inStage = authoring.FindCorners(Cut(), error);
    ASSERT_TRUE(inStage) << error;
    // Names only a mesh, with no stage, so the corners come back in the mesh's own space.
    WaypointAuthoring::Source alone;
    alone.mesh = "Meshes/Stages/Series_Main/Collection_1/Stage 1 Cut";
    const auto inMesh = authoring.FindCorners(alone, error);
    ASSERT_TRUE(inMesh) << error;
    // Corners are compared index by index below, so both searches must also return them in the
    // same order.
    ASSERT_EQ(inStage->corners.size(), inMesh->corners.size());
    EXPECT_GT(inStage->raw.size(), inStage->corners.size()) << "shared corners merge";
    // The cut object sits 0.55 along z in the stage.
    for (std::size_t i = 0; i < inMesh->corners.size(); ++i)
        EXPECT_NEAR(inStage->corners[i].z - inMesh->corners[i].z, 0.55f, 1e-5f);
}

TEST_F(WaypointAuthoringTest, ErrorsNameTheFileAndWhatIsWrong) {
    // An empty mesh placed in the cache is found by name, which separates having no vertices from
    // not being found.
    Resources::Put<Mesh>("Tests/Empty", std::make_shared<Mesh>());
    WaypointAuthoring authoring(host->world());
    struct Case {
        WaypointAuthoring::Source source;
        std::string error;
    };
    WaypointAuthoring::Source noObject = Cut();
    noObject.object = "Nope";
    WaypointAuthoring::Source missing;
    missing.mesh = "Meshes/Missing";
    WaypointAuthoring::Source empty;
    empty.mesh = "Tests/Empty";
    for (const Case& c : {Case{noObject, std::string(kStage) + ".json: no object \"Nope\""},
                          Case{missing, "Meshes/Missing: not found"}, Case{empty, "Tests/Empty: the mesh has no vertices"}}) {
        std::string error;
        EXPECT_FALSE(authoring.FindCorners(c.source, error));
        // Only the start is compared, so a message may go on with further detail.
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    }
}

TEST_F(WaypointAuthoringTest, NewWaypointsGoUnderTheParentInPickingOrder) {
    WaypointAuthoring authoring(host->world());
    WaypointAuthoring::NewWaypoints added;
    added.parent = "WayPoints";
    // Indices into the found corners. They are deliberately not ascending, so that sorting them
    // would be noticed.
    added.order = {2, 0};
    std::string error;
    const auto corners = authoring.FindCorners(Cut(), error);
    ASSERT_TRUE(corners) << error;
    const auto document = authoring.AddWaypoints(Cut(), added, error);
    ASSERT_TRUE(document) << error;
    const TemplateJson* parent = nullptr;
    for (const TemplateJson& child : (*document)["children"])
        if (child["name"] == "WayPoints") parent = &child;
    ASSERT_NE(parent, nullptr);
    std::vector<std::string> names;
    for (const TemplateJson& child : (*parent)["children"]) names.push_back(child["name"]);
    // Two new waypoints plus at least one existing waypoint for each corner.
    ASSERT_GE(names.size(), 2 + corners->corners.size());
    // The number in a new name is the corner's index, not its place in the list: picking {2, 0}
    // gives V2 and then V0.
    EXPECT_EQ(names[0], "V2");
    EXPECT_EQ(names[1], "V0");
    EXPECT_EQ(names[2], "W0") << "the stage's own waypoints follow the picked ones";
    const TemplateJson& first = (*parent)["children"][0];
    EXPECT_EQ(first["template"], "Prefabs/Waypoint");
    // Index 2 of the position is z, compared with corner 2 because that was picked first.
    EXPECT_NEAR(first["transform"]["position"][2].get<float>(), corners->corners[2].z, 1e-4f);

    // A repeated, a negative and a too large index. Each must be refused, with an error that names
    // the option to correct.
    for (const std::vector<int>& bad : {std::vector<int>{0, 0}, std::vector<int>{-1}, std::vector<int>{99}}) {
        added.order = bad;
        EXPECT_FALSE(authoring.AddWaypoints(Cut(), added, error));
        EXPECT_NE(error.find("--order"), std::string::npos);
    }
}

}  // namespace
}  // namespace nf::content
