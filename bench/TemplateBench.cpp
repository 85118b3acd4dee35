/*
 * Times three costs of a stage-sized object tree: parsing its text, placing it from a parsed
 * template and copying a live one. All three start from the same generated text, so their times
 * can be compared. The placing and copying runs parse once before the loop and destroy each result
 * with the clock paused, which keeps the world from growing by a stage per iteration.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateWriter.h"

namespace nf {
namespace {

// Stand-ins for the usual content of a stage: a value-heavy component and one with references.
class BenchWaypoint : public Component {
    NF_COMPONENT(BenchWaypoint)
public:
    int id = 0;
    float weight = 1;
    Vector3 offset{0};
    Color tint;
    std::vector<int> edges;
    // The names are the keys StageTemplate writes under "fields", so renaming one here means
    // renaming it there.
    void Fields(FieldVisitor& v) override {
        v.Field("id", id);
        v.Field("weight", weight);
        v.Field("offset", offset);
        v.Field("tint", tint);
        v.Field("edges", edges);
    }
};

class BenchLink : public Component {
    NF_COMPONENT(BenchLink)
public:
    Ref<GameObject> from;
    Ref<BenchWaypoint> to;
    // The template gives both references as text paths, one to an object and one to a waypoint on
    // an object.
    void Fields(FieldVisitor& v) override {
        v.Field("from", from);
        v.Field("to", to);
    }
};

NF_REGISTER_COMPONENT(BenchWaypoint)
NF_REGISTER_COMPONENT(BenchLink)

// A root with 19 groups of 11 objects (210 objects in all); every object has a waypoint, and
// objects of a group link to the group and to the previous object's waypoint.
std::string StageTemplate() {
    TemplateJson root = {{"name", "Stage"}, {"children", TemplateJson::array()}};
    // Ids run on across the groups, 11 to a group: group 0 takes 0 and its points 1 to 10, group 1
    // takes 11.
    int id = 0;
    for (int g = 0; g < 19; ++g) {
        std::string group = "Group " + std::to_string(g);
        TemplateJson groupNode = {{"name", group},
                                  {"transform", {{"position", {g, 0, 0}}}},
                                  {"components", {{{"type", "BenchWaypoint"}, {"fields", {{"id", id++}}}}}},
                                  {"children", TemplateJson::array()}};
        for (int i = 0; i < 10; ++i) {
            std::string name = "Point " + std::to_string(i);
            // Point names repeat in each group, so the path carries the group's name; the root's
            // name is left out. In group 3, point 0 links to "Group 3" and point 1 to "Group
            // 3/Point 0".
            std::string previous = i == 0 ? group : group + "/Point " + std::to_string(i - 1);
            TemplateJson fields = {{"id", id++},
                                   {"weight", 0.5 * i},
                                   {"offset", {i, 0.25, -i}},
                                   {"tint", "#80C0FF"},
                                   {"edges", {id - 1, id + 1}}};
            groupNode["children"].push_back(
                {{"name", name},
                 {"transform", {{"position", {0, i, 0}}, {"rotation", {0, 15 * i, 0}}}},
                 {"components",
                  {{{"type", "BenchWaypoint"}, {"fields", fields}},
                   {{"type", "BenchLink"}, {"fields", {{"from", group}, {"to", previous}}}}}}});
        }
        root["children"].push_back(groupNode);
    }
    return root.dump();
}

void BM_ParseTemplate200(benchmark::State& state) {
    const std::string text = StageTemplate();
    // The text is built before the loop, but the parsed template dies inside it, so freeing it is
    // timed too.
    for (auto _ : state) {
        auto tmpl = Template::ParseText(text, "Bench.json");
        benchmark::DoNotOptimize(tmpl.ok());
    }
}
BENCHMARK(BM_ParseTemplate200)->Unit(benchmark::kMicrosecond);

void BM_InstantiateTemplate200(benchmark::State& state) {
    auto tmpl = Template::ParseText(StageTemplate(), "Bench.json");
    if (!tmpl) {
        state.SkipWithError(tmpl.error().message.c_str());
        return;
    }
    World world;
    for (auto _ : state) {
        GameObject* stage = Instantiate(*tmpl.value(), nullptr, world);
        state.PauseTiming();
        world.DestroyImmediate(stage);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateTemplate200)->Unit(benchmark::kMicrosecond);

void BM_Clone200(benchmark::State& state) {
    auto tmpl = Template::ParseText(StageTemplate(), "Bench.json");
    if (!tmpl) {
        state.SkipWithError(tmpl.error().message.c_str());
        return;
    }
    World world;
    // The original stays alive through the loop, as each copy is made from its live objects and
    // not from the template.
    GameObject* original = Instantiate(*tmpl.value(), nullptr, world);
    for (auto _ : state) {
        GameObject* copy = Clone(*original);
        state.PauseTiming();
        world.DestroyImmediate(copy);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Clone200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace nf
