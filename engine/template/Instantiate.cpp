/*
 * Builds object trees in a world, from a template or from a live object. Each route ends in Place,
 * which runs TemplatePlacer between BeginPlacement and EndPlacement and logs a failure under the
 * caller's name. Clone goes through a template as well: it writes the original as a document with
 * null references, parses that and places the result. It then walks both trees in step to carry
 * the references over, before the placement ends.
 */
#include "engine/template/Instantiate.h"

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/template/RefCollector.h"
#include "engine/template/TemplatePlacer.h"
#include "engine/template/TemplateWriter.h"

namespace nf {

namespace {

using BeforeWaking = std::function<void(GameObject& root)>;

GameObject* Place(const Template& tmpl, Transform* parent, World& world, const std::string& caller,
                  const BeforeWaking& beforeWaking) {
    // A null parent skips this check. It comes before BeginPlacement, so the early return leaves
    // no placement open.
    if (parent && &parent->world() != &world) {
        Log::Error("{}: {}: the parent belongs to another world", caller, tmpl.path());
        return nullptr;
    }
    world.BeginPlacement();
    std::string error;
    GameObject* root = TemplatePlacer(world).Place(tmpl, parent, error);
    // The hook needs the finished tree but must run before EndPlacement, so that references are
    // set by the time components wake.
    if (root && beforeWaking) beforeWaking(*root);
    // Reached on failure too, with a null root, so the BeginPlacement above is matched on both
    // outcomes.
    world.EndPlacement(root);
    if (!root) Log::Error("{}: {}", caller, error);
    return root;
}

// Pairs each object and component of the original tree with its copy (same structure, same order).
void PairTrees(GameObject& original, GameObject& copy, std::unordered_map<const Object*, Object*>& pairs,
               std::vector<std::pair<Component*, Component*>>& components) {
    // The object and its transform enter the map as possible reference targets; `components` takes
    // the written components, whose own fields are scanned later.
    pairs[&original] = &copy;
    pairs[&original.transform()] = &copy.transform();
    auto from = TemplateWriter::WrittenComponents(original);
    auto to = TemplateWriter::WrittenComponents(copy);
    for (std::size_t i = 0; i < from.size() && i < to.size(); ++i) {
        pairs[from[i]] = to[i];
        components.emplace_back(from[i], to[i]);
    }
    const auto& fromChildren = original.transform().children();
    const auto& toChildren = copy.transform().children();
    // Stops at the shorter list: a child without a counterpart gets no pair, and references to it
    // keep their target.
    for (std::size_t i = 0; i < fromChildren.size() && i < toChildren.size(); ++i)
        PairTrees(fromChildren[i]->gameObject(), toChildren[i]->gameObject(), pairs, components);
}

// Works in two passes, because a component may refer to an object later in the tree: the map must
// be complete before a reference is looked up in it.
void RemapReferences(GameObject& original, GameObject& copy) {
    std::unordered_map<const Object*, Object*> pairs;
    std::vector<std::pair<Component*, Component*>> components;
    PairTrees(original, copy, pairs, components);
    for (auto [from, to] : components) {
        RefCollector fromRefs, toRefs;
        from->Fields(fromRefs);
        to->Fields(toRefs);
        // References match by position: the third one collected from the original belongs to the
        // third one of its copy.
        for (std::size_t i = 0; i < fromRefs.refs.size() && i < toRefs.refs.size(); ++i) {
            Object* target = fromRefs.refs[i].get();
            auto it = pairs.find(target);
            // A target outside the tree is not in the map and is set unchanged; a null target is
            // handled the same way and stays null.
            toRefs.refs[i].set(it != pairs.end() ? it->second : target);
        }
    }
}

}  // namespace

GameObject* Instantiate(const Template& tmpl, Transform* parent, World& world) {
    return Place(tmpl, parent, world, "Instantiate", nullptr);
}

GameObject* Instantiate(std::string_view templatePath, Transform* parent, World& world) {
    std::string error;
    const auto tmpl = Resources::Load<Template>(templatePath, &error);
    if (!tmpl) {
        Log::Error("Instantiate: {}: {}", templatePath, error);
        return nullptr;
    }
    return Instantiate(*tmpl, parent, world);
}

GameObject* Clone(GameObject& original, Transform* parent) {
    const std::string caller = "Clone: " + original.name;
    // References are left empty in the document and copied from the original once the copy exists.
    auto document = TemplateWriter::Write(original, [](const RefField&, std::string&) { return TemplateJson(); });
    if (!document) {
        Log::Error("{}: {}", caller, document.error().message);
        return nullptr;
    }
    auto tmpl = Template::Parse(document.value(), "copy of " + original.name);
    if (!tmpl) {
        Log::Error("{}: {}", caller, tmpl.error().message);
        return nullptr;
    }
    // The lambda holds `original` by reference, which works because Place calls it before
    // returning.
    return Place(*tmpl.value(), parent, original.world(), caller,
                 [&original](GameObject& copy) { RemapReferences(original, copy); });
}

}  // namespace nf
