/*
 * Holds the components of a game object and finds them by type, on the object itself, down its
 * children or up its parents. The searches go through ComponentCast and skip components that are
 * no longer alive. Both AddComponent forms end in Attach, which takes ownership and informs the
 * World. Pointers handed out do not own what they point to; m_Components does.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace nf {

class World;

// Layers are 0..31; a layer outside that range is in no mask.
constexpr int kLayerCount = 32;
// LayerBit(5) is 32 and LayerBit(32) is 0; the range test also keeps the shift from being
// undefined.
constexpr int LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1 << layer : 0; }

// A named object in a world: a Transform plus components. Owned by its World.
class GameObject final : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    World& world() const { return *m_World; }
    Transform& transform() const { return *m_Transform; }

    bool activeSelf() const { return m_ActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool CompareTag(const std::string& t) const { return tag == t; }

    // Adds a component; if the object is active in a running world, Awake and OnEnable run now.
    template <class T>
    T* AddComponent() {
        auto owned = std::make_unique<T>();
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    // By registered type name; null when the name is unknown.
    Component* AddComponent(const std::string& typeName);

    template <class T>
    T* GetComponent() const {
        for (auto& c : m_Components)
            if (auto* t = ComponentCast<T>::From(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_Components)
            if (auto* t = ComponentCast<T>::From(c.get()); t && c->IsAlive()) out.push_back(t);
        return out;
    }
    // Depth-first in hierarchy order, this object first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(*this, includeInactive, out);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Gathers the whole subtree before taking the first match, so it costs as much as the full
        // search.
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    T* GetComponentInParent() const;

    // Unfiltered, unlike the searches above: components that are no longer alive are included
    // while they stay in the list.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_Components; }

private:
    friend class World;
    friend class Component;
    void Attach(std::unique_ptr<Component> component);
    template <class T>
    static void CollectInChildren(const GameObject& go, bool includeInactive, std::vector<T*>& out) {
        // An inactive object ends the descent, since everything below it is inactive in the
        // hierarchy too.
        if (!includeInactive && !go.activeInHierarchy()) return;
        for (auto& c : go.m_Components)
            if (auto* t = ComponentCast<T>::From(c.get()); t && c->IsAlive()) out.push_back(t);
        for (Transform* child : go.transform().children())
            CollectInChildren<T>(child->gameObject(), includeInactive, out);
    }

    World* m_World;
    // Points into m_Components, whose first entry the constructor makes the Transform.
    Transform* m_Transform;
    std::vector<std::unique_ptr<Component>> m_Components;
    bool m_ActiveSelf = true;
    bool m_DestroyPending = false;
    bool m_KeepAcrossScreens = false;
};

// Starts at this object itself and ignores whether the objects are active.
template <class T>
T* GameObject::GetComponentInParent() const {
    for (Transform* t = m_Transform; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>()) return c;
    return nullptr;
}

// GameObject is given its name here because the general template asks for T::StaticTypeName().
template <>
inline const char* RefTypeName<GameObject>() {
    return "GameObject";
}

}  // namespace nf
