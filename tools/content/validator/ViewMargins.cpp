/*
 * Checks that a stage's waypoints stay clear of the screen's sides and of its top and bottom bands
 * on each supported screen shape. Check resizes the screen, refits the camera and projects the
 * waypoints, shape by shape, then puts the size and the fit back. The summary belongs to the
 * caller and keeps the narrowest margin per shape across calls.
 */
#include "tools/content/validator/ViewMargins.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "gameplay/CameraFit.h"
#include "gameplay/Stage.h"
#include "gameplay/Waypoint.h"

namespace nf::content {

namespace {

void FitCamera(Camera& camera) {
    if (CameraFit* fit = camera.GetComponent<CameraFit>()) fit->Apply();
}

void CheckShape(const Camera& camera, const Stage& stage, const ScreenShape& shape, const std::string& stagePath,
                ViewMargins::Narrowest& narrowest, std::vector<std::string>& problems) {
    const float width = static_cast<float>(shape.width), height = static_cast<float>(shape.height);
    // Screen y grows upwards, so the top band is taken off the height. The bands are in UI units
    // and are scaled to this shape's pixels.
    const float top = height - ViewMargins::kTopBand * shape.uiScale();
    const float bottom = ViewMargins::kBottomBand * shape.uiScale();
    for (const Waypoint* w : stage.gameObject().GetComponentsInChildren<Waypoint>()) {
        const Vector3 p = camera.WorldToScreenPoint(w->transform().position());
        // Distance to the nearer side as a share of the width: x = 1026 on a width of 1080 gives
        // 54 / 1080 = 0.05. It turns negative beyond either side.
        const float share = std::min(p.x, width - p.x) / width;
        if (share < narrowest.share) narrowest = {share, stagePath + ": waypoint " + w->gameObject().name};
        if (share < ViewMargins::kMinSideShare || p.y < bottom || p.y > top) {
            // The waypoint's name is joined on outside this buffer, so its length cannot cut the
            // message short.
            char where[160];
            std::snprintf(where, sizeof where, " lies outside the view at %s (%dx%d): screen (%.0f, %.0f), %.1f %% from the side",
                          shape.name, shape.width, shape.height, p.x, p.y, share * 100);
            problems.push_back("waypoint " + w->gameObject().name + where);
        }
    }
}

}  // namespace

void ViewMargins::Check(const Stage& stage, const std::string& stagePath, Summary& summary,
                        std::vector<std::string>& problems) {
    World& world = stage.world();
    Camera* camera = Camera::main(world);
    if (!camera) {
        problems.push_back("the Game screen has no main camera");
        return;
    }
    Screen& screen = Screen::Of(world);
    const int width = screen.width(), height = screen.height();
    for (std::size_t i = 0; i < kScreenShapes.size(); ++i) {
        screen.SetSize(kScreenShapes[i].width, kScreenShapes[i].height);
        // The fit depends on the screen size, so it is applied after each resize and before
        // projecting.
        FitCamera(*camera);
        CheckShape(*camera, stage, kScreenShapes[i], stagePath, summary[i], problems);
    }
    // Later users of the world find the screen and camera as they were; the size alone would leave
    // the camera fitted to the last shape.
    screen.SetSize(width, height);
    FitCamera(*camera);
}

}  // namespace nf::content
