/*
 * Builds the model template of every toy in a series from its part outlines, with the meshes,
 * finale clip and controller it refers to. Assemble scales and places the parts once, and each
 * placed part then becomes three nodes on one shared mesh: the finished look, the raw look to be
 * painted and the transparent slot. WriteShared writes the materials and sounds that do not belong
 * to a single toy. Models refer to those materials by path, so a model is complete only when both
 * WriteShared and Write have run.
 */
#include "tools/content/generator/CollectionModelBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "tools/content/generator/ContentPaths.h"
#include "tools/content/generator/ContentWriter.h"
#include "tools/content/generator/JsonNumbers.h"
#include "tools/content/generator/NodeBuilder.h"
#include "tools/content/generator/ToyFinale.h"
#include "tools/content/generator/ToyOutlines.h"
#include "tools/content/generator/ToyPartMesh.h"
#include "tools/content/generator/ToySounds.h"
#include "tools/content/generator/WavFile.h"

namespace nf::content {

namespace {

// The box a toy is fitted into (front view, toy units), and how far it may be enlarged.
constexpr float kMaxWidth = 4.4f, kMaxHeight = 4.8f, kMaxScale = 1.5f;
// Each later part is made a little thinner, so no two parts share a front plane.
constexpr float kDepthStep = 0.015f;
// A part this much thinner than a part it overlaps sits on that part's front instead of inside it.
constexpr float kDetailRatio = 0.7f;
// The finished look sits just inside the raw look, so the spray layer covers it without flicker.
constexpr Vector3 kSolidInset{0.985f, 0.985f, 0.97f};

struct Paint {
    const char* name;
    Color colour;
};
// The names double as material file names and as the keys used by the palettes and roles. The
// first eight entries are the ones kCycle picks from.
constexpr Paint kPaints[] = {{"Red", {0.93f, 0.26f, 0.24f, 1}},    {"Orange", {1.0f, 0.56f, 0.16f, 1}},
                             {"Yellow", {1.0f, 0.83f, 0.22f, 1}},  {"Green", {0.38f, 0.78f, 0.3f, 1}},
                             {"Teal", {0.16f, 0.74f, 0.7f, 1}},    {"Blue", {0.22f, 0.52f, 0.95f, 1}},
                             {"Purple", {0.58f, 0.38f, 0.9f, 1}},  {"Pink", {1.0f, 0.46f, 0.68f, 1}},
                             {"White", {0.96f, 0.95f, 0.92f, 1}},  {"Charcoal", {0.24f, 0.24f, 0.3f, 1}},
                             {"Brown", {0.6f, 0.38f, 0.2f, 1}},    {"Sky", {0.62f, 0.85f, 1.0f, 1}},
                             {"Gold", {1.0f, 0.78f, 0.25f, 1}},    {"Tan", {0.9f, 0.74f, 0.52f, 1}},
                             {"Grey", {0.62f, 0.64f, 0.7f, 1}}};
// Indices into kPaints, ordered so that neighbours contrast: Red, Blue, Yellow, Green, Pink,
// Orange, Teal, Purple.
constexpr int kCycle[] = {0, 5, 2, 3, 7, 1, 4, 6};

int PaintIndex(const char* name) {
    for (int i = 0; i < static_cast<int>(std::size(kPaints)); ++i)
        if (std::string(kPaints[i].name) == name) return i;
    // An unknown name falls back to the first paint, Red, without an error, so a misspelt palette
    // entry shows up only as a red part.
    return 0;
}

// Each toy's colours, part by part in the order they are won, so it reads as that toy (a brown bear, a
// red fire truck, a black-and-white penguin).
const std::map<std::string, std::vector<const char*>>& Palettes() {
    // Built on the first call and kept for later ones. The keys must equal the toy names in the
    // rows exactly, or the toy falls back to the role colours.
    static const std::map<std::string, std::vector<const char*>> palettes = {
        {"Rocket", {"Red", "White", "Blue"}},
        {"Robot", {"Sky", "Grey", "Blue"}},
        {"Sailboat", {"Blue", "White", "Red"}},
        {"Teddy Bear", {"Brown", "Tan", "Brown"}},
        {"Steam Train", {"Red", "Blue", "Charcoal"}},
        {"Windmill", {"Tan", "Red", "White"}},
        {"Biplane", {"Red", "Yellow", "Charcoal"}},
        {"Lighthouse", {"White", "Yellow", "Red"}},
        {"Castle", {"Grey", "Tan", "Red"}},
        {"Dinosaur", {"Green", "Teal", "Green"}},
        {"Race Car", {"Red", "Sky", "Charcoal", "Yellow"}},
        {"Submarine", {"Yellow", "Orange", "Charcoal", "Charcoal"}},
        {"Helicopter", {"Orange", "Yellow", "Charcoal", "Charcoal"}},
        {"Hot Air Balloon", {"Pink", "Brown", "Charcoal", "Tan"}},
        {"Tractor", {"Green", "Yellow", "Charcoal", "Charcoal"}},
        {"Rocking Horse", {"Tan", "Tan", "Red", "Brown"}},
        {"Spinning Top", {"Red", "Brown", "Yellow", "Charcoal"}},
        {"Music Box", {"Pink", "Purple", "Gold", "White"}},
        {"Drum", {"Red", "White", "Brown", "Yellow"}},
        {"Guitar", {"Orange", "Orange", "Brown", "Brown"}},
        {"Piano", {"Charcoal", "Charcoal", "White", "Charcoal", "Gold"}},
        {"Telescope", {"Blue", "Sky", "Charcoal", "Brown", "Charcoal"}},
        {"Camera", {"Charcoal", "Sky", "Grey", "White", "Red"}},
        {"Clock Tower", {"Tan", "White", "Blue", "Charcoal", "Gold"}},
        {"Fire Truck", {"Red", "Red", "White", "Charcoal", "Blue"}},
        {"Pirate Ship", {"Brown", "White", "Brown", "Tan", "Charcoal"}},
        {"Space Shuttle", {"White", "Charcoal", "Orange", "White", "Grey"}},
        {"Dragon", {"Green", "Green", "Teal", "Green", "Orange"}},
        {"Unicorn", {"White", "White", "Gold", "Pink", "Purple"}},
        {"Owl", {"Brown", "Tan", "Charcoal", "Brown", "Orange"}},
        {"Penguin", {"Charcoal", "White", "Charcoal", "Orange", "Orange", "White"}},
        {"Elephant", {"Grey", "Grey", "Pink", "Grey", "Grey", "Grey"}},
        {"Giraffe", {"Yellow", "Yellow", "Yellow", "Yellow", "Brown", "Brown"}},
        {"Whale", {"Blue", "Sky", "Blue", "Sky", "White", "Charcoal"}},
        {"Crown", {"Gold", "Gold", "Red", "Gold", "Blue", "Purple"}},
        {"Treasure Chest", {"Brown", "Brown", "Gold", "Gold", "Red", "Gold"}},
        {"Trophy", {"Gold", "Gold", "Gold", "Brown", "Yellow", "White"}},
        {"Phoenix", {"Red", "Orange", "Yellow", "Red", "Gold", "Orange"}},
        {"Kite", {"Pink", "Blue", "Yellow"}},
        {"Yo-yo", {"Red", "White", "White"}},
        {"Snow Globe", {"Sky", "Brown", "Green", "White"}},
        {"Paper Crane", {"Pink", "White", "Pink", "Purple"}},
        {"Jack-in-the-Box", {"Blue", "Red", "Yellow", "Tan", "Purple"}},
        {"Carousel", {"Pink", "Purple", "Gold", "White", "Red"}},
    };
    return palettes;
}

// The toy's own palette when it has one; otherwise a colour by the part's role (wheels dark, flames
// orange, sails white) or, failing that, the next of a cycle of bright colours.
int PaintOf(const std::string& toyName, const std::string& part, int toyId, int index) {
    const auto palette = Palettes().find(toyName);
    // A palette shorter than the toy's part list is allowed; the parts beyond its end go on to the
    // role and cycle rules.
    if (palette != Palettes().end() && index < static_cast<int>(palette->second.size()))
        return PaintIndex(palette->second[static_cast<std::size_t>(index)]);
    static const std::vector<std::pair<const char*, const char*>> roles = {
        {"Wheel", "Charcoal"}, {"Eye", "Charcoal"}, {"Flame", "Orange"}, {"Beak", "Orange"},
        {"Sail", "White"},     {"Flag", "Red"},     {"Lens", "Sky"},     {"Coin", "Gold"}};
    // Looks for the word anywhere in the part name, with matching case, and the first match wins:
    // "Front Wheel" becomes Charcoal.
    for (const auto& [word, paint] : roles)
        if (part.find(word) != std::string::npos) return PaintIndex(paint);
    // Toy 4 with part index 2 gives 14 % 8 = 6, which is entry 4, Teal. As 3 and 8 share no
    // factor, eight consecutive toy ids start on eight different colours.
    return kCycle[(toyId * 3 + index) % static_cast<int>(std::size(kCycle))];
}

// Used both to write the material files and to refer to them, so the two cannot drift apart. The
// set must be 0 to 2.
std::string FinishedMaterial(int set, int paint) {
    return std::string("Toys/Materials/") + ContentPaths::kSawKinds[set] + "/" + kPaints[paint].name;
}

TemplateJson Material(const Color& colour, const std::string& texture, bool transparent) {
    TemplateJson m = {{"shader", "Lit"}, {"color", JsonNumbers::Rgba(colour)}};
    // Optional keys are left out instead of being written empty or false.
    if (!texture.empty()) m["mainTexture"] = texture;
    if (transparent) m["transparent"] = true;
    return m;
}

float SurfaceArea(const MeshData& mesh) {
    double sum = 0;
    const auto& p = mesh.positions();
    const auto& t = mesh.triangles();
    // The cross product of two edges has twice the triangle's area as its length, hence the half
    // at the end. The test on i + 2 also copes with an empty index list, where size() - 2 would
    // wrap around.
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) sum += glm::length(glm::cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]]));
    return static_cast<float>(sum * 0.5);
}

