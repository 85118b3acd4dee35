/*
 * Builds a template's objects in the world in two passes. PlaceNode creates objects parent first,
 * applies transform and component fields, and collects references in m_Refs with the root they are
 * relative to; Place then resolves them, when all targets exist. On failure each level destroys
 * the object it made and returns null, so the error unwinds to Place, which adds the template's
 * path.
 */
#include "engine/template/TemplatePlacer.h"

namespace nf {

GameObject* TemplatePlacer::Place(const Template& tmpl, Transform* parent, std::string& error) {
    m_Refs.clear();
    GameObject* root = PlaceNode(tmpl.root(), parent, nullptr, error);
    for (std::size_t i = 0; root && i < m_Refs.size(); ++i)
        if (!Resolve(m_Refs[i], error)) {
            // The list still holds pointers into the destroyed tree, so the loop must stop: the
            // null root ends it before another entry is used.
            m_World.DestroyImmediate(root);
            root = nullptr;
        }
    m_Refs.clear();
    if (!error.empty()) error = tmpl.path() + ": " + error;
    return root;
}

GameObject* TemplatePlacer::PlaceNode(const TemplateNode& node, Transform* parent, GameObject* scope,
                                      std::string& error) {
    if (node.placed) {
        // A null scope makes the placed root the scope of its own template, so references written
        // there do not search the outer tree.
        GameObject* go = PlaceNode(node.placed->root(), parent, nullptr, error);
        if (!go) return nullptr;
        go->name = node.name;
        if (node.active) go->SetActive(*node.active);
        // The overrides come after the placed root's own fields, so they win; members they leave
        // out keep the placed values.
        if (!ApplyFields(go->transform(), node.transform, node.transformPath, scope, error)) {
            m_World.DestroyImmediate(go);
            return nullptr;
        }
        return go;
    }
    GameObject* go = m_World.CreateGameObject(node.name, parent);
    if (!scope) scope = go;
    go->tag = node.tag;
    go->layer = node.layer;
    go->SetActive(node.active.value_or(true));
    bool ok = ApplyFields(go->transform(), node.transform, node.transformPath, scope, error);
    for (std::size_t i = 0; ok && i < node.components.size(); ++i) {
        const TemplateComponent& tc = node.components[i];
        Component* c = go->AddComponent(tc.type);
        if (!c) {
            error = tc.jsonPath + ": component type \"" + tc.type + "\" is not registered";
            ok = false;
            break;
        }
        c->SetEnabled(tc.enabled);
        ok = ApplyFields(*c, tc.fields, tc.jsonPath, scope, error);
    }
    for (std::size_t i = 0; ok && i < node.children.size(); ++i)
        ok = PlaceNode(node.children[i], &go->transform(), scope, error) != nullptr;
    if (ok) return go;
    // Children made so far hang below this object and go with it.
    m_World.DestroyImmediate(go);
    return nullptr;
}

bool TemplatePlacer::ApplyFields(Component& component, const TemplateJson& fields, const std::string& jsonPath,
                                 GameObject* scope, std::string& error) {
    TemplateFieldReader::Outcome outcome;
    outcome.refPaths = false;  // the template was checked when it loaded
    TemplateFieldReader::Read(component, fields, jsonPath, outcome);
    if (!outcome.error.empty()) {
        error = outcome.error;
        return false;
    }
    for (PendingRef& ref : outcome.refs) m_Refs.push_back(ScopedRef{std::move(ref), scope});
    return true;
}

bool TemplatePlacer::Resolve(const ScopedRef& scoped, std::string& error) {
    if (scoped.ref.ResolveBelow(scoped.scope->transform())) return true;
    error = "cannot resolve reference \"" + scoped.ref.path + "\" from " + scoped.scope->name;
    return false;
}

}  // namespace nf
