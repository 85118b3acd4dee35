#pragma once
// engine/core: the ground floor: the world and its frame, game objects, components and transforms,
// references, sequences, time, resources and their content file system, the preferences store, the
// log, random numbers and the process-state resets. Uses only the standard library, JSON, fmt and spdlog.
#include <atomic>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"

namespace nf {

class Behaviour;

// The steps of one frame, in order. Systems (input, physics, tweens, animation, navigator, renderer)
// attach to the phases they serve; the world itself runs Start, Update, sequences, LateUpdate and
// destruction.
enum class FramePhase {
    Input,        // 1. after the clock advanced: poll input
    Contacts,     // 2. trigger and collision contacts
    Start,        // 3. Start of new components (world)
    Update,       // 4. Update (world)
    Sequences,    // 5. due sequences and delayed calls (world)
    Tweens,       // 6.
    Animation,    // 7.
    LateUpdate,   // 8. LateUpdate (world)
    Destruction,  // 9. deferred destruction (world)
    Navigation,   // 10. screen transitions
    Render,       // 11. desktop only
};

// A per-world service stepped in the frame phases it asks for. Found with World::GetSystem<T>().
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual void Step(FramePhase) {}
    // Called when an object is about to be removed, so systems can forget it.
    virtual void OnObjectRemoved(Object&) {}

    // The world that added this system (null for a system built on its own, as some tests do).
    World* ownerWorld() const { return m_OwnerWorld; }

private:
    friend class World;
    World* m_OwnerWorld = nullptr;
};

// Each system type's slot in a world's system table: a small number taken the first time the type is
// added to any world, the same in every world (0 until then). Looking a system up is an index.
template <class T>
inline std::atomic<std::size_t> g_SystemSlot{0};
// The slot of a type, taking the next free one if it has none yet.
std::size_t SystemSlot(std::atomic<std::size_t>& slot);

// Owns every GameObject, runs the frame and the timed work of behaviours.
class World {
public:
    explicit World(std::unique_ptr<FrameClock> clock = std::make_unique<FixedStepClock>());
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Time& time() { return m_Time; }
    const Time& time() const { return m_Time; }
    // Game and real time in seconds as the world sums them (double; time() hands them out as float).
    // Waits, delayed calls and delayed destroys are timed against these.
    double gameClock() const { return m_GameTime; }
    double realClock() const { return m_RealTime; }
    FrameClock& clock() { return *m_Clock; }

    // A new active object at the root, or under `parent` (local transform identity). Its components'
    // Awake runs when they are added.
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    // Destroys an object (with its children) or a component at the end of this frame, or after
    // `delaySeconds` of game time. OnDisable and OnDestroy run then; Refs read empty afterwards.
    void Destroy(Object* target, float delaySeconds = 0);
    // Removes at once (tools and tests; not during iteration of that object's components).
    void DestroyImmediate(Object* target);
    // Keeps a root object (and its tree) when screens change.
    void DontDestroyOnLoad(GameObject* go);
    bool IsKeptAcrossScreens(const GameObject* go) const;
    // Destroys every root object not kept across screens (a screen load).
    void DestroyScreenObjects();

