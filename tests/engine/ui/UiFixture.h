/*
 * Gives UI tests a world that advances only when told to. The Make helpers build objects from the
 * canvas down, each returning the component a test goes on with; the finger helpers put a touch
 * into Input and run one frame, so a test can check the result straight after the call. A derived
 * fixture that overrides SetUp or TearDown must call the one here too, and call SetUp before it
 * builds anything.
 */
#pragma once
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace nf::test {

// A headless world with Input and the event system, a 1080×1920 screen and helpers that build UI in
// code. Coordinates given to the finger helpers are screen pixels, origin bottom-left.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override {
        world = std::make_unique<World>();
        Screen::Of(*world).SetSize(1080, 1920);
        input = &world->AddSystem<Input>();
        events = &world->AddSystem<EventSystem>(*world);
    }
    // Destroys the systems and all objects with the world; `input`, `events` and every pointer
    // from the Make helpers dangle from here on.
    void TearDown() override { world.reset(); }

    Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        GameObject* go = world->CreateGameObject(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<CanvasScaler>();
        Canvas* c = go->AddComponent<Canvas>();
        c->sortingOrder = sortingOrder;
        return c;
    }

    // A rect under `parent` with point anchors in the middle unless given.
    RectTransform* MakeRect(const std::string& name, Component& parent, Vector2 position, Vector2 size,
                            Vector2 anchorMin = Vector2(0.5f), Vector2 anchorMax = Vector2(0.5f),
                            Vector2 pivot = Vector2(0.5f)) {
        // `position` is the pivot's offset from the anchors, and `size` is added to the span
        // between them. With point anchors it is therefore the size itself, while anchors from 0
        // to 1 with size 0 fill the parent.
        GameObject* go = world->CreateGameObject(name, &parent.transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchors(anchorMin, anchorMax);
        rt->SetPivot(pivot);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(position);
        return rt;
    }
    // Point anchors and a centred pivot, so `position` is the distance between the parent's centre
    // and the image's centre.
    Image* MakeImage(const std::string& name, Component& parent, Vector2 position, Vector2 size) {
        return MakeRect(name, parent, position, size)->gameObject().AddComponent<Image>();
    }
    Button* MakeButton(const std::string& name, Component& parent, Vector2 position, Vector2 size) {
        return MakeImage(name, parent, position, size)->gameObject().AddComponent<Button>();
    }
    Text* MakeText(const std::string& name, Component& parent, const std::string& words, Vector2 size) {
        Text* t = MakeRect(name, parent, Vector2(0), size)->gameObject().AddComponent<Text>();
        t->text = words;
        return t;
    }

    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) world->Frame();
    }
    void Down(Vector2 p, int finger = 0) {
        // An injected touch is only picked up when the world runs, so the frame must follow it.
        input->InjectTouch(finger, TouchPhase::Began, p);
        Frame();
    }
    void MoveTo(Vector2 p, int finger = 0) {
        input->InjectTouch(finger, TouchPhase::Moved, p);
        Frame();
    }
    void Up(Vector2 p, int finger = 0) {
        input->InjectTouch(finger, TouchPhase::Ended, p);
        Frame();
    }
    // Takes two frames, because press and release must be seen separately.
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
    // Drags from `from` to `to` in `steps` moves, one frame each, then lifts at `to`.
    void Drag(Vector2 from, Vector2 to, int steps = 10) {
        // Uses steps + 2 frames: press, moves, release. From y 960 to 1200 in 10 steps each move
        // is 24 px, and the last one lands exactly on `to`. With 0 steps no move is sent, only the
        // press and the release.
        Down(from);
        for (int i = 1; i <= steps; ++i) MoveTo(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        Up(to);
    }

    std::unique_ptr<World> world;
    // Both are owned by the world and set in SetUp.
    Input* input = nullptr;
    EventSystem* events = nullptr;
};

// Screen rects compared to a tenth of a pixel.
inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 0.1f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.width, expected.width, tolerance);
    EXPECT_NEAR(actual.height, expected.height, tolerance);
}

}  // namespace nf::test