// Corner tests find a polygon lying wholly inside the other, where no edges cross. The edge test
// finds shapes such as two crossed bars, where neither has a corner inside the other.
bool Overlap(const Polygon& a, const Polygon& b) {
    for (const Vector2& p : a.points())
        if (b.Contains(p)) return true;
    for (const Vector2& p : b.points())
        if (a.Contains(p)) return true;
    // The last edge asks At for index size(), relying on it to wrap to the first point and close
    // the outline.
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < b.size(); ++j)
            if (Polygon::SegmentsIntersect(a[i], a.At(static_cast<std::ptrdiff_t>(i) + 1), b[j], b.At(static_cast<std::ptrdiff_t>(j) + 1)))
                return true;
    return false;
}

// A part placed in the assembled toy: its outline about its own origin and its origin in the toy.
struct PlacedPart {
    std::string name;
    Polygon outline;     // final units, about the part's origin
    Polygon silhouette;  // the outline where it sits in the front view
    // The origin of the part in the toy; z is the middle of its depth, and smaller z is nearer to
    // the front.
    Vector3 position{0, 0, 0};
    float depth = 0;
};

struct Layout {
    std::vector<PlacedPart> parts;
    float width = 0, height = 0;
};

// Fits the toy into the display box (base on y = 0, centred on x = 0) and sets each part's depth:
// thin details overlapping a thicker part stand on its front face.
Layout Assemble(const std::vector<PartOutline>& outlines) {
    // Starts from an inverted box that any real outline replaces. The list must not be empty,
    // which Write ensures by refusing a part count of zero.
    Vector2 lo(1e9f), hi(-1e9f);
    for (const PartOutline& p : outlines) {
        lo = glm::min(lo, p.outline.Min() + p.centre);
        hi = glm::max(hi, p.outline.Max() + p.centre);
    }
    const Vector2 size = hi - lo;
    // The tightest limit wins. A toy 2.2 wide and 4 high allows 2 by width, 1.2 by height and 1.5
    // by the cap, so it is scaled by 1.2 to 2.64 by 4.8.
    const float scale = std::min({kMaxWidth / size.x, kMaxHeight / size.y, kMaxScale});
    // The middle of the bottom edge becomes the toy's origin.
    const Vector2 origin((lo.x + hi.x) / 2, lo.y);
    Layout layout;
    layout.width = size.x * scale;
    layout.height = size.y * scale;
    for (std::size_t k = 0; k < outlines.size(); ++k) {
        const PartOutline& p = outlines[k];
        PlacedPart placed;
        placed.name = p.name;
        placed.outline = p.outline.Transformed(scale, {0, 0});
        const Vector2 at = (p.centre - origin) * scale;
        placed.silhouette = placed.outline.Moved(at);
        placed.position = {at.x, at.y, 0};
        // The third part, k = 2, keeps 97 percent of its scaled depth.
        placed.depth = p.depth * scale * (1 - kDepthStep * static_cast<float>(k));
        layout.parts.push_back(std::move(placed));
    }
    std::vector<std::size_t> order(layout.parts.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Thickest first, so the parts a detail may rest on already have their final z when it is
    // placed. The stable sort keeps parts of equal depth in outline order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return layout.parts[a].depth > layout.parts[b].depth; });
    for (std::size_t n = 0; n < order.size(); ++n) {
        PlacedPart& part = layout.parts[order[n]];
        // A huge value means that no thicker part was found underneath; such a part keeps z = 0.
        float front = 1e9f;
        for (std::size_t m = 0; m < n; ++m) {
            const PlacedPart& under = layout.parts[order[m]];
            // Of several thicker parts the foremost face counts. As that part may itself have been
            // moved forward, details can stack on details.
            if (part.depth < under.depth * kDetailRatio && Overlap(part.silhouette, under.silhouette))
                front = std::min(front, under.position.z - under.depth / 2);
        }
        // The part's front ends up at most 0.03 before the face, with the rest sunk into the part
        // below. On a face at -0.5, a part 0.2 deep gets z = -0.5 + 0.1 - 0.03 = -0.43 and spans
        // -0.53 to -0.33. Below a depth of about 0.086 the step is 35 percent of the depth
        // instead, so a very thin part stays partly embedded.
        if (front < 1e8f) part.position.z = front + part.depth / 2 - std::min(0.03f, part.depth * 0.35f);
    }
    return layout;
}

// Common base of the three looks: same name, position and mesh, so they coincide and only the
// components added afterwards differ.
NodeBuilder PartNode(const PlacedPart& part, const std::string& mesh) {
    NodeBuilder node(part.name);
    node.Position(part.position).Component("MeshFilter", {{"mesh", mesh}});
    return node;
}

}  // namespace

