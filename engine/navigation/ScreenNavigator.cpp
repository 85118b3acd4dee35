/*
 * Keeps a stack of screens, each instantiated from a scene, and changes it only in the Navigation
 * phase of a frame. Load, Add and Close merely queue requests, so screen callbacks may call them
 * at any time; Step prunes dead entries, passes on the back key, advances animations and then runs
 * the queue. Execute builds screens and hands them to Show, while closing runs from BeginClose to
 * FinishClose, at once or after the hide animation. An optional loading screen lives outside the
 * stack and is brought up for a load before the old screens go.
 */
#include "engine/navigation/ScreenNavigator.h"

#include <algorithm>
#include <climits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/input/Input.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/DontChangeCanvasCamera.h"
#include "engine/render/Camera.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace nf {

namespace {
std::string ScenePath(const std::string& name) { return "Scenes/" + name; }

// The scene's template, or null with "Scene not found: Scenes/<Name>.json (<reason>)" logged.
std::shared_ptr<Template> FindScene(const std::string& name) {
    std::string reason;
    auto scene = name.empty() ? nullptr : Resources::Load<Template>(ScenePath(name), &reason);
    if (!scene)
        Log::Error("Scene not found: {}.json ({})", ScenePath(name), name.empty() ? "no name" : reason);
    return scene;
}
}  // namespace

ScreenNavigator::ScreenNavigator(World& world) : m_World(world) {}

ScreenNavigator::~ScreenNavigator() = default;

ScreenNavigator& ScreenNavigator::Of(World& world) {
    if (ScreenNavigator* existing = world.GetSystem<ScreenNavigator>()) return *existing;
    return world.AddSystem<ScreenNavigator>(world);
}

Camera& ScreenNavigator::uiCamera() {
    // Created on first use, and again if the object was destroyed or lost its camera; callers
    // should ask each time instead of keeping the reference.
    if (GameObject* go = m_UiCamera.Get())
        if (Camera* camera = go->GetComponent<Camera>()) return *camera;
    GameObject* go = m_World.CreateGameObject("UICamera");
    go->layer = kUiLayer;
    // Far from the 3D content, so that the canvases standing in front of it are seen by it alone.
    go->transform().SetLocalPosition(Vector3(0, -10000, 0));
    // The camera must outlive Load, which destroys the objects of the old screens.
    m_World.DontDestroyOnLoad(go);
    auto* camera = go->AddComponent<Camera>();
    camera->projection = CameraProjection::Orthographic;
    // Clearing only depth leaves the picture already drawn visible behind the user interface.
    camera->clearFlags = CameraClearFlags::DepthOnly;
    camera->depth = 100;
    camera->cullingMask = 1 << kUiLayer;
    m_UiCamera.Reset(go);
    return *camera;
}

void ScreenNavigator::Load(const std::string& sceneName, std::any data) {
    m_Requests.push_back({RequestKind::Load, sceneName, std::move(data)});
}

void ScreenNavigator::Add(const std::string& sceneName, std::any data) {
    m_Requests.push_back({RequestKind::Add, sceneName, std::move(data)});
}

void ScreenNavigator::Close() { m_Requests.push_back({RequestKind::Close, {}, {}}); }

void ScreenNavigator::ShowLoading(bool show) {
    if (show && m_LoadingSceneName.empty()) Log::Warning("ScreenNavigator.ShowLoading: no loading scene is set");
    // Only the wish is recorded; the next navigation step acts on it, so showing and hiding before
    // that step has no visible effect.
    m_LoadingRequested = show;
}

std::vector<std::string> ScreenNavigator::stack() const {
    std::vector<std::string> names;
    // Entries whose root was destroyed since the last Prune are still in m_Stack and are skipped
    // here.
    for (const StackEntry& s : m_Stack)
        if (s.root) names.push_back(s.name);
    return names;
}

Controller* ScreenNavigator::top() const {
    for (auto it = m_Stack.rbegin(); it != m_Stack.rend(); ++it)
        if (it->root) return it->controller.Get();
    return nullptr;
}

// True while a request waits or a screen is animating; a loading screen shown through ShowLoading
// does not count by itself.
bool ScreenNavigator::busy() const {
    if (!m_Requests.empty()) return true;
    return std::any_of(m_Stack.begin(), m_Stack.end(), [](const StackEntry& s) { return s.phase != Phase::Shown; });
}

void ScreenNavigator::Step(FramePhase phase) {
    if (phase != FramePhase::Navigation) return;
    // The order matters. Pruning first gives the back key a live top screen; the key comes before
    // the requests, so a Close it queues runs in this same step; animations advance before the
    // requests, so a screen shown now does not lose this frame's time from its animation.
    Prune();
    HandleBackKey();
    AdvanceAnimations(m_World.time().unscaledDeltaTime);
    ProcessRequests();
    SetLoadingVisible(m_LoadingRequested || m_LoadingForLoad);
}

void ScreenNavigator::Prune() {
    // A screen whose objects were destroyed by other code leaves the stack silently.
    m_Stack.erase(std::remove_if(m_Stack.begin(), m_Stack.end(), [](const StackEntry& s) { return !s.root; }),
                  m_Stack.end());
}

