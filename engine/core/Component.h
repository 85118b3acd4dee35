#pragma once
#include <memory>
#include <vector>

#include "engine/core/ComponentType.h"
#include "engine/core/FieldVisitor.h"
#include "engine/core/Object.h"

namespace nf {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

// Declares a component type's name (used by templates, the registry and Ref fields) and the frame hooks
// it overrides. Use inside the class body: NF_COMPONENT(AudioManager)
#define NF_COMPONENT(Type)                                                                                 \
public:                                                                                                    \
    static const char* StaticTypeName() { return #Type; }                                                  \
    const char* TypeName() const override { return #Type; }                                                \
    ::nf::DeclaredHooks Hooks() const override {                                                           \
        using Plain = void (::nf::Component::*)();                                                         \
        return {&typeid(Type),                                                                             \
                static_cast<uint8_t>((std::is_same_v<decltype(&Type::Update), Plain> ? 0 : ::nf::kUpdateHook) | \
                                     (std::is_same_v<decltype(&Type::LateUpdate), Plain> ? 0 : ::nf::kLateUpdateHook))}; \
    }                                                                                                      \
                                                                                                           \
private:

// A part attached to a GameObject. Every component can be enabled and disabled and receives the
// lifecycle hooks; the world calls them in the frame order described in World.h.
class Component : public Object {
public:
    static const char* StaticTypeName() { return "Component"; }
    virtual const char* TypeName() const = 0;

    // The serialisable fields, declared once (see FieldVisitor).
    virtual void Fields(FieldVisitor&) {}

    GameObject& gameObject() const { return *m_GameObject; }
    Transform& transform() const { return *m_Transform; }
    World& world() const;

    bool enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // The frame hooks this component's class overrides (every hook unless its class declares them).
    virtual DeclaredHooks Hooks() const { return {}; }
    // The number of this component's dynamic type (ComponentTypes).
    uint32_t typeIndex() const {
        if (!m_TypeIndex) m_TypeIndex = ComponentTypes::Register(*this, Hooks());
        return m_TypeIndex;
    }
    bool HasHook(ComponentHook hook) const { return (ComponentTypes::Hooks(typeIndex()) & hook) != 0; }

    // The first component of type T on this component's object.
    template <class T>
    T* GetComponent() const {
        for (const auto& c : ComponentList())
            if (auto* t = ComponentCast<T>::From(c.get()); t && c->IsAlive()) return t;
        return nullptr;
    }

    // Lifecycle hooks.
    virtual void Awake() {}      // once, when the object first becomes active (inside Instantiate)
    virtual void OnEnable() {}   // after Awake and whenever it becomes active and enabled again
    virtual void Start() {}      // once, before the first Update
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}  // when destroyed (only for components that were awoken)
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    // Called after a template's fields and references are all set, before Awake, on every
    // component of the placed tree (active or not). For engine components that derive state.
    virtual void OnLoaded() {}

private:
    const std::vector<std::unique_ptr<Component>>& ComponentList() const;
    friend class GameObject;
    friend class World;
    GameObject* m_GameObject = nullptr;
    Transform* m_Transform = nullptr;  // its object's
    bool m_Enabled = true;
    bool m_Awoken = false;
    bool m_Started = false;
    bool m_EnabledCalled = false;  // OnEnable delivered and OnDisable not yet
    mutable uint32_t m_TypeIndex = 0;  // 0 until first asked
};

template <class T>
inline T* ComponentCast<T>::From(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        const uint32_t type = c->typeIndex();
        const std::ptrdiff_t offset = type < s_Offsets.size() && s_Offsets[type] != kUnknown ? s_Offsets[type] : Learn(c, type);
        if (offset == kNotA) return nullptr;
        if constexpr (std::is_base_of_v<Component, T>)
            return static_cast<T*>(c);
        else
            return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

template <class T>
std::ptrdiff_t ComponentCast<T>::Learn(Component* c, uint32_t type) {
    if (type >= s_Offsets.size()) s_Offsets.resize(type + 1, kUnknown);
    T* t = dynamic_cast<T*>(c);
    s_Offsets[type] = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
    return s_Offsets[type];
}

}  // namespace nf
