/*
 * Runs the stage generator over the toys named in the content tables and checks that the resulting
 * graphs can be played. ContentRows supplies the toy names, ToyOutlines turns a name into part
 * outlines, and DesignOf turns an outline and a difficulty into a stage. The seed comes from the
 * part's name, so a part that fails once fails again on the next run. The remaining tests cover
 * how difficulty adds edges, that equal requests give equal stages, and that a self-crossing
 * outline is refused.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "tools/content/generator/BoardLayout.h"
#include "tools/content/generator/DeterministicRandom.h"
#include "tools/content/generator/StageDesigner.h"
#include "tools/content/generator/ToyOutlines.h"

namespace nf::content {
namespace {

// The file is kept only so that a failure message can say which table the toy came from.
struct Row {
    std::string file;
    std::string name;
    int parts;
};

// Reads both tables anew on each call. A file that cannot be opened makes parse throw, and a row
// without one of the two keys makes at() throw, so bad content fails the test instead of shrinking
// the list.
std::vector<Row> ContentRows() {
    std::vector<Row> rows;
    for (const char* file : {"Data/Collection.json", "Data/DailyCollection.json"}) {
        std::ifstream in(std::string(NF_CONTENT_DIR) + "/" + file);
        const nlohmann::json json = nlohmann::json::parse(in);
        for (const auto& row : json) rows.push_back({file, row.at("name").get<std::string>(), row.at("parts_count").get<int>()});
    }
    return rows;
}

// The request keeps a pointer to the part, so the part must outlive the Design call. When the
// design is refused, the failure is recorded and an empty stage is returned, so callers need their
// own size assertions before they index into it.
StageDesign DesignOf(const PartOutline& part, float difficulty, bool key = false) {
    StageDesigner::Request request;
    request.part = &part;
    request.difficulty = difficulty;
    request.seed = DeterministicRandom::SeedOf(part.name);
    request.hasKey = key;
    auto design = StageDesigner::Design(request);
    if (auto* error = std::get_if<std::string>(&design)) ADD_FAILURE() << part.name << ": " << *error;
    return std::get_if<StageDesign>(&design) ? std::get<StageDesign>(design) : StageDesign{};
}

// Compares each pair of edges once. Edges are joined by waypoint index, not by position, so two
// waypoints on one spot are still treated as separate here.
bool Crossing(const StageDesign& d) {
    for (std::size_t i = 0; i < d.edges.size(); ++i)
        for (std::size_t j = i + 1; j < d.edges.size(); ++j) {
            const auto& a = d.edges[i];
            const auto& b = d.edges[j];
            // Edges with a common waypoint meet there by design and are not a crossing.
            if (a.a == b.a || a.a == b.b || a.b == b.a || a.b == b.b) continue;
            if (Polygon::SegmentsIntersect(d.waypoints[static_cast<std::size_t>(a.a)], d.waypoints[static_cast<std::size_t>(a.b)],
                                           d.waypoints[static_cast<std::size_t>(b.a)], d.waypoints[static_cast<std::size_t>(b.b)]))
                return true;
        }
    return false;
}

TEST(ToyOutlinesTest, EveryCollectionOfTheContentHasItsPartOutlines) {
    for (const Row& row : ContentRows()) {
        const auto& parts = ToyOutlines::Parts(row.name);
        // A toy may have more outlines than the table asks for, but not fewer.
        EXPECT_GE(static_cast<int>(parts.size()), row.parts) << row.file << ": " << row.name;
        for (const PartOutline& part : parts) {
            EXPECT_TRUE(part.outline.IsSimple()) << row.name << " / " << part.name;
            EXPECT_GT(part.outline.SignedArea(), 0) << row.name << " / " << part.name;
        }
    }
}

// Every part of every toy, at the easiest and the hardest setting, makes a stage that a player can
// read and steer: planar, inside the view, edges well apart and long enough.
TEST(StageDesignerTest, EveryPartMakesAPlayableGraph) {
    for (const Row& row : ContentRows())
        for (const PartOutline& part : ToyOutlines::Parts(row.name))
            for (const float difficulty : {0.0f, 1.0f}) {
                // Names the toy, part and difficulty in any failure below, which the nested loops
                // would otherwise hide.
                SCOPED_TRACE(row.name + " / " + part.name + " at " + std::to_string(difficulty));
                const StageDesign d = DesignOf(part, difficulty, true);
                // An empty stage from a refused design stops here, before the loops below could
                // pass for lack of anything to check.
                ASSERT_GE(d.CutEdgeCount(), 3);
                EXPECT_FALSE(Crossing(d));
                EXPECT_GE(d.SmallestAngle(), 15.0f);
                // The one percent of slack absorbs float rounding on edges built at exactly the
                // minimum length.
                for (const auto& e : d.edges) EXPECT_GE(d.Length(e), BoardLayout::kMinEdgeLength * 0.99f);
                for (const Vector2& p : d.waypoints) {
                    EXPECT_GE(p.x, BoardLayout::kPlayMin.x);
                    EXPECT_LE(p.x, BoardLayout::kPlayMax.x);
                    EXPECT_GE(p.y, BoardLayout::kPlayMin.y);
                    EXPECT_LE(p.y, BoardLayout::kPlayMax.y);
                }
                ASSERT_TRUE(d.key.has_value());
                // Starts far above any distance on the board and shrinks to the closest side. The
                // last pass asks At for the index one past the end, which stands for the closing
                // side back to the first corner.
                float nearest = 1e9f;
                for (std::size_t i = 0; i < d.outline.size(); ++i)
                    nearest = std::min(nearest, Polygon::SegmentDistance(*d.key, d.outline[i], d.outline.At(static_cast<std::ptrdiff_t>(i) + 1)));
                EXPECT_LT(nearest, 1e-4f) << "the key lies on a side of the outline, which every win passes";
            }
}

TEST(StageDesignerTest, HarderStagesGetDeadEndsShortcutsAndSlits) {
    EXPECT_EQ(StageDesigner::DeadEndCount(0), 0);
    EXPECT_EQ(StageDesigner::ShortcutCount(0), 0);
    EXPECT_EQ(StageDesigner::SlitCount(0), 0);
    EXPECT_FALSE(StageDesigner::HasSecondApproach(0));
    // Compares each setting with the one 0.05 harder: equal counts pass, but a count that drops as
    // difficulty rises does not.
    for (float d = 0; d < 1; d += 0.05f) {
        EXPECT_LE(StageDesigner::DeadEndCount(d), StageDesigner::DeadEndCount(d + 0.05f));
        EXPECT_LE(StageDesigner::ShortcutCount(d), StageDesigner::ShortcutCount(d + 0.05f));
        EXPECT_LE(StageDesigner::SlitCount(d), StageDesigner::SlitCount(d + 0.05f));
    }
    EXPECT_GT(StageDesigner::DeadEndCount(1), 1);
    EXPECT_GT(StageDesigner::ShortcutCount(1), 0);
    EXPECT_GT(StageDesigner::SlitCount(1), 0);

    // A hard stage of a part carries more edges than the easy one, and edges to cut off the outline
    // (slits, cut going in and crossed again coming out).
    const PartOutline& body = ToyOutlines::Parts("Rocket").at(1);
    const StageDesign easy = DesignOf(body, 0);
    const StageDesign hard = DesignOf(body, 1);
    EXPECT_GT(hard.edges.size(), easy.edges.size());
    // Without slits each side of the outline is exactly one edge to cut, so the counts match;
    // slits push the hard count above the number of sides.
    EXPECT_EQ(easy.CutEdgeCount(), static_cast<int>(easy.outline.size()));
    EXPECT_GT(hard.CutEdgeCount(), static_cast<int>(hard.outline.size()));
}

// Coordinates are compared exactly, without tolerance, because a repeated request must take the
// same random path. Sizes are asserted first so that the indexing stays in range.
TEST(StageDesignerTest, TheSameRequestGivesTheSameStage) {
    const PartOutline& part = ToyOutlines::Parts("Dragon").at(2);
    const StageDesign a = DesignOf(part, 0.8f, true), b = DesignOf(part, 0.8f, true);
    ASSERT_EQ(a.waypoints.size(), b.waypoints.size());
    for (std::size_t i = 0; i < a.waypoints.size(); ++i) EXPECT_EQ(a.waypoints[i], b.waypoints[i]);
    ASSERT_EQ(a.edges.size(), b.edges.size());
    for (std::size_t i = 0; i < a.edges.size(); ++i) {
        EXPECT_EQ(a.edges[i].a, b.edges[i].a);
        EXPECT_EQ(a.edges[i].b, b.edges[i].b);
        EXPECT_EQ(a.edges[i].cut, b.edges[i].cut);
    }
}

// Calls Design directly, since DesignOf would record the expected refusal as a test failure. The
// error must name the part so that the bad outline can be found.
TEST(StageDesignerTest, AnOutlineThatCrossesItselfIsRefused) {
    const PartOutline bowTie{"Bow Tie", Polygon({{0, 0}, {2, 2}, {2, 0}, {0, 2}}), {0, 0}};
    StageDesigner::Request request;
    request.part = &bowTie;
    const auto design = StageDesigner::Design(request);
    ASSERT_TRUE(std::holds_alternative<std::string>(design));
    EXPECT_NE(std::get<std::string>(design).find("Bow Tie"), std::string::npos);
}

}  // namespace
}  // namespace nf::content
