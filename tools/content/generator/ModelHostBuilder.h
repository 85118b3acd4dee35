#pragma once
#include <string>

#include "tools/content/generator/NodeBuilder.h"

namespace nf::content {

class ContentWriter;

// The toy's host (a ShowCollectionModel) of the screens that show a toy: the pedestal and the turntable
// the toy is placed on. A host without effects leaves their references empty.
class ModelHostBuilder {
public:
    struct Effects {
        TemplateJson partLanding = nullptr;  // bursts where a won part lands
        TemplateJson confetti = nullptr;     // when the toy is completed
        TemplateJson glow = nullptr;         // while the finale plays
    };

    // The pedestal's mesh and material.
    static void WriteAssets(ContentWriter& out);
    // `turntable` becomes the host's second child, after the pedestal; `replay` is the hint the host shows
    // after a finale (null: none). The caller adds the effects' nodes.
    static NodeBuilder Make(const std::string& name, const NodeBuilder& turntable, const Effects& effects,
                            const TemplateJson& replay);
    // A turntable turning at `speed` about the vertical, starting turned by `yaw` degrees.
    static NodeBuilder Turntable(double speed, float yaw = 0);
};

}  // namespace nf::content