void ScreenNavigator::HandleBackKey() {
    Input* input = m_World.GetSystem<Input>();
    // The press is consumed even if the next check then ignores it, so it cannot take effect later
    // when the animation ends.
    if (!input || !input->ConsumeBackKey()) return;
    // Only a screen at rest takes the key: not while it animates, loads or has navigation pending.
    if (m_Stack.empty() || isLoadingShown() || !m_Requests.empty() || m_Stack.back().phase != Phase::Shown) return;
    if (Controller* controller = m_Stack.back().controller.Get()) controller->OnKeyBack();
}

void ScreenNavigator::AdvanceAnimations(float seconds) {
    for (std::size_t i = 0; i < m_Stack.size();) {
        StackEntry& s = m_Stack[i];
        // The condition also counts the time down, but only for screens that are not at rest.
        if (s.phase == Phase::Shown || (s.remaining -= seconds) > 0) {
            ++i;
        } else if (s.phase == Phase::Hiding) {
            // The next entry slides into index i, so i is not raised, and s must not be used after
            // this call.
            FinishClose(i);  // removes it
        } else {
            s.phase = Phase::Shown;
            ++i;
            // Called last, after the phase is set, so the callback sees the screen at rest.
            if (Controller* c = s.controller.Get()) c->OnShown();
        }
    }
}

void ScreenNavigator::ProcessRequests() {
    // Read before the loop: a load runs at once only if the loading screen was already up when
    // this step began. Otherwise the first step shows it and leaves the request queued, and the
    // second step loads. If the loading scene cannot be shown, the load goes ahead without it.
    const bool loadingWasShown = isLoadingShown();
    // Requests queued by callbacks run in this same step too; the limit keeps screens that go on
    // queuing from holding up the frame, and the rest wait for the next step.
    for (int n = 0; n < kMaxRequestsPerStep && !m_Requests.empty(); ++n) {
        if (m_Requests.front().kind == RequestKind::Load && !m_LoadingSceneName.empty() && !loadingWasShown) {
            m_LoadingForLoad = true;
            SetLoadingVisible(true);
            if (isLoadingShown()) return;  // drawn this frame; the load runs at the next step, under it
        }
        // Taken out of the queue before it runs, because the callbacks it triggers may add to the
        // queue.
        Request request = std::move(m_Requests.front());
        m_Requests.pop_front();
        Execute(request);
    }
}

void ScreenNavigator::Execute(Request& request) {
    switch (request.kind) {
        case RequestKind::Close: BeginClose(); return;
        case RequestKind::Load: {
            // Cleared even if the load fails, so the loading screen goes at the end of this step
            // unless ShowLoading asked for it.
            m_LoadingForLoad = false;
            auto scene = FindScene(request.name);
            // Checked before anything is destroyed, so a missing scene leaves the current screens
            // up.
            if (!scene) return;
            m_World.DestroyScreenObjects();  // every screen with its shield; kept objects stay
            // The old screens go without a hide animation, and no OnHidden is called here.
            m_Stack.clear();
            GameObject* root = Instantiate(*scene, nullptr, m_World);
            if (!root) return;
            m_Stack.push_back({request.name, Ref<GameObject>(root), {}, {}});
            break;
        }
        case RequestKind::Add: {
            auto scene = FindScene(request.name);
            if (!scene) return;
            // Created ahead of the screen, so that it comes earlier among the roots when both have
            // the same sorting order.
            GameObject* shield = CreateShield();
            GameObject* root = Instantiate(*scene, nullptr, m_World);
            if (!root) {
                m_World.DestroyImmediate(shield);
                return;
            }
            m_Stack.push_back({request.name, Ref<GameObject>(root), {}, Ref<GameObject>(shield)});
            FitShield(*shield, *root);
            break;
        }
    }
    // Both Load and Add arrive here with the new screen as the last entry.
    Show(m_Stack.back(), std::move(request.data));
}

void ScreenNavigator::AdoptCanvases(GameObject& root) {
    Camera& camera = uiCamera();
    for (Canvas* canvas : root.GetComponentsInChildren<Canvas>(true)) {
        if (canvas->GetComponent<DontChangeCanvasCamera>()) continue;
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera.Reset(&camera);
    }
}

GameObject* ScreenNavigator::CreateShield() {
    GameObject* shield = m_World.CreateGameObject("Shield");
    shield->layer = kUiLayer;
    shield->AddComponent<RectTransform>();
    shield->AddComponent<Canvas>();
    GameObject* cover = m_World.CreateGameObject("Cover", &shield->transform());
    cover->layer = kUiLayer;
    auto* rect = cover->AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size stretch the cover over the whole canvas.
    rect->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    rect->SetSizeDelta(Vector2(0, 0));
    rect->SetAnchoredPosition(Vector2(0, 0));
    auto* image = cover->AddComponent<Image>();
    image->color = m_ShieldColor;
    // Makes the cover catch pointer input, so that the screens below do not react.
    image->raycastTarget = true;
    AdoptCanvases(*shield);
    return shield;
}

