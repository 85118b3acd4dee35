/*
 * Opens the popup scene through the navigator, answers it as a player would, and checks which
 * callback ran and which screens are left. The message, type and callbacks travel as a PopupData
 * inside a std::any; taps and the back key go through the automation driver. Callbacks write their
 * name into `calls`, and Settle lets the navigator finish its work before results are read. A
 * second fixture adds a parameter, so one test body covers the ways of answering.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/ui/ShellFixture.h"
#include "ui/PopupController.h"
#include "ui/PopupData.h"

namespace nf::test {
namespace {

using Strings = std::vector<std::string>;

// The real popup scene added over a recording "Home" screen; callbacks record what ran and which screens
// were listed when they ran.
class PopupControllerTest : public ShellFixture {
protected:
    // The base call builds the host that navigator() reaches, so it comes first. The recording
    // scene has to replace "Home" before Load asks for it.
    void SetUp() override {
        ShellFixture::SetUp();
        PutRecordingScene("Home");
        navigator().Load("Home");
        Frames(1);
    }
    PopupData Recorded(PopupType type) {
        // The callbacks capture the fixture. That holds because TearDown destroys the host, and
        // the popup with it, while the fixture is still alive.
        return PopupData(
            "Do you want to watch a video to get another 3 keys?", type, [this] { Ran("ok"); }, [this] { Ran("cancel"); });
    }
    void Ran(const std::string& which) {
        calls.push_back(which);
        screensAtCall = Screens();
    }
    // Null when the top screen is of another class, so tests assert it before they use it.
    PopupController* Popup() { return dynamic_cast<PopupController*>(navigator().top()); }
    // A missing object counts as inactive, so a wrong name would satisfy an EXPECT_FALSE. The
    // first test guards against that by also expecting each button name to be active once.
    bool Active(const char* name) {
        GameObject* go = world().Find(name);
        return go && go->activeInHierarchy();
    }
    void Open(std::any data) {
        navigator().Add(PopupController::POPUP_SCENE_NAME, std::move(data));
        Settle();
    }

    Strings calls;
    Strings screensAtCall;
};

TEST_F(PopupControllerTest, ShowsTheMessageWithTheButtonsOfItsType) {
    Open(Recorded(PopupType::YES_NO));
    ASSERT_TRUE(Popup());
    EXPECT_EQ(Screens(), (Strings{"Home", "Popup"}));
    EXPECT_TRUE(Active("YesButton"));
    EXPECT_TRUE(Active("NoButton"));
    EXPECT_FALSE(Active("OkButton"));
    EXPECT_EQ(world().Find("Message")->GetComponent<Text>()->text,
              "Do you want to watch a video to get another 3 keys?");
    EXPECT_EQ(world().Find("Title")->GetComponent<Text>()->text, "NIMBUS FOLD") << "the title stays as authored";

    // Closes the question first, so the second popup opens over "Home" alone and the lookups by
    // name can't find the old one.
    Back();
    Settle();
    Open(PopupData("You don't have enough gems", PopupType::OK, nullptr, nullptr));
    EXPECT_TRUE(Active("OkButton"));
    EXPECT_FALSE(Active("YesButton"));
    EXPECT_FALSE(Active("NoButton"));
    EXPECT_EQ(world().Find("Message")->GetComponent<Text>()->text, "You don't have enough gems");
}

// Each way of answering, through the real event system and back key: the buttons tapped in order, or
// "back" for the back key.
struct AnswerCase {
    // `presses` are made in order without waiting for the popup to go; `expected` is the full list
    // of callbacks that run.
    const char* name;
    PopupType type;
    Strings presses;
    Strings expected;
    friend void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }
};

class PopupAnswerTest : public PopupControllerTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PopupAnswerTest, TheChosenCallbackRunsOnceAfterThePopupHasHidden) {
    const AnswerCase& c = GetParam();
    Open(Recorded(c.type));
    for (const std::string& press : c.presses) {
        if (press == "back")
            Back();
        else
            Tap(press);
    }
    // 18 frames at 60 per second, fewer than the popup needs to hide.
    Seconds(0.3f);
    EXPECT_TRUE(calls.empty()) << "nothing runs while the popup is still hiding";
    Settle();
    EXPECT_EQ(calls, c.expected);
    EXPECT_EQ(Screens(), Strings{"Home"});
    // "Home" regains the focus once, however many presses there were.
    EXPECT_EQ(TopRecorder()->refocused, 1);
    Seconds(1);
    EXPECT_EQ(calls, c.expected) << "an answer runs at most once";
}

// Back counts as cancel even for the type with only an OK button. In the last case the second tap
// arrives while the popup is hiding and replaces the first answer, so "ok" never runs.
INSTANTIATE_TEST_SUITE_P(
    Answers, PopupAnswerTest,
    ::testing::Values(AnswerCase{"OkButton", PopupType::OK, {"OkButton"}, {"ok"}},
                      AnswerCase{"YesButton", PopupType::YES_NO, {"YesButton"}, {"ok"}},
                      AnswerCase{"NoButton", PopupType::YES_NO, {"NoButton"}, {"cancel"}},
                      AnswerCase{"BackKeyOnAQuestion", PopupType::YES_NO, {"back"}, {"cancel"}},
                      AnswerCase{"BackKeyOnAMessage", PopupType::OK, {"back"}, {"cancel"}},
                      AnswerCase{"LastTapBeforeItHasGoneDecides", PopupType::YES_NO, {"YesButton", "NoButton"},
                                 {"cancel"}}),
    [](const ::testing::TestParamInfo<AnswerCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PopupControllerTest, AScreenOpenedByTheAnswerComesAfterThePopupHasGone) {
    // The answer itself adds a popup of the same scene. The message text is what tells the new
    // popup from the answered one.
    PopupData first("Do you want to watch video to get 100 gems?", PopupType::YES_NO,
                    [this] { navigator().Add(PopupController::POPUP_SCENE_NAME, PopupData("No video available. Please try again later.", PopupType::OK, nullptr, nullptr)); },
                    nullptr);
    Open(first);
    Tap("YesButton");
    Settle();
    EXPECT_EQ(Screens(), (Strings{"Home", "Popup"})) << "one popup: the answered one is gone";
    ASSERT_TRUE(Popup());
    ASSERT_TRUE(Popup()->popupData());
    EXPECT_EQ(Popup()->popupData()->text, "No video available. Please try again later.");
}

TEST_F(PopupControllerTest, AbsentCallbacksAndAbsentDataCloseWithoutEffect) {
    Open(PopupData("You don't have enough gems", PopupType::OK, nullptr, nullptr));
    Tap("OkButton");
    Settle();
    EXPECT_EQ(Screens(), Strings{"Home"});

    // Only the yes callback is given, so a back key that fell back to it would leave "ok" in
    // `calls`.
    Open(PopupData("Next levels coming soon!", PopupType::YES_NO, [this] { Ran("ok"); }, nullptr));
    Back();
    Settle();
    EXPECT_EQ(Screens(), Strings{"Home"});
    EXPECT_TRUE(calls.empty()) << "the back key never answers yes";

    // An empty std::any still opens the popup, with popupData() null. Unlike data of a wrong type,
    // this is allowed: no error may be logged.
    Open(std::any());
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Popup()->popupData());
    Back();
    Settle();
    EXPECT_EQ(Screens(), Strings{"Home"});
    EXPECT_TRUE(ErrorsLogged().empty());
}

TEST_F(PopupControllerTest, ADataObjectOfAnotherTypeIsReportedAndAnswersNothing) {
    Open(std::string("not a popup"));
    ASSERT_TRUE(Popup());
    EXPECT_FALSE(Popup()->popupData());
    // ASSERT and not EXPECT, because the next line reads element 0.
    ASSERT_EQ(ErrorsLogged().size(), 1u);
    EXPECT_NE(ErrorsLogged()[0].find("not a PopupData"), std::string::npos);
    Back();
    Settle();
    EXPECT_EQ(Screens(), Strings{"Home"});
}

}  // namespace
}  // namespace nf::test
