/*
 * Checks that the loading spinner turns by its speed times the frame time, first on a controller
 * wired by hand and then in the loading scene shown by the navigator.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "screens/LoadingController.h"
#include "tests/ui/ShellFixture.h"

namespace nf::test {
namespace {

// The spinner's turn about z since the last call, in degrees (counter-clockwise positive).
class SpinReader {
public:
    // Takes the present rotation as the start, so turning done before the reader existed is not
    // counted.
    explicit SpinReader(const Transform& icon) : m_Icon(icon), m_Last(icon.localRotation()) {}
    float Turned() {
        const Quaternion now = m_Icon.localRotation();
        const Quaternion delta = glm::inverse(m_Last) * now;
        m_Last = now;
        // A turn by angle a about z has z = sin(a/2) and w = cos(a/2), so twice their atan2 gives
        // a back with its sign.
        return glm::degrees(2 * std::atan2(delta.z, delta.w));
    }

private:
    // Held by reference, so the icon must outlive the reader.
    const Transform& m_Icon;
    Quaternion m_Last;
};

class LoadingControllerTest : public ShellFixture {};

TEST_F(LoadingControllerTest, TheSpinnerTurnsItsSpeedTimesTheFrameTimeEachFrame) {
    GameObject* screen = world().CreateGameObject("Loading");
    GameObject* icon = world().CreateGameObject("Icon", &screen->transform());
    auto* loading = screen->AddComponent<LoadingController>();
    // No template fills the field here, so the icon is wired before the first frame.
    loading->m_LoadingIcon.Reset(&icon->transform());
    EXPECT_EQ(loading->m_Speed, 50);
    SpinReader spin(icon->transform());
    Frames(1);
    // 50 degrees per second over a frame of 1/60 s is about 0.833 degrees.
    EXPECT_NEAR(spin.Turned(), 50.0f / 60.0f, 1e-3f);
    Frames(1);
    EXPECT_NEAR(spin.Turned(), 50.0f / 60.0f, 1e-3f);
}

TEST_F(LoadingControllerTest, TheLoadingSceneSpinsWhileTheNavigatorShowsIt) {
    navigator().SetLoadingSceneName(LoadingController::LOADING_SCENE_NAME);
    navigator().ShowLoading(true);
    Frames(1);
    ASSERT_TRUE(navigator().isLoadingShown());
    auto* loading = world().FindObjectOfType<LoadingController>();
    ASSERT_TRUE(loading);
    ASSERT_TRUE(loading->m_LoadingIcon);
    SpinReader spin(*loading->m_LoadingIcon);
    Frames(1);
    EXPECT_NEAR(spin.Turned(), loading->m_Speed / 60.0f, 1e-3f);
    EXPECT_NE(loading->m_Speed, 0);
    navigator().ShowLoading(false);
    Frames(1);
    // Hiding the loading screen must remove its controller too.
    EXPECT_FALSE(world().FindObjectOfType<LoadingController>());
}

}  // namespace
}  // namespace nf::test