    std::vector<GameObject*> Roots() const;
    std::vector<GameObject*> AllObjects() const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // In hierarchy order over the roots.
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (GameObject* root : Roots()) {
            auto found = root->GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), found.begin(), found.end());
        }
        return out;
    }
    GameObject* Find(const std::string& name) const;  // first active object with that name

    // One frame in the order of FramePhase.
    void Frame();
    // Pause or resume the app: OnApplicationPause on every active component.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return m_Paused; }

    // Systems.
    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto sys = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *sys;
        ref.m_OwnerWorld = this;
        m_Systems.push_back(std::move(sys));
        const std::size_t slot = SystemSlot(g_SystemSlot<T>);
        if (slot >= m_SystemBySlot.size()) m_SystemBySlot.resize(slot + 1, nullptr);
        m_SystemBySlot[slot] = &ref;
        return ref;
    }
    // The system of exactly type T last added to this world; null if none was.
    template <class T>
    T* GetSystem() const {
        const std::size_t slot = g_SystemSlot<T>.load(std::memory_order_relaxed);
        return slot < m_SystemBySlot.size() ? static_cast<T*>(m_SystemBySlot[slot]) : nullptr;
    }
    // Extra work in a phase without a system (front ends: render, driver hooks).
    void AddPhaseHook(FramePhase phase, std::function<void()> hook);

    // Sequences and delayed calls (used through Behaviour).
    SequenceId StartSequence(Behaviour& owner, Sequence sequence);
    void StopSequence(SequenceId id);
    void StopSequences(const Behaviour& owner);
    void Invoke(Behaviour& owner, const std::string& name, float delay, float repeat, std::function<void()> fn);
    void CancelInvoke(const Behaviour& owner, const std::string* name);
    bool IsInvoking(const Behaviour& owner, const std::string& name) const;
    std::size_t RunningSequenceCount() const;

    // Lifecycle plumbing for GameObject and Component.
    void OnComponentAttached(Component& c);
    void OnActiveChanged(GameObject& go, bool wasActiveInHierarchy);
    void OnComponentEnabledChanged(Component& c);
    // Root order (the sibling order of objects without a parent).
    void AttachRoot(GameObject* go);
    void DetachRoot(GameObject* go);
    int RootIndex(const GameObject* go) const;
    void SetRootIndex(GameObject* go, int index);
    // Which objects and components the frame walks, or their order, changed (counted by hierarchyVersion).
    void HierarchyChanged() { ++m_HierarchyVersion; }
    uint64_t hierarchyVersion() const { return m_HierarchyVersion; }
    // Counts the components attached to and removed from this world's objects (a removal counts once the
    // components are gone), so what is looked up among an object's components can be kept until then.
    // Unlike hierarchyVersion it stays when objects are activated, created, moved or reordered.
    uint64_t componentsVersion() const { return m_ComponentsVersion; }
    // While a template is being placed, Awake is held back and run over the whole tree at the end.
    void BeginPlacement();
    void EndPlacement(GameObject* placedRoot);

private:
    struct RunningSequence {
        SequenceId id;
        Ref<Behaviour> owner;
        Sequence::Handle root;  // outermost coroutine, destroyed when finished or stopped
    };
    struct DelayedCall {
        Ref<Behaviour> owner;
        std::string name;
        double due;
        float repeat;  // <= 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };

    void RunStart();
    void RunUpdate(bool late);
    void RunSequences();
    void RunDestruction();
    void StepSystems(FramePhase phase);
    void ActivateTree(GameObject& go);
    void DeactivateTree(GameObject& go);
    void AwakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void RemoveObject(GameObject& go);
    void RemoveComponent(Component& c);
    bool ResumeSequence(RunningSequence& s);  // false when it ended
    void StopRunning(RunningSequence& s);
    // The components of active objects in hierarchy order whose types have one of `hooks` (0: all of them), into `out`.
    void CollectActiveComponents(uint8_t hooks, std::vector<Component*>& out) const;

    Time m_Time;
    // The clocks summed in double, so long runs do not drift.
    double m_GameTime = 0;
    double m_RealTime = 0;
    std::unique_ptr<FrameClock> m_Clock;
    std::vector<std::unique_ptr<GameObject>> m_Objects;  // every object, roots and children
    std::vector<GameObject*> m_Roots;
    std::vector<std::unique_ptr<WorldSystem>> m_Systems;
    std::vector<WorldSystem*> m_SystemBySlot;  // by system slot; slot 0 (no type) stays null
    std::map<FramePhase, std::vector<std::function<void()>>> m_PhaseHooks;
    std::vector<Ref<Component>> m_StartQueue;
    std::vector<RunningSequence> m_Sequences;
    std::vector<DelayedCall> m_DelayedCalls;
    struct PendingDestroy {
        Object* target;
        std::weak_ptr<void> alive;  // taken at Destroy: the target may be removed some other way first
        double due;
    };
    std::vector<PendingDestroy> m_PendingDestroy;
    SequenceId m_NextSequenceId = 1;
    Sequence::Handle m_Resuming;  // the sequence whose code is running now
    bool m_StopResuming = false;  // it asked to be stopped
    // The Update and LateUpdate walks as last collected, at a hierarchy version (0: none or in use).
    struct CachedWalk {
        uint64_t version = 0;
        std::vector<Component*> components;
    };
    uint64_t m_HierarchyVersion = 1;
    uint64_t m_ComponentsVersion = 1;
    CachedWalk m_UpdateWalk;
    CachedWalk m_LateUpdateWalk;
    mutable std::vector<GameObject*> m_WalkStack;  // the walks' depth-first stack
    int m_PlacementDepth = 0;
    bool m_Paused = false;
};

}  // namespace nf