std::string CollectionModelBuilder::ModelPath(const std::string& series, int id) {
    // Every series other than "Daily" goes to the Collection folder, so ids must not repeat among
    // those series or the later model would use the same path.
    return std::string(series == "Daily" ? "DailyCollection" : "Collection") + "/Collection " + std::to_string(id);
}

void CollectionModelBuilder::WriteShared(ContentWriter& out) {
    out.Json(std::string(kPlaceholderMaterial) + ".json", Material({0.78f, 0.9f, 1.0f, 0.3f}, "", true));
    // Writes each of the 15 paints for each of the three sets, 45 files, so whatever pair Write
    // picks has its material.
    for (int set = 0; set < 3; ++set)
        for (int paint = 0; paint < static_cast<int>(std::size(kPaints)); ++paint) {
            // Painted wood keeps its grain; metal and gold toys are enamelled, tinted by the metal.
            const Color c = kPaints[paint].colour;
            // Only set 2 shifts the colour: Red at 0.93, 0.26, 0.24 becomes about 0.95, 0.40,
            // 0.22. Factor and offset add up to at most 1 in each channel, so no result exceeds 1.
            const Color tint = set == 2 ? Color{c.r * 0.75f + 0.25f, c.g * 0.75f + 0.2f, c.b * 0.7f + 0.05f, 1} : c;
            out.Json(FinishedMaterial(set, paint) + ".json", Material(tint, set == 0 ? ContentPaths::SawTexture(0) : "", false));
        }
    for (const ToySounds::Sound& sound : ToySounds::All()) out.Bytes(sound.path, WavFile::Encode(sound.samples));
}

