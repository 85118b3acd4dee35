/*
 * Exercises the character's laser and pose, the camera shake and the tutorial overlays by building
 * small scenes by hand. Component references are filled in directly, then frames and touches drive
 * the behaviour. The overlays and the camera also use static state, so the tests check what
 * remains of it once an object is hidden or destroyed.
 */
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "gameplay/CameraScript.h"
#include "gameplay/CharacterScript.h"
#include "gameplay/Tutorial.h"
#include "gameplay/TutorialAuto.h"

namespace nf::test {
namespace {

using CharacterAndOverlayTest = GameplayTest;

TEST_F(CharacterAndOverlayTest, StopLaserLetsSparksFadeWhileStopAndClearRemovesThem) {
    GameObject* model = world().CreateGameObject("Character");
    auto* character = model->AddComponent<CharacterScript>();
    GameObject* sparks = world().CreateGameObject("Sparks", &model->transform());
    auto* fx = sparks->AddComponent<ParticleSystem>();
    fx->playOnAwake = false;
    fx->rateOverTime = 120;
    // The sparks live 5 seconds, far longer than this test runs, so a change in their number means
    // emission or clearing, not old age.
    fx->startLifetime = Vector2(5, 5);
    // Starts from a stopped, empty system, so the sparks counted later come from StartLaser.
    fx->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    GameObject* beam = world().CreateGameObject("Beam", &model->transform());
    beam->SetActive(false);
    auto* animator = model->AddComponent<Animator>();
    character->woodHitFx.Reset(fx);
    character->m_Laser.Reset(beam);
    character->m_Animator.Reset(animator);

    character->StartLaser();
    EXPECT_TRUE(beam->activeSelf());
    EXPECT_TRUE(animator->enabled());
    Frames(10);
    const int emitted = fx->particleCount();
    ASSERT_GT(emitted, 0);

    character->StopLaser();
    EXPECT_FALSE(beam->activeSelf());
    EXPECT_FALSE(animator->enabled());
    Frames(10);
    // An equal count proves two things: emission has stopped and the existing sparks were not
    // removed.
    EXPECT_EQ(fx->particleCount(), emitted);  // no new sparks, the old ones still fly

    // Runs the laser again so that both old and new sparks are present when the clearing stop is
    // called.
    character->StartLaser();
    Frames(5);
    character->StopLaserAndClear();
    EXPECT_EQ(fx->particleCount(), 0);
    EXPECT_FALSE(beam->activeSelf());
    EXPECT_FALSE(animator->enabled());
}

TEST_F(CharacterAndOverlayTest, AShowcaseModelTakesItsAnchorsPose) {
    GameObject* model = world().CreateGameObject("Character");
    auto* character = model->AddComponent<CharacterScript>();
    GameObject* anchor = world().CreateGameObject("Anchor");
    anchor->transform().SetPosition(Vector3(1, 2, 3));
    // A turn of 90 degrees about y takes the forward direction from +z to +x, which is what the
    // checks below expect.
    anchor->transform().SetEulerAngles(Vector3(0, 90, 0));
    character->displayAnchor.Reset(&anchor->transform());
    character->TransformToAnchor();
    EXPECT_EQ(model->transform().position(), Vector3(1, 2, 3));
    const Vector3 forward = model->transform().forward();
    EXPECT_NEAR(forward.x, 1, 1e-5f);
    EXPECT_NEAR(forward.z, 0, 1e-5f);
}

TEST_F(CharacterAndOverlayTest, TheCameraShakesBrieflyWhileItLives) {
    GameObject* go = world().CreateGameObject("Camera");
    go->AddComponent<Camera>();
    go->AddComponent<CameraScript>();
    go->transform().SetPosition(Vector3(0, 10, 0));
    CameraScript::Shake();
    Frames(3);
    // Three frames in, the shake is still running and the camera is off its place.
    EXPECT_NE(go->transform().position(), Vector3(0, 10, 0));
    Seconds(0.25f);
    // Exact equality: the shake must restore the starting position, not merely end close to it.
    EXPECT_EQ(go->transform().position(), Vector3(0, 10, 0));

    world().Destroy(go);
    Frames(1);
    EXPECT_FALSE(CameraScript::instance);
    // Shake is static and can be called when no camera exists. The call and the following frame
    // must then pass without effect.
    CameraScript::Shake();
    Frames(1);
}

// An overlay of class T with its panel, hand and text.
template <class T>
T* MakeOverlay(World& world, const char* name) {
    GameObject* go = world.CreateGameObject(name);
    // The references are assigned after the component is added, so whatever it does while being
    // added finds them empty.
    T* overlay = go->AddComponent<T>();
    overlay->PanelTutorial.Reset(go->AddComponent<Image>());
    overlay->HandImage.Reset(world.CreateGameObject("Hand", &go->transform())->AddComponent<Image>());
    overlay->text.Reset(world.CreateGameObject("Text", &go->transform())->AddComponent<Text>());
    return overlay;
}

TEST_F(CharacterAndOverlayTest, TheFirstTouchFadesTheTutorialAway) {
    Tutorial* overlay = MakeOverlay<Tutorial>(world(), "Tutorial");
    Frames(10);
    EXPECT_TRUE(Tutorial::isTutorial);
    Press(Vector2(100, 1800));
    Frames(1);
    EXPECT_FALSE(Tutorial::isTutorial);
    // Each overlay class has its own flag, so dismissing one leaves the other due to be shown.
    EXPECT_TRUE(TutorialAuto::isTutorial);
    Release(Vector2(100, 1800));
    Seconds(0.5f);
    EXPECT_TRUE(overlay->gameObject().activeSelf());  // still shown while it fades
    // This fits a quadratic ease-out over one second: halfway, (1 - 0.5) squared leaves 0.25. A
    // linear fade would still be at 0.5.
    EXPECT_NEAR(overlay->HandImage->color.a, 0.25f, 0.05f);
    // Brings the total to 1.05 seconds, just past the end of the fade, when the object is switched
    // off.
    Seconds(0.55f);
    EXPECT_FALSE(overlay->gameObject().activeSelf());
    EXPECT_EQ(overlay->PanelTutorial->color.a, 0);
    EXPECT_EQ(overlay->text->color.a, 0);
}

TEST_F(CharacterAndOverlayTest, AnOverlayCreatedAfterItsClassWasShownStaysHidden) {
    // The flag has to be cleared before the overlay is made, because it is checked as hidden
    // without running a frame.
    Tutorial::isTutorial = false;
    Tutorial* shown = MakeOverlay<Tutorial>(world(), "Tutorial");
    TutorialAuto* other = MakeOverlay<TutorialAuto>(world(), "TutorialAuto");
    EXPECT_FALSE(shown->gameObject().activeSelf());
    EXPECT_TRUE(other->gameObject().activeSelf());
    // The touch lands while only TutorialAuto is visible, and it clears that class's flag.
    Press(Vector2(100, 100));
    Frames(1);
    EXPECT_FALSE(TutorialAuto::isTutorial);
}

}  // namespace
}  // namespace nf::test
