#pragma once
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/template/TemplateFieldReader.h"
#include "engine/template/Template.h"

namespace nf {

// Creates the objects and components of a template in a world and resolves its references. The
// caller brackets it with World::BeginPlacement/EndPlacement, so no Awake runs while it works.
class TemplatePlacer {
public:
    explicit TemplatePlacer(World& world) : m_World(world) {}
    // The placed root, or null with `error` set (nothing is left in the world then).
    GameObject* Place(const Template& tmpl, Transform* parent, std::string& error);

private:
    struct ScopedRef {
        PendingRef ref;
        GameObject* scope;  // root of the template the reference was written in
    };
    GameObject* PlaceNode(const TemplateNode& node, Transform* parent, GameObject* scope, std::string& error);
    bool ApplyFields(Component& component, const TemplateJson& fields, const std::string& jsonPath,
                     GameObject* scope, std::string& error);
    bool Resolve(const ScopedRef& scoped, std::string& error);

    World& m_World;
    std::vector<ScopedRef> m_Refs;
};

}  // namespace nf
