/*
 * Taps and sets three toggles, alone and as a group, and compares the exact order of their reports
 * in a shared `log`. The toggles start outside the group, and a test that needs one calls
 * JoinGroup or SetGroup itself. Tests that have to switch something on first clear the log
 * afterwards, so only the step under test is compared.
 */
#include <string>
#include <vector>

#include "UiFixture.h"

#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace nf::test {
namespace {

// Three toggles side by side (centres at x 340, 540, 740; y 960), all off, each logging its reports.
class ToggleTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        canvas = MakeCanvas();
        group = canvas->gameObject().AddComponent<ToggleGroup>();
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            Toggle* t = MakeImage(names[i], *canvas, Vector2(-200 + 200 * i, 0), Vector2(150, 150))
                            ->gameObject().AddComponent<Toggle>();
            // Done silently and before the listener is added, so the log starts empty.
            t->SetIsOnWithoutNotify(false);
            // The name is copied into the listener, because `names` and `i` are gone by the time
            // it runs.
            t->onValueChanged.AddListener([this, name = std::string(names[i])](bool on) {
                log.push_back(name + (on ? " on" : " off"));
            });
            toggles.push_back(t);
        }
    }
    void JoinGroup() {
        for (Toggle* t : toggles) t->SetGroup(group);
    }
    Vector2 At(int i) const { return Vector2(340 + 200 * i, 960); }

    Canvas* canvas = nullptr;
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
    std::vector<std::string> log;
};

TEST_F(ToggleTest, ClickFlipsAndReportsOnlyRealChanges) {
    Tap(At(0));
    Tap(At(0));
    toggles[0]->SetIsOn(false);  // already off: no report
    // Changes the state but leaves no entry in the log, which is why the log ends with "A off"
    // while the toggle is on.
    toggles[0]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A on", "A off"}));
    EXPECT_TRUE(toggles[0]->isOn());
}

TEST_F(ToggleTest, GroupSwitchesThePreviousOffBeforeTheNewOneReportsOn) {
    JoinGroup();
    Tap(At(0));
    Tap(At(2));
    toggles[1]->SetIsOn(true);
    // The off report comes first, so a listener that hears "C on" has already heard "A off".
    EXPECT_EQ(log, (std::vector<std::string>{"A on", "A off", "C on", "C off", "B on"}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[1]});
}

TEST_F(ToggleTest, WithoutSwitchOffTheLitToggleStaysOnSilently) {
    JoinGroup();
    toggles[1]->SetIsOn(true);
    log.clear();
    Tap(At(1));
    // Code is held to the same rule as a tap: the last toggle that is on can't be switched off
    // while allowSwitchOff is false.
    toggles[1]->SetIsOn(false);
    EXPECT_TRUE(toggles[1]->isOn());
    EXPECT_TRUE(log.empty());

    group->allowSwitchOff = true;
    Tap(At(1));
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(log, std::vector<std::string>{"B off"});
}

TEST_F(ToggleTest, GroupStartSwitchesTheFirstOnWhenNoneIs) {
    JoinGroup();
    Frame();  // ToggleGroup::Start
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{toggles[0]});
    EXPECT_EQ(log, std::vector<std::string>{"A on"});
}

TEST_F(ToggleTest, JoiningAGroupWhileOnSwitchesTheOthersOff) {
    toggles[0]->SetGroup(group);
    toggles[0]->SetIsOn(true);
    // B is still outside the group here, so A and B can both be on until B joins.
    toggles[1]->SetIsOnWithoutNotify(true);
    log.clear();
    toggles[1]->SetGroup(group);
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_EQ(log, std::vector<std::string>{"A off"});
}

TEST_F(ToggleTest, NonInteractableToggleIgnoresTaps) {
    toggles[0]->SetInteractable(false);
    Tap(At(0));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(log.empty());
}

TEST_F(ToggleTest, CheckMarkFadesWithTheState) {
    Image* mark = MakeImage("Mark", *toggles[0], Vector2(0), Vector2(50, 50));
    toggles[0]->graphic.Reset(mark);
    toggles[0]->toggleTransition = ToggleTransition::None;
    toggles[0]->SetIsOn(true);
    // No frame has run since the switch: without a transition the alpha jumps at once.
    EXPECT_EQ(mark->rendererColor().a, 1);
    toggles[0]->toggleTransition = ToggleTransition::Fade;
    toggles[0]->SetIsOn(false);
    Frame(3);  // 0.05 s of 0.1
    // Halfway through the fade the alpha should be near 0.5; the wide bounds leave room for the
    // exact frame timing.
    EXPECT_GT(mark->rendererColor().a, 0.2f);
    EXPECT_LT(mark->rendererColor().a, 0.8f);
    Frame(10);
    EXPECT_EQ(mark->rendererColor().a, 0);
    EXPECT_EQ(mark->color, Color::White());  // the authored colour is never touched
}

}  // namespace
}  // namespace nf::test