bool CollectionModelBuilder::Write(ContentWriter& out, const std::string& series, const std::vector<Row>& rows, std::string& error) {
    for (const Row& row : rows) {
        const std::vector<PartOutline>& all = ToyOutlines::Parts(row.name);
        // The table may hold more outlines than the row uses, and the extra ones are ignored. On
        // failure the method stops at once, though the files of earlier rows have already gone to
        // the writer.
        if (static_cast<int>(all.size()) < row.partsCount || row.partsCount <= 0) {
            error = "toy \"" + row.name + "\" of the " + series + " series needs " + std::to_string(row.partsCount) +
                    " part outlines, the table has " + std::to_string(all.size());
            return false;
        }
        // Values outside the three sets are pulled to the nearest one: 5 is treated as 2.
        const int set = std::clamp(row.materialId, 0, 2);
        // Keeps the files of different toys apart: series "Daily" with id 3 puts its first mesh at
        // "Toys/Meshes/Daily 3/Part 1".
        const std::string key = series + " " + std::to_string(row.id);
        const Layout layout = Assemble({all.begin(), all.begin() + row.partsCount});

        NodeBuilder solid("SolidParts"), raw("SidaParts"), slots("TransparentParts");
        // The finished look starts hidden, leaving the raw parts and the slots active.
        solid.Active(false);
        ToyFinale::Toy toy{row.name, layout.width, layout.height, ToyFinale::FacingOf(row.name), {}};
        float areaSum = 0, paintable = 0;
        for (std::size_t k = 0; k < layout.parts.size(); ++k) {
            const PlacedPart& part = layout.parts[k];
            const ToyPartMesh::Result shape = ToyPartMesh::Build(part.outline, part.depth);
            const std::string mesh = "Toys/Meshes/" + key + "/Part " + std::to_string(k + 1);
            out.Json(mesh + ".json", shape.mesh.ToJson(), true);
            const float area = SurfaceArea(shape.mesh);
            areaSum += area;
            // Weighted by area so that a large part counts for more than a small one in the done
            // ratio.
            paintable += area * shape.usedTexels;

            const int paint = PaintOf(row.name, part.name, row.id, static_cast<int>(k));
            solid.Child(PartNode(part, mesh).Scale(kSolidInset).Component("MeshRenderer", {{"materials", {FinishedMaterial(set, paint)}}}));
            // Only the raw look gets a collider and a paintable texture. That texture is the one
            // of the same set as its raw material.
            raw.Child(PartNode(part, mesh)
                          .Component("MeshRenderer", {{"materials", {ContentPaths::SawRaw(set)}}})
                          .Component("MeshCollider")
                          .Component("PaintableTexture", {{"texture", ContentPaths::SawTexture(set)}})
                          .Component("CounterA"));
            // Shadows are switched off both ways, so the see-through slots do not darken the parts
            // near them.
            slots.Child(PartNode(part, mesh).Component(
                "MeshRenderer", {{"materials", {kPlaceholderMaterial}}, {"castShadows", false}, {"receiveShadows", false}}));
            const Vector2 half = (part.outline.Max() - part.outline.Min()) * 0.5f;
            // Added in the same order as the nodes and with the position and scale the finished
            // part carries, so the finale starts from matching values.
            toy.parts.push_back({part.name, part.position, kSolidInset, half});
        }

        const std::string animations = "Toys/Animations/" + key;
        // The clip path given here must be the one the clip is written to on the next line,
        // without its extension.
        const ToyFinale::Assets finale = ToyFinale::Build(toy, animations + " Finale");
        out.Json(animations + " Finale.json", finale.clip, true);
        out.Json(animations + ".json", finale.controller);

        // Parts with areas 3 and 1 and usedTexels of 0.8 and 0.4 give (2.4 + 0.4) / 4 = 0.7, which
        // scales kPaintedShare. A total area of zero counts as 1 and avoids a division by zero.
        const float doneRatio = kPaintedShare * (areaSum > 0 ? paintable / areaSum : 1);
        NodeBuilder root(row.name);
        // The three groups are reached through references, and all three are also added as
        // children below. The animator and audio source references point at the root itself, so
        // those components must stay on it.
        root.Component("Collection", {{"SolidParts", solid.Ref()},
                                      {"TransparentParts", slots.Ref()},
                                      {"effects", finale.effectRefs},
                                      {"audioClips", finale.audioClips},
                                      {"m_Animator", root.Ref()},
                                      {"SidaParts", raw.Ref()},
                                      {"m_DoneRatio", JsonNumbers::Round(doneRatio, 4)},
                                      {"customAudioSource", root.Ref()}})
            .Component("Animator", {{"controller", animations}})
            .Component("AudioSource", {{"playOnAwake", false}})
            .Component("CustomAudioSource")
            .Child(solid)
            .Child(raw)
            .Child(slots)
            .Child(finale.effects);
        out.Template(ModelPath(series, row.id) + ".json", root.json());
    }
    return true;
}

}  // namespace nf::content
