#pragma once
#include <string>
#include <vector>

#include "data/SeriesType.h"

namespace nf {
class EngineHost;
}

namespace nf::content {

// Sprays one toy to completion on the real hub: the hub is loaded as a won last part opens it (every
// part obtained, not painted), and once its paint phase is set up the spray bot drags over the toy
// through the real input path and PaintObject until the phase completes, within a bound on frames.
// The player's progress is put back afterwards.
class ToySpray {
public:
    // Paint-phase frames allowed (60 per second): half a minute of spraying.
    static constexpr int kFrameBound = 1800;

    struct Result {
        bool completed = false;
        int frames = 0;  // spraying frames to the completion (or the bound)
        std::vector<std::string> problems;
    };
    static Result Play(EngineHost& host, SeriesType series, int collectionId);
};

}  // namespace nf::content
