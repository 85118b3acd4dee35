// UI costs of one frame: the canvas layout pass (what the event system does once a frame), a hit test,
// and building the renderer's draw list.
#include <memory>

#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDrawList.h"

namespace {

using namespace nf;

// The unique_ptr keeps the world alive for the whole benchmark; events and canvas are plain
// pointers into it and must not be used once this struct is gone.
struct UiWorld {
    std::unique_ptr<World> world = std::make_unique<World>();
    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;

    // Fixes the screen at 1080 x 1920 before anything else is made; the builders below use sizes
    // meant for it, such as the 1080 wide top bar.
    UiWorld() {
        Screen::Of(*world).SetSize(1080, 1920);
        world->AddSystem<Input>();
        events = &world->AddSystem<EventSystem>(*world);
        GameObject* go = world->CreateGameObject("Canvas");
        go->AddComponent<RectTransform>();
        go->AddComponent<CanvasScaler>();
        canvas = go->AddComponent<Canvas>();
    }
    // Makes a child of `parent` with the given size delta and anchored position. Anchors and pivot
    // keep the component's defaults, so a caller that needs others sets them on the returned rect,
    // as BuildBrowser does for its content.
    RectTransform* Rect(const char* name, Transform& parent, Vector2 pos, Vector2 size) {
        GameObject* go = world->CreateGameObject(name, &parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return rt;
    }
    Text* Label(Transform& parent, const char* words) {
        Text* t = Rect("Label", parent, Vector2(0), Vector2(300, 80))->gameObject().AddComponent<Text>();
        t->text = words;
        t->fontSize = 48;
        return t;
    }
};

// About what the Game screen shows: a top bar, progress bar, key slots, buttons with labels, a toggle
// and a tutorial panel: 40 elements.
void BuildGameScreen(UiWorld& ui) {
    Transform& root = ui.canvas->transform();
    RectTransform* bar = ui.Rect("TopBar", root, Vector2(0, 860), Vector2(1080, 200));
    bar->gameObject().AddComponent<Image>();
    ui.Label(bar->transform(), "LEVEL 12");
    RectTransform* progress = ui.Rect("Progress", root, Vector2(0, 700), Vector2(800, 40));
    progress->gameObject().AddComponent<Image>();
    // The fill has no size of its own and must exist before the slider below is given it as its
    // fill rect.
    RectTransform* fill = ui.Rect("Fill", progress->transform(), Vector2(0), Vector2(0));
    fill->gameObject().AddComponent<Image>();
    progress->gameObject().AddComponent<Slider>()->fillRect.Reset(fill);
    ui.Label(progress->transform(), "33");
    // The x positions are -100, 0 and 100, so slots 80 wide leave gaps of 20.
    for (int i = 0; i < 3; ++i) ui.Rect("Key", root, Vector2(-100 + 100 * i, 600), Vector2(80, 80))->gameObject().AddComponent<Image>();
    // Buttons run from x = -400 to -400 + 110 * 7 = 370, with 10 between neighbours. Each adds
    // three objects: the button, its label and its icon. The label rects are 300 wide on buttons
    // of 100, so neighbouring labels overlap.
    for (int i = 0; i < 8; ++i) {
        RectTransform* b = ui.Rect("Button", root, Vector2(-400 + 110 * i, -800), Vector2(100, 100));
        b->gameObject().AddComponent<Image>();
        b->gameObject().AddComponent<Button>();
        ui.Label(b->transform(), "<color=#FFCC00>GO</color>");
        ui.Rect("Icon", b->transform(), Vector2(0), Vector2(60, 60))->gameObject().AddComponent<Image>();
    }
    RectTransform* toggle = ui.Rect("Mode", root, Vector2(400, 860), Vector2(120, 120));
    toggle->gameObject().AddComponent<Image>();
    toggle->gameObject().AddComponent<Toggle>();
    // As large as the whole screen, and created after the root's other children.
    RectTransform* tutorial = ui.Rect("Tutorial", root, Vector2(0), Vector2(1080, 1920));
    tutorial->gameObject().AddComponent<Image>();
    ui.Label(tutorial->transform(), "Drag to cut along the edges");
    ui.Rect("Hand", tutorial->transform(), Vector2(0, -300), Vector2(200, 200))->gameObject().AddComponent<Image>();
}

// The collection browser: a scroll view over a grid of 40 cards of 4 elements each.
void BuildBrowser(UiWorld& ui) {
    RectTransform* view = ui.Rect("Scroll", ui.canvas->transform(), Vector2(0), Vector2(1000, 1600));
    view->gameObject().AddComponent<Image>();
    view->gameObject().AddComponent<RectMask2D>();
    auto* scroll = view->gameObject().AddComponent<ScrollRect>();
    RectTransform* content = ui.Rect("Content", view->transform(), Vector2(0), Vector2(0));
    // Both anchors lie on the parent's top edge and span its width, so a size delta of 0 gives the
    // content the full 1000 of the view.
    content->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    // With the pivot on the top edge, the content grows downwards when the fitter changes its
    // height.
    content->SetPivot(Vector2(0.5f, 1));
    auto* grid = content->gameObject().AddComponent<GridLayoutGroup>();
    // Two cells and a gap need 480 + 20 + 480 = 980 of the 1000 width, and a third would need
    // 1480. With two columns the 40 cards make 20 rows, 20 * 560 + 19 * 20 = 11580 high, far more
    // than the 1600 the view shows.
    grid->cellSize = Vector2(480, 560);
    grid->spacing = Vector2(20, 20);
    content->gameObject().AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    scroll->content.Reset(content);
    for (int i = 0; i < 40; ++i) {
        // The size of 10 is only a start value, since the grid lays its children out by cellSize.
        RectTransform* card = ui.Rect("Card", content->transform(), Vector2(0), Vector2(10));
        card->gameObject().AddComponent<Image>();
        card->gameObject().AddComponent<Button>();
        ui.Label(card->transform(), "Rocket");
        ui.Label(card->transform(), "Part 2/5");
    }
}

// The layout pass of a screen with nothing changed since the last pass, as the event system runs it
// once a frame.
void BM_UiLayoutGameScreen(benchmark::State& state) {
    // The benchmark library times only the loop, so building the world and the screen stays out of
    // the result.
    UiWorld ui;
    BuildGameScreen(ui);
    for (auto _ : state) ui.events->UpdateLayout();
}
BENCHMARK(BM_UiLayoutGameScreen);

// Unlike the game screen, this tree has a layout group and a size fitter, so the pass also has to
// arrange the cards and derive the content's height.
void BM_UiLayoutBrowserGrid(benchmark::State& state) {
    UiWorld ui;
    BuildBrowser(ui);
    for (auto _ : state) ui.events->UpdateLayout();
}
BENCHMARK(BM_UiLayoutBrowserGrid);

void BM_UiHitTestGameScreen(benchmark::State& state) {
    UiWorld ui;
    BuildGameScreen(ui);
    // The hit test reads the event system's snapshot and nothing in the loop refreshes it, so one
    // layout pass has to come first.
    ui.events->UpdateLayout();
    for (auto _ : state) benchmark::DoNotOptimize(ui.events->snapshot().Raycast(Vector2(300, 1500)));
}
BENCHMARK(BM_UiHitTestGameScreen);

void BM_UiDrawListGameScreen(benchmark::State& state) {
    UiWorld ui;
    BuildGameScreen(ui);
    ui.events->UpdateLayout();
    // Each round builds from the same snapshot, which keeps layout out of the figure.
    // DoNotOptimize stops the compiler from dropping a result nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(UiDrawList::Build(ui.events->snapshot()));
}
BENCHMARK(BM_UiDrawListGameScreen);

}  // namespace
