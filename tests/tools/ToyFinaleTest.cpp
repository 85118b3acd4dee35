#include <gtest/gtest.h>

#include "ContentJson.h"

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "data/Collections.h"
#include "engine/core/Resources.h"
#include "tools/content/generator/ToyFinale.h"

namespace nf::content {
namespace {

using Json = nlohmann::json;

// Every toy of both tables gets its finale from its family, not from the shape fallback, and the toys
// do not all share one kind of finale.
TEST(ToyFinaleTest, EveryToyHasTheFinaleOfItsFamily) {
    Resources::SetRoot(NF_CONTENT_DIR);
    std::set<ToyFinale::Kind> kinds;
    for (const SeriesType series : {SeriesType::Main, SeriesType::Daily})
        for (const auto& [id, row] : Collections::GetCollections(series)) {
            // A shape that would fall back to a different kind either way shows the name decided.
            const ToyFinale::Kind tall = ToyFinale::KindOf(row->name, 1, 3), wide = ToyFinale::KindOf(row->name, 3, 1);
            EXPECT_EQ(tall, wide) << row->name << " falls back to its shape";
            kinds.insert(tall);
        }
    EXPECT_GE(kinds.size(), 8u);
    using K = ToyFinale::Kind;
    const std::pair<const char*, K> named[] = {{"Rocket", K::Liftoff},      {"Biplane", K::Fly},         {"Kite", K::Float},
                                               {"Race Car", K::Drive},      {"Carousel", K::Spin},       {"Sailboat", K::Sail},
                                               {"Rocking Horse", K::Rock},  {"Yo-yo", K::Spin},          {"Music Box", K::Music},
                                               {"Jack-in-the-Box", K::Hop}, {"Snow Globe", K::Shine}};
    for (const auto& [name, kind] : named) EXPECT_EQ(ToyFinale::KindOf(name, 1, 1), kind) << name;
}

// A finale clip leaves the toy as it stood: the last key of every curve is the rest pose, here checked on
// the shipped Race Car, whose body drives a loop and whose wheel rolls.
TEST(ToyFinaleTest, AFinaleEndsOnTheRestPose) {
    const Json clip = ReadContentJson("Toys/Animations/Main 11 Finale");
    const Json toy = ReadContentJson("Collection/Collection 11");
    Json solid;
    for (const Json& child : toy["children"])
        if (child["name"] == "SolidParts") solid = child;
    bool rolls = false;
    for (const Json& curve : clip["curves"]) {
        const Json& last = curve["keys"].back()["value"];
        const std::string path = curve["path"], property = curve["property"];
        if (path.empty()) {
            EXPECT_EQ(last, property == "scale" ? Json({1, 1, 1}) : Json({0, 0, 0})) << property;
            continue;
        }
        rolls = rolls || path == "SolidParts/Wheel";
        for (const Json& part : solid["children"]) {
            if ("SolidParts/" + part["name"].get<std::string>() == path && property != "rotation") {
                EXPECT_EQ(last, part["transform"][property]) << path << " " << property;
            }
        }
        if (property == "rotation") {
            EXPECT_EQ(last, Json({0, 0, 0})) << path;
        }
    }
    EXPECT_TRUE(rolls) << "the wheel rolls along the loop";
    EXPECT_FLOAT_EQ(clip["length"].get<float>(), clip["curves"][0]["keys"].back()["time"].get<float>());
}

}  // namespace
}  // namespace nf::content
