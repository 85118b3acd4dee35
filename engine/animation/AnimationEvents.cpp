/*
 * Keeps a table from operation names to typed callbacks and runs them on a target's components.
 * Add fills the table as component types register. Send looks a name up and picks at most one
 * entry per component; the stored call then converts the argument or reports it through
 * WarnMismatch.
 */
#include "engine/animation/AnimationEvents.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace nf {

namespace {
struct Entry {
    std::type_index type;
    bool (*accepts)(const Component&);
    std::function<void(Component&, const AnimationEventArg&)> call;
};
std::map<std::string, std::vector<Entry>>& Table() {
    // Built on first use, because registrations run from static initialisers in other .cpp files,
    // whose order is not fixed.
    static std::map<std::string, std::vector<Entry>> table;
    return table;
}

// The operation for this component: the one registered for its exact type, else one of a base class.
const Entry* FindFor(const std::vector<Entry>& entries, const Component& c) {
    const std::type_index dynamicType(typeid(c));
    // Exact matches go first, so a derived type's own entry wins over its base's even when the
    // base registered earlier.
    for (const Entry& e : entries)
        if (e.type == dynamicType) return &e;
    for (const Entry& e : entries)
        if (e.accepts(c)) return &e;
    return nullptr;
}
}  // namespace

bool AnimationEvents::Add(const std::string& name, std::type_index type, Accept accepts, Call call) {
    Table()[name].push_back({type, accepts, std::move(call)});
    return true;
}

void AnimationEvents::WarnMismatch(const std::string& name, const Component& c, const char* expected,
                                   const AnimationEventArg& arg) {
    std::string got = AnimationEventArg::TypeName(arg.type());
    // A destroyed or null object yields a null cast, so the message then says just "object".
    if (auto* component = dynamic_cast<const Component*>(arg.objectValue()))
        got += std::string(" ") + component->TypeName();
    Log::Warning("Animation event {} on {} of {}: expects {}, got {}",
                 name, c.TypeName(), c.gameObject().name, expected, got);
}

int AnimationEvents::Send(GameObject& target, const std::string& name, const AnimationEventArg& arg) {
    auto it = Table().find(name);
    if (it == Table().end()) return 0;
    // Snapshots: an operation may add or remove components while the event is being sent.
    const std::vector<Entry> entries = it->second;
    // Held as Refs, so a component destroyed by an earlier call reads empty below and is skipped.
    std::vector<Ref<Component>> components;
    for (const auto& c : target.components()) components.emplace_back(c.get());
    int called = 0;
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        if (const Entry* e = FindFor(entries, *c)) {
            e->call(*c, arg);
            ++called;
        }
    }
    return called;
}

}  // namespace nf
