/*
 * Builds game objects around a Transform, switches them on and off, and attaches further
 * components, passing activity changes and attachments on to the World.
 */
#include "engine/core/GameObject.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/World.h"

namespace nf {

GameObject::GameObject(World& world, std::string name_) : name(std::move(name_)), m_World(&world) {
    auto t = std::make_unique<Transform>();
    m_Transform = t.get();
    t->m_GameObject = this;
    t->m_Transform = m_Transform;
    m_Components.push_back(std::move(t));
}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = m_Transform; t; t = t->parent())
        if (!t->gameObject().m_ActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == m_ActiveSelf) return;
    // Taken before the flag changes, since afterwards the earlier hierarchy state could no longer
    // be computed.
    bool was = activeInHierarchy();
    m_ActiveSelf = active;
    m_World->OnActiveChanged(*this, was);
}

Component* GameObject::AddComponent(const std::string& typeName) {
    auto c = ComponentRegistry::Create(typeName);
    if (!c) return nullptr;
    Component* raw = c.get();
    Attach(std::move(c));
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The back pointers are set first, so they are in place when the world is told of the
    // component.
    c.m_GameObject = this;
    c.m_Transform = m_Transform;
    m_Components.push_back(std::move(component));
    m_World->OnComponentAttached(c);
}

}  // namespace nf