void ScreenNavigator::FitShield(GameObject& shield, GameObject& screenRoot) {
    // Drawn just under the screen it shields: its lowest sorting order, and before it in hierarchy order.
    int lowest = INT_MAX;
    for (Canvas* canvas : screenRoot.GetComponentsInChildren<Canvas>(true))
        if (canvas->isRootCanvas()) lowest = std::min(lowest, canvas->sortingOrder);
    // Root canvases with orders 3 and 5 put the shield at 3; a screen without a root canvas gives
    // 0.
    shield.GetComponent<Canvas>()->sortingOrder = lowest == INT_MAX ? 0 : lowest;
}

void ScreenNavigator::Show(StackEntry& screen, std::any data) {
    // Screen callbacks only queue requests, so `screen` stays in place while they run.
    GameObject& root = *screen.root;
    AdoptCanvases(root);
    KeepLoadingOnTop();
    screen.controller.Reset(root.GetComponent<Controller>());
    Controller* controller = screen.controller.Get();
    if (!controller) {
        Log::Error("Screen {}.json has no Controller on its root", ScenePath(screen.name));
        return;
    }
    if (controller->SceneName() != screen.name)
        Log::Warning("Screen {}.json: its controller names the scene \"{}\"",
                     ScenePath(screen.name), controller->SceneName());
    controller->OnActive(std::move(data));
    // OnActive may have destroyed its own screen, so the reference is tested again before the
    // controller is used.
    if (!screen.controller) return;
    screen.remaining = controller->PlayShowAnimation();
    if (screen.remaining > 0) {
        screen.phase = Phase::Showing;
        return;
    }
    screen.phase = Phase::Shown;
    controller->OnShown();
}

void ScreenNavigator::BeginClose() {
    // Callbacks run earlier in this step may have destroyed screens, and the count below must
    // cover live ones only.
    Prune();
    if (m_Stack.empty()) {
        Log::Warning("ScreenNavigator.Close: there is no screen to close");
        return;
    }
    StackEntry& s = m_Stack.back();
    // Two Close requests in a row thus close two screens when hiding takes no time, but only one
    // when the first is still animating.
    if (s.phase == Phase::Hiding) return;  // already closing
    if (m_Stack.size() == 1) {
        Log::Warning("ScreenNavigator.Close: {} is the only screen; it stays", s.name);
        return;
    }
    s.phase = Phase::Hiding;
    Controller* controller = s.controller.Get();
    s.remaining = controller ? controller->PlayHideAnimation() : 0;
    if (s.remaining <= 0) FinishClose(m_Stack.size() - 1);
}

void ScreenNavigator::FinishClose(std::size_t index) {
    // A copy, because Prune erases the entry in the stack while its references are still needed.
    StackEntry closing = m_Stack[index];
    // A screen added while this one was hiding sits above it and keeps the focus.
    const bool wasTop = index + 1 == m_Stack.size();
    if (Controller* c = closing.controller.Get()) c->OnHidden();
    if (GameObject* root = closing.root.Get()) m_World.DestroyImmediate(root);
    if (GameObject* shield = closing.shield.Get()) m_World.DestroyImmediate(shield);
    // This is what takes the entry off the stack: its root is gone now.
    Prune();
    // Closing index 1 of 3 is not the top (2 against 3), so no screen regains focus.
    if (!wasTop || m_Stack.empty()) return;
    StackEntry& below = m_Stack.back();
    if (below.phase == Phase::Hiding) return;
    if (Controller* c = below.controller.Get()) c->OnReFocus();
}

// Runs at each navigation step and does nothing when the loading screen is already as wanted.
void ScreenNavigator::SetLoadingVisible(bool visible) {
    if (!visible || m_LoadingSceneName.empty()) {
        if (m_Loading.root) {
            if (Controller* c = m_Loading.controller.Get()) c->OnHidden();
            if (GameObject* root = m_Loading.root.Get()) m_World.DestroyImmediate(root);
        }
        m_Loading = {};
        return;
    }
    // A name that failed is remembered, so the scene is not tried and logged again every frame;
    // setting another name allows a new try.
    if (m_Loading.root || m_LoadingFailedFor == m_LoadingSceneName) return;
    auto scene = FindScene(m_LoadingSceneName);
    GameObject* root = scene ? Instantiate(*scene, nullptr, m_World) : nullptr;
    if (!root) {
        m_LoadingFailedFor = m_LoadingSceneName;
        return;
    }
    // Keeps it alive while Load destroys the old screens beneath it.
    m_World.DontDestroyOnLoad(root);
    m_Loading = {m_LoadingSceneName, Ref<GameObject>(root), Ref<Controller>(root->GetComponent<Controller>()), {}};
    AdoptCanvases(*root);
    KeepLoadingOnTop();
    if (Controller* c = m_Loading.controller.Get()) {
        // The loading screen plays no show animation, so both callbacks follow directly.
        c->OnActive({});
        c->OnShown();
    }
}

// Needed again after each new screen, whose root would otherwise come after the loading screen's.
void ScreenNavigator::KeepLoadingOnTop() {
    if (GameObject* root = m_Loading.root.Get()) m_World.SetRootIndex(root, INT_MAX);
}

}  // namespace nf
