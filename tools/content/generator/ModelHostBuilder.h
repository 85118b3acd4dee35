#pragma once
#include <string>

#include "engine/core/Math.h"
#include "tools/content/generator/NodeBuilder.h"

namespace nf::content {

class ContentWriter;

// The toy's host (a ShowCollectionModel) of the screens that show a toy: the turntable the toy is placed
// on, on the stand of the screen. A host without effects leaves their references empty.
class ModelHostBuilder {
public:
    struct Effects {
        TemplateJson partLanding = nullptr;  // bursts where a won part lands
        TemplateJson confetti = nullptr;     // when the toy is completed
        TemplateJson glow = nullptr;         // while the finale plays
    };
    // What the toy stands on: a low pedestal (the hub), a tall display plinth (the detail screen) or
    // nothing (a card's picture, which frames the toy alone).
    enum class Stand { Pedestal, Plinth, None };

    // A stand is a drum just wider than the widest toy, its top just under the toy's base (y = 0).
    static constexpr float kStandBottomRadius = 2.35f, kStandTopRadius = 2.5f, kStandTop = -0.02f;

    // The stands' meshes and material.
    static void WriteAssets(ContentWriter& out);
    // `turntable` becomes the host's last child, after the stand; `replay` is the hint the host shows
    // after a finale (null: none). The caller adds the effects' nodes.
    static NodeBuilder Make(const std::string& name, const NodeBuilder& turntable, const Effects& effects,
                            const TemplateJson& replay, Stand stand);
    // A turntable turning at `speed` about the vertical, starting turned by `yaw` degrees.
    static NodeBuilder Turntable(double speed, float yaw = 0);
    // The stand's lowest point as a camera in front of it and above sees it (the toy's base without one).
    static Vector3 FrontOf(Stand stand);
};

}  // namespace nf::content
