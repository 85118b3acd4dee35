/*
 * Runs a world of game objects frame by frame. Frame advances the game and real clocks, then
 * interleaves the systems' steps with the world's own Start, Update, sequence, LateUpdate and
 * destruction passes. Flags on a component record which callbacks it has had, so Awake, OnEnable,
 * OnDisable and Start stay paired and in order on whichever path reaches them. m_Objects owns the
 * objects, while m_Roots and the child lists are plain pointers that give the order. Destroy
 * queues a target, and RunDestruction later removes it through RemoveObject or RemoveComponent.
 * Changes to the hierarchy raise a version number that tells RunUpdate when its cached walks are
 * stale.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"

namespace nf {

namespace {

// A sequence that ended by throwing: the exception is logged, the game goes on.
void LogSequenceFailure(Sequence::Handle h) {
    auto err = h.promise().error;
    // Callers pass in finished sequences of both kinds; one that ended normally holds no
    // exception.
    if (!err) return;
    try {
        // An exception_ptr cannot be inspected directly, so it is thrown again for the handlers
        // below to sort out.
        std::rethrow_exception(err);
    } catch (const std::exception& e) {
        Log::Error("Sequence failed: {}", e.what());
    } catch (...) {
        Log::Error("Sequence failed with an unknown exception");
    }
}

// Appends the object, then its descendants depth first, so a parent comes before its children.
// Inactive objects and those waiting for destruction are included; callers that care must filter.
void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) {
    out.push_back(&go);
    for (Transform* c : go.transform().children()) CollectSubtree(c->gameObject(), out);
}
}  // namespace

World::World(std::unique_ptr<FrameClock> clock) : m_Clock(std::move(clock)) {}

World::~World() {
    // RemoveObject takes entries out of m_Roots, so the loop needs a copy.
    std::vector<GameObject*> roots = m_Roots;
    // Objects go while the systems still exist, because RemoveObject runs callbacks and reports
    // each removal to every system.
    for (GameObject* r : roots)
        if (r->IsAlive()) RemoveObject(*r);
    // Clearing the list does not free a coroutine, so handles still set are destroyed by hand
    // first.
    for (auto& s : m_Sequences)
        if (s.root) s.root.destroy();
    m_Sequences.clear();
    m_DelayedCalls.clear();
    // Systems go last-added first, each out of the table before it is destroyed, so a system's destructor
    // that looks another one up finds it alive or not at all.
    while (!m_Systems.empty()) {
        for (WorldSystem*& slot : m_SystemBySlot)
            if (slot == m_Systems.back().get()) slot = nullptr;
        m_Systems.pop_back();
    }
}

// The object enters m_Roots even when a parent is given, since it has none until SetParent runs.
// m_Objects keeps ownership; the returned pointer is a plain view.
GameObject* World::CreateGameObject(const std::string& name, Transform* parent) {
    auto owned = std::make_unique<GameObject>(*this, name);
    GameObject* go = owned.get();
    m_Objects.push_back(std::move(owned));
    m_Roots.push_back(go);
    HierarchyChanged();
    if (parent) go->transform().SetParent(parent, false);
    return go;
}

// ---- roots ----

void World::AttachRoot(GameObject* go) {
    m_Roots.push_back(go);
    HierarchyChanged();
}

void World::DetachRoot(GameObject* go) {
    m_Roots.erase(std::remove(m_Roots.begin(), m_Roots.end(), go), m_Roots.end());
    HierarchyChanged();
}

// An object that is not a root gets the number of roots, one past the last valid index, and not
// -1.
int World::RootIndex(const GameObject* go) const {
    auto it = std::find(m_Roots.begin(), m_Roots.end(), go);
    return static_cast<int>(it - m_Roots.begin());
}

// The object is taken out first, so the index counts places among the other roots. With roots A,
// B, C, moving A to 5 leaves B, C, clamps 5 to 2 and gives B, C, A. The version raised by
// DetachRoot covers the insertion too.
void World::SetRootIndex(GameObject* go, int index) {
    DetachRoot(go);
    index = std::clamp(index, 0, static_cast<int>(m_Roots.size()));
    m_Roots.insert(m_Roots.begin() + index, go);
}

// Roots marked for destruction are left out here although they stay in m_Roots until they are
// removed.
std::vector<GameObject*> World::Roots() const {
    std::vector<GameObject*> out;
    out.reserve(m_Roots.size());
    for (GameObject* r : m_Roots)
        if (!r->m_DestroyPending) out.push_back(r);
    return out;
}

// Unlike Roots, this keeps objects that are waiting for destruction.
std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> out;
    for (GameObject* r : m_Roots) CollectSubtree(*r, out);
    return out;
}

// Builds the full object list on each call, so the cost grows with the world. Among equal names
// the first in depth-first order wins.
GameObject* World::Find(const std::string& name) const {
    for (GameObject* go : AllObjects())
        if (go->name == name && go->activeInHierarchy() && !go->m_DestroyPending) return go;
    return nullptr;
}

// ---- lifecycle ----

void World::AwakeComponent(Component& c) {
    if (c.m_Awoken) return;
    // Set before the call, so code in Awake that activates the object again cannot run Awake
    // twice.
    c.m_Awoken = true;
    c.Awake();
}

void World::EnableComponent(Component& c) {
    if (c.m_EnabledCalled || !c.m_Enabled || !c.gameObject().activeInHierarchy()) return;
    c.m_EnabledCalled = true;
    c.OnEnable();
    // A component switched off and on before its Start is queued twice; RunStart skips the second
    // entry by its m_Started check.
    if (!c.m_Started) m_StartQueue.emplace_back(&c);
}

// Does nothing unless OnEnable has run, so the deactivation and removal paths can call it without
// checking first.
void World::DisableComponent(Component& c) {
    if (!c.m_EnabledCalled) return;
    c.m_EnabledCalled = false;
    c.OnDisable();
}

void World::OnComponentAttached(Component& c) {
    HierarchyChanged();
    ++m_ComponentsVersion;
    // Waking is put off here: EndPlacement does it for a placed tree, and ActivateTree when an
    // inactive object is switched on.
    if (m_PlacementDepth > 0 || !c.gameObject().activeInHierarchy()) return;
    AwakeComponent(c);
    EnableComponent(c);
}

void World::OnComponentEnabledChanged(Component& c) {
    // A component that has not woken needs nothing now, because ActivateTree reads m_Enabled when
    // its turn comes.
    if (!c.gameObject().activeInHierarchy() || !c.m_Awoken) return;
    if (c.m_Enabled)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void World::ActivateTree(GameObject& go) {
    if (!go.activeInHierarchy()) return;
    // Components may add components or children while being woken: iterate by index over a snapshot.
    std::vector<Ref<Component>> comps;
    for (auto& c : go.m_Components) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        Component* c = ref.Get();
        // An earlier component's callback may have removed this one or switched the object off, so
        // both are checked again before each step.
        if (!c || !go.activeInHierarchy()) continue;
        AwakeComponent(*c);
        if (c->IsAlive() && go.activeInHierarchy()) EnableComponent(*c);
    }
    // Taken after the components woke, so children they added are visited too. Those already awake
    // are not woken again, thanks to the flags.
    std::vector<Ref<GameObject>> children;
    for (Transform* t : go.transform().children()) children.emplace_back(&t->gameObject());
    for (auto& child : children)
        if (GameObject* g = child.Get()) ActivateTree(*g);
}

void World::DeactivateTree(GameObject& go) {
    for (auto& c : go.m_Components) {
        DisableComponent(*c);
        // Deactivation ends the behaviour's sequences for good, but its delayed calls stay queued,
        // unlike on removal.
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) StopSequences(*b);
    }
    // A child that is switched off itself was inactive already, so its subtree has nothing to
    // undo.
    for (Transform* t : go.transform().children())
        if (t->gameObject().m_ActiveSelf) DeactivateTree(t->gameObject());
}

void World::OnActiveChanged(GameObject& go, bool wasActiveInHierarchy) {
    HierarchyChanged();
    if (m_PlacementDepth > 0) return;
    bool now = go.activeInHierarchy();
    // Switching an object under an inactive parent changes its own flag but not its effective
    // state, so no callbacks run.
    if (now == wasActiveInHierarchy) return;
    if (now)
        ActivateTree(go);
    else
        DeactivateTree(go);
}

void World::BeginPlacement() { ++m_PlacementDepth; }

void World::EndPlacement(GameObject* placedRoot) {
    if (m_PlacementDepth > 0) --m_PlacementDepth;
    // Placements nest. With a depth of 2 the first end drops it to 1 and returns; the tree is
    // woken by the end that reaches 0.
    if (m_PlacementDepth > 0 || !placedRoot) return;
    std::vector<GameObject*> tree;
    CollectSubtree(*placedRoot, tree);
    // OnLoaded reaches every component of the tree, inactive objects included, before ActivateTree
    // runs the first Awake.
    for (GameObject* go : tree)
        for (auto& c : go->m_Components) c->OnLoaded();
    ActivateTree(*placedRoot);
}

// ---- destruction ----

void World::Destroy(Object* target, float delaySeconds) {
    if (!target || !target->IsAlive()) return;
    if (dynamic_cast<Transform*>(target)) {
        Log::Error("Destroy: a Transform cannot be destroyed on its own; destroy its GameObject");
        return;
    }
    // Due times are in game time, so a timeScale of 0 holds them back. At time 10 a delay of 2 is
    // due at 12, and a delay of 0 or less is due at 10, which the next RunDestruction accepts.
    m_PendingDestroy.push_back({target, target->LivenessToken(), m_GameTime + std::max(0.0f, delaySeconds)});
    // An object destroyed without delay disappears from Roots, Find and newly collected walks at
    // once, though its callbacks wait for the destruction pass. With a delay it stays in normal
    // use until due.
    if (delaySeconds <= 0)
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            go->m_DestroyPending = true;
            HierarchyChanged();
        }
}

// Uses the same removal as the deferred path, but the target is gone on return. A Transform is
// ignored here without a log line.
void World::DestroyImmediate(Object* target) {
    if (!target || !target->IsAlive()) return;
    if (auto* go = dynamic_cast<GameObject*>(target))
        RemoveObject(*go);
    else if (auto* c = dynamic_cast<Component*>(target); c && !dynamic_cast<Transform*>(c))
        RemoveComponent(*c);
}

void World::DontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    // The mark goes on the root, whichever object of the tree was passed, because
    // DestroyScreenObjects looks at roots.
    go->transform().root()->gameObject().m_KeepAcrossScreens = true;
}

// Asks the root as it is now, so moving an object under another root can change the answer.
bool World::IsKeptAcrossScreens(const GameObject* go) const {
    return go && const_cast<GameObject*>(go)->transform().root()->gameObject().m_KeepAcrossScreens;
}

void World::DestroyScreenObjects() {
    // A root that an OnDestroy creates during the loop is not in this copy and so outlives the
    // call.
    std::vector<GameObject*> roots = m_Roots;
    for (GameObject* r : roots)
        if (r->IsAlive() && !r->m_KeepAcrossScreens) RemoveObject(*r);
}

void World::RemoveComponent(Component& c) {
    if (!c.IsAlive()) return;
    DisableComponent(c);
    // A component that never woke gets no OnDestroy, which keeps Awake and OnDestroy paired.
    if (c.m_Awoken) c.OnDestroy();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) {
        StopSequences(*b);
        // The null name matches every delayed call of this behaviour.
        CancelInvoke(*b, nullptr);
    }
    // Systems hear of the removal before Expire, while the component can still be used.
    for (auto& s : m_Systems) s->OnObjectRemoved(c);
    c.Expire();
    // Fetched before the erase below, after which c must not be touched.
    GameObject& go = c.gameObject();
    HierarchyChanged();
    auto& list = go.m_Components;
    list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; }), list.end());
    ++m_ComponentsVersion;
}

void World::RemoveObject(GameObject& root) {
    if (!root.IsAlive()) return;
    std::vector<GameObject*> tree;
    CollectSubtree(root, tree);
    // The whole tree is marked first, so callbacks below that call Find do not get an object that
    // is on its way out.
    for (GameObject* go : tree) go->m_DestroyPending = true;
    HierarchyChanged();
    // Each pass covers the whole tree before the next begins, so the OnDisable calls come ahead of
    // the first OnDestroy.
    for (GameObject* go : tree)
        for (auto& c : go->m_Components) DisableComponent(*c);
    for (GameObject* go : tree)
        for (auto& c : go->m_Components) {
            if (c->m_Awoken && c->IsAlive()) c->OnDestroy();
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
                StopSequences(*b);
                CancelInvoke(*b, nullptr);
            }
        }
    // Reported before the tree is unlinked, so a system can still read its place in the hierarchy.
    for (GameObject* go : tree) {
        for (auto& c : go->m_Components)
            for (auto& s : m_Systems) s->OnObjectRemoved(*c);
        for (auto& s : m_Systems) s->OnObjectRemoved(*go);
    }
    Transform& t = root.transform();
    // The parent's child list or m_Roots would otherwise keep a pointer to freed memory.
    if (t.parent()) {
        auto& sib = t.parent()->m_Children;
        sib.erase(std::remove(sib.begin(), sib.end(), &t), sib.end());
        t.m_Parent = nullptr;
    } else {
        DetachRoot(&root);
    }
    std::unordered_set<GameObject*> doomed(tree.begin(), tree.end());
    // Everything in the tree expires before any of it is freed, so Refs between its members read
    // empty while destructors run.
    for (GameObject* go : tree) {
        for (auto& c : go->m_Components) c->Expire();
        go->Expire();
    }
    m_Objects.erase(std::remove_if(m_Objects.begin(), m_Objects.end(),
                                   [&](const std::unique_ptr<GameObject>& p) { return doomed.count(p.get()) > 0; }),
                    m_Objects.end());
    ++m_ComponentsVersion;
}

void World::RunDestruction() {
    // Destroying may destroy more (OnDestroy): loop until nothing due is left.
    for (int guard = 0; guard < 64; ++guard) {
        // Entries not yet due move to the front and due ones to the back, each group in call
        // order. At time 5, dues 4, 7, 5 become 7 and then 4, 5.
        auto it = std::stable_partition(m_PendingDestroy.begin(), m_PendingDestroy.end(),
                                        [&](const PendingDestroy& p) { return p.due > m_GameTime; });
        // Due entries leave the queue before any is handled, because an OnDestroy may call Destroy
        // and grow it.
        std::vector<PendingDestroy> due(std::make_move_iterator(it), std::make_move_iterator(m_PendingDestroy.end()));
        m_PendingDestroy.erase(it, m_PendingDestroy.end());
        if (due.empty()) return;
        for (const PendingDestroy& p : due) {
            // An earlier entry may have taken this target along, as when a parent and its child,
            // or one object twice, were queued.
            if (p.alive.expired()) continue;
            if (auto* go = dynamic_cast<GameObject*>(p.target))
                RemoveObject(*go);
            else if (auto* c = dynamic_cast<Component*>(p.target))
                RemoveComponent(*c);
        }
    }
}

// ---- sequences and delayed calls ----

SequenceId World::StartSequence(Behaviour& owner, Sequence sequence) {
    // Ids start at 1, so 0 tells the caller that nothing was started.
    if (!sequence.Valid()) return 0;
    if (!owner.gameObject().activeInHierarchy() || !owner.IsAlive()) {
        Log::Warning("StartSequence: {} is inactive; the sequence does not run", owner.gameObject().name);
        return 0;
    }
    // Release hands over the coroutine, which the world must destroy from here on.
    RunningSequence s{m_NextSequenceId++, Ref<Behaviour>(&owner), sequence.Release()};
    s.root.promise().world = this;
    SequenceId id = s.id;
    // A running sequence may start another, so the outer one's state is kept aside and put back
    // after the first resume.
    Sequence::Handle outer = m_Resuming;
    bool outerStop = m_StopResuming;
    m_Resuming = s.root;
    m_StopResuming = false;
    // The sequence runs up to its first suspension before StartSequence returns.
    bool alive = ResumeSequence(s);
    if (m_StopResuming) alive = false;
    m_Resuming = outer;
    m_StopResuming = outerStop;
    // A sequence that ends in its first stretch never enters the list; its id is still returned
    // but matches nothing later.
    if (alive)
        m_Sequences.push_back(s);
    else
        s.root.destroy();
    return id;
}

// Reports the end, normal or by exception, but leaves destroying the coroutine to the caller.
bool World::ResumeSequence(RunningSequence& s) {
    s.root.resume();
    if (s.root.done()) {
        LogSequenceFailure(s.root);
        return false;
    }
    return true;
}

void World::StopRunning(RunningSequence& s) {
    if (!s.root) return;
    // A sequence cannot be destroyed while its own code runs: it is destroyed when it next suspends.
    if (s.root == m_Resuming) {
        m_StopResuming = true;
        return;
    }
    s.root.destroy();
    // An empty handle marks the entry as dead. It stays in the vector, which a caller may be
    // walking, until RunSequences erases it.
    s.root = {};
}

std::size_t World::RunningSequenceCount() const {
    return static_cast<std::size_t>(
        std::count_if(m_Sequences.begin(), m_Sequences.end(), [](const RunningSequence& s) { return bool(s.root); }));
}

void World::StopSequence(SequenceId id) {
    for (auto& s : m_Sequences)
        if (s.id == id) StopRunning(s);
}

// Matches through the Ref, which reads empty once the owner has expired, so removal must call this
// before Expire.
void World::StopSequences(const Behaviour& owner) {
    for (auto& s : m_Sequences)
        if (s.owner.Get() == &owner) StopRunning(s);
}

void World::RunSequences() {
    using Kind = Sequence::WaitState::Kind;
    // Index loop: sequences started while running are appended and wait for their first check.
    std::size_t count = m_Sequences.size();
    for (std::size_t i = 0; i < count; ++i) {
        RunningSequence& s = m_Sequences[i];
        if (!s.root) continue;
        Behaviour* owner = s.owner.Get();
        if (!owner || !owner->gameObject().activeInHierarchy()) {
            s.root.destroy();
            s.root = {};
            continue;
        }
        // The entry stores the outermost coroutine, but the innermost unfinished one is what
        // waits. If the root waits for a nested sequence that pauses for 2 seconds, that pause
        // decides.
        Sequence::Handle leaf = s.root;
        while (leaf.promise().wait.kind == Kind::Nested && leaf.promise().wait.nested &&
               !leaf.promise().wait.nested.done())
            leaf = leaf.promise().wait.nested;
        const auto& w = leaf.promise().wait;
        bool ready = false;
        switch (w.kind) {
            // The small allowance lets a wait end on the frame it should when the summed steps
            // land a hair below the target.
            case Kind::GameTime: ready = m_GameTime >= w.until - 1e-6; break;
            case Kind::RealTime: ready = m_RealTime >= w.until - 1e-6; break;
            case Kind::Frame: ready = m_Time.frameCount >= w.frame; break;
            case Kind::Until: ready = !w.predicate || w.predicate(); break;
            // The descent above stops at a Nested wait when the nested sequence is absent or done,
            // so its parent may go on.
            case Kind::None:
            case Kind::Nested: ready = true; break;
        }
        if (!ready) continue;
        Sequence::Handle root = s.root;
        // Set to the root and not the leaf, because StopRunning compares it with the stored root
        // handle.
        m_Resuming = root;
        m_StopResuming = false;
        leaf.resume();
        m_Resuming = {};
        // The vector may have grown during resume: re-fetch by index.
        RunningSequence& after = m_Sequences[i];
        // StopRunning left the destruction to this point, where the coroutine is no longer
        // executing.
        if (m_StopResuming) {
            root.destroy();
            after.root = {};
            continue;
        }
        if (after.root && root.done()) {
            LogSequenceFailure(root);
            root.destroy();
            after.root = {};
        }
    }
    // Erased after the loop, so the indexes used above stay right.
    m_Sequences.erase(std::remove_if(m_Sequences.begin(), m_Sequences.end(), [](const auto& s) { return !s.root; }),
                      m_Sequences.end());

    // Calls added by a callback lie beyond this count and wait for the next frame.
    std::size_t calls = m_DelayedCalls.size();
    for (std::size_t i = 0; i < calls && i < m_DelayedCalls.size(); ++i) {
        if (m_DelayedCalls[i].cancelled || !m_DelayedCalls[i].owner) {
            m_DelayedCalls[i].cancelled = true;
            continue;
        }
        if (m_DelayedCalls[i].due > m_GameTime + 1e-6) continue;
        // Copied out, because the callback may call Invoke, and a growing vector would move the
        // function while it runs.
        std::function<void()> fn = m_DelayedCalls[i].fn;
        // The next time counts from the due time, not from now, so lateness does not add up. A
        // call due at 1.0 that repeats every 0.5 and runs at 1.7 is next due at 1.5, on the
        // following frame. Updating before the call lets the callback cancel its own repeat.
        if (m_DelayedCalls[i].repeat > 0)
            m_DelayedCalls[i].due += m_DelayedCalls[i].repeat;
        else
            m_DelayedCalls[i].cancelled = true;
        fn();
    }
    m_DelayedCalls.erase(std::remove_if(m_DelayedCalls.begin(), m_DelayedCalls.end(),
                                        [](const DelayedCall& c) { return c.cancelled; }),
                         m_DelayedCalls.end());
}

// A negative delay counts as zero, and even then the call waits for RunSequences. The same name
// can be queued several times.
void World::Invoke(Behaviour& owner, const std::string& name, float delay, float repeat, std::function<void()> fn) {
    m_DelayedCalls.push_back({Ref<Behaviour>(&owner), name, m_GameTime + std::max(0.0f, delay), repeat, std::move(fn)});
}

// Entries are marked and not erased, since a delayed call may cancel others while RunSequences
// walks the list.
void World::CancelInvoke(const Behaviour& owner, const std::string* name) {
    for (auto& c : m_DelayedCalls)
        if (c.owner.Get() == &owner && (!name || c.name == *name)) c.cancelled = true;
}

bool World::IsInvoking(const Behaviour& owner, const std::string& name) const {
    for (auto& c : m_DelayedCalls)
        if (!c.cancelled && c.owner.Get() == &owner && c.name == name) return true;
    return false;
}

// ---- frame ----

void World::AddPhaseHook(FramePhase phase, std::function<void()> hook) { m_PhaseHooks[phase].push_back(std::move(hook)); }

std::size_t SystemSlot(std::atomic<std::size_t>& slot) {
    static std::atomic<std::size_t> s_LastSlot{0};
    std::size_t current = slot.load(std::memory_order_acquire);
    if (current != 0) return current;
    // Numbers begin at 1 because 0 means no slot yet. If the exchange fails, it loads the other
    // thread's number into current.
    const std::size_t taken = s_LastSlot.fetch_add(1, std::memory_order_relaxed) + 1;
    // Another thread may have given the type a slot meanwhile: theirs holds, this number goes unused.
    return slot.compare_exchange_strong(current, taken, std::memory_order_acq_rel) ? taken : current;
}

void World::StepSystems(FramePhase phase) {
    // The size is read on every pass, so a system added by another's Step is stepped in the same
    // phase.
    for (std::size_t i = 0; i < m_Systems.size(); ++i) m_Systems[i]->Step(phase);
    auto it = m_PhaseHooks.find(phase);
    if (it != m_PhaseHooks.end())
        for (auto& hook : it->second) hook();
}

void World::CollectActiveComponents(uint8_t hooks, std::vector<Component*>& out) const {
    out.clear();
    std::vector<GameObject*>& stack = m_WalkStack;
    stack.clear();
    // Pushed in reverse so that they pop in order. Roots A (with child C) and B are stacked as B,
    // A; A pops and pushes C, giving A, C, B.
    for (auto it = m_Roots.rbegin(); it != m_Roots.rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        // Children of a skipped object are never pushed, so testing each object's own switch is
        // enough.
        if (!go->m_ActiveSelf || go->m_DestroyPending) continue;
        for (auto& c : go->m_Components)
            if (!hooks || (ComponentTypes::Hooks(c->typeIndex()) & hooks)) out.push_back(c.get());
        const auto& ch = go->transform().children();
        for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
}

void World::RunStart() {
    std::vector<Ref<Component>> queue;
    // Components enabled by a Start go into the fresh queue and start next frame.
    queue.swap(m_StartQueue);
    for (auto& ref : queue) {
        Component* c = ref.Get();
        // A component that is disabled now loses its entry; EnableComponent queues it again later.
        if (!c || c->m_Started || !c->isActiveAndEnabled()) continue;
        c->m_Started = true;
        c->Start();
    }
}

void World::RunUpdate(bool late) {
    // The walk is collected again only after the hierarchy changed. It is taken out of its storage while
    // in use, so a nested walk (a hook running a frame) collects its own.
    CachedWalk& cached = late ? m_LateUpdateWalk : m_UpdateWalk;
    std::vector<Component*> walk = std::move(cached.components);
    uint64_t collectedAt = cached.version;
    cached.version = 0;
    if (collectedAt != m_HierarchyVersion) {
        CollectActiveComponents(late ? kLateUpdateHook : kUpdateHook, walk);
        collectedAt = m_HierarchyVersion;
    }
    for (Component* c : walk) {
        // Raw pointers stay valid within a phase: removal happens only in the destruction phase.
        if (!c->IsAlive() || !c->m_Started || !c->m_EnabledCalled) continue;
        if (late)
            c->LateUpdate();
        else
            c->Update();
    }
    cached.components = std::move(walk);
    // Stored with the version it was collected at, so a change made during this pass forces a new
    // collection next time.
    cached.version = collectedAt;
}

void World::Frame() {
    // The cap holds for real time as well: with a maximum of 0.1, a stall of 2 seconds moves
    // m_RealTime by 0.1.
    float dt = std::min(m_Clock->NextFrameSeconds(), m_Time.maximumDeltaTime);
    m_Time.unscaledDeltaTime = dt;
    m_Time.deltaTime = dt * m_Time.timeScale;
    m_RealTime += dt;
    m_GameTime += static_cast<double>(dt) * m_Time.timeScale;
    m_Time.unscaledTime = static_cast<float>(m_RealTime);
    m_Time.time = static_cast<float>(m_GameTime);
    ++m_Time.frameCount;

    StepSystems(FramePhase::Input);
    StepSystems(FramePhase::Contacts);
    // Where the world has work of its own in a phase, systems and hooks step first.
    StepSystems(FramePhase::Start);
    RunStart();
    StepSystems(FramePhase::Update);
    RunUpdate(false);
    StepSystems(FramePhase::Sequences);
    RunSequences();
    StepSystems(FramePhase::Tweens);
    StepSystems(FramePhase::Animation);
    StepSystems(FramePhase::LateUpdate);
    RunUpdate(true);
    StepSystems(FramePhase::Destruction);
    RunDestruction();
    StepSystems(FramePhase::Navigation);
    StepSystems(FramePhase::Render);
}

void World::SetApplicationPaused(bool paused) {
    // Repeating the current state sends no callbacks. The flag does not hold back Frame.
    if (paused == m_Paused) return;
    m_Paused = paused;
    std::vector<Component*> all;
    CollectActiveComponents(0, all);
    for (Component* c : all)
        if (c->IsAlive() && c->m_EnabledCalled) c->OnApplicationPause(paused);
}

}  // namespace nf
