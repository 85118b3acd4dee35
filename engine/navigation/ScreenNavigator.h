#pragma once
// engine/navigation: screens as scenes: the screen controller base and the per-world navigator that
// loads, adds and closes them. Uses engine/core, engine/input, engine/render, engine/template, engine/ui.
#include <any>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace nf {

class Camera;
class Controller;
class GameObject;

// The screens of the game. A screen is the scene template "Scenes/<Name>.json" whose root carries its
// Controller. Requests (Load, Add, Close, ShowLoading) may come at any time and take effect in
// FramePhase::Navigation, in the order they were made (also those made by screen callbacks there):
//
//   Load(name, data)  every screen and every object not kept across screens is destroyed, then the new
//                     screen is placed; with a loading scene set, the loading indicator is shown first and
//                     the load happens at the next Navigation step (the indicator is drawn for a frame).
//   Add(name, data)   the screen goes on top, behind it a shield: a full-screen image in the shield colour
//                     that takes the touches meant for the screens below.
//   Close()           the top screen plays its hide animation, gets OnHidden, is destroyed with its shield,
//                     then the screen below gets OnReFocus. A Close while the top screen is already closing,
//                     or of the only screen, is ignored.
//
// A placed screen gets OnActive(data), then its show animation, then OnShown. Canvases of a placed screen
// are drawn by the navigator's user-interface camera (camera space), except canvases whose object carries
// DontChangeCanvasCamera. The system back key (Input) calls OnKeyBack on the top screen's controller when
// that screen is shown. A scene that cannot be loaded logs "Scene not found: Scenes/<Name>.json (<reason>)"
// and leaves the screens as they were. Animation times are real seconds (the time scale does not slow
// them).
class ScreenNavigator final : public WorldSystem {
public:
    explicit ScreenNavigator(World& world);
    ~ScreenNavigator() override;

    // The world's navigator, added when it has none.
    static ScreenNavigator& Of(World& world);

    static constexpr int kUiLayer = 5;
    static constexpr int kMaxRequestsPerStep = 32;

    // Configuration.
    void SetLoadingSceneName(const std::string& name) { m_LoadingSceneName = name; }
    const std::string& loadingSceneName() const { return m_LoadingSceneName; }
    void SetShieldColor(const Color& color) { m_ShieldColor = color; }
    const Color& shieldColor() const { return m_ShieldColor; }
    // The camera drawing the screens' canvases (created on first use, kept across screens).
    Camera& uiCamera();

    // Requests.
    void Load(const std::string& sceneName, std::any data = {});
    void Add(const std::string& sceneName, std::any data = {});
    void Close();
    void ShowLoading(bool show);

    // The screens, bottom to top (a closing screen stays listed until it is destroyed).
    std::vector<std::string> stack() const;
    Controller* top() const;
    bool isLoadingShown() const { return static_cast<bool>(m_Loading.root); }
    // Requests waiting or screens showing or hiding.
    bool busy() const;

    void Step(FramePhase phase) override;

private:
    enum class Phase { Showing, Shown, Hiding };
    struct StackEntry {
        std::string name;
        Ref<GameObject> root;
        Ref<Controller> controller;
        Ref<GameObject> shield;
        Phase phase = Phase::Shown;
        float remaining = 0;  // seconds left of its show or hide animation
    };
    enum class RequestKind { Load, Add, Close };
    struct Request {
        RequestKind kind;
        std::string name;
        std::any data;
    };

    void HandleBackKey();
    void AdvanceAnimations(float seconds);
    void ProcessRequests();
    void Execute(Request& request);
    void AdoptCanvases(GameObject& root);
    GameObject* CreateShield();
    void FitShield(GameObject& shield, GameObject& screenRoot);
    void Show(StackEntry& screen, std::any data);
    void BeginClose();
    void FinishClose(std::size_t index);
    void Prune();
    void SetLoadingVisible(bool visible);
    void KeepLoadingOnTop();

    World& m_World;
    std::string m_LoadingSceneName;
    Color m_ShieldColor{0, 0, 0, 0.5f};
    Ref<GameObject> m_UiCamera;
    std::vector<StackEntry> m_Stack;
    StackEntry m_Loading;
    std::deque<Request> m_Requests;
    bool m_LoadingRequested = false;  // ShowLoading(true)
    bool m_LoadingForLoad = false;    // shown for a Load waiting for the next step
    std::string m_LoadingFailedFor;   // a loading scene that could not be placed (not tried again)
};

}  // namespace nf
