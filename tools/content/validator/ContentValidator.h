#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/validator/ViewMargins.h"

namespace nf::content {

// Checks every stage of both series against the content: each template loads, keeps the stage rules
// (StageRules), lies inside the Game camera's view between the HUD bars, and is won on the real Game
// screen by the drag bot and by the held finger within their frame bounds. Checks every toy (collection
// model) too: it loads, keeps the toy rules (ToyRules) and, when playing, its finale ends and it is sprayed
// to completion on the real hub by the spray bot within its frame bound (ToySpray). Checks the texts too:
// the catalogues of every language and the text ids of every template (TextRules).
class ContentValidator {
public:
    struct Options {
        std::filesystem::path contentDir;
        bool play = true;      // false: load and rule checks only
        std::string only;      // a stage or toy path prefix to limit the run to ("Series_Main/Collection_3")
    };
    struct Report {
        int stages = 0;
        int failedStages = 0;
        int toys = 0;
        int failedToys = 0;
        int runsWon = 0;
        int mostFramesDrag = 0;
        int mostFramesEasy = 0;
        int toysSprayed = 0;     // painted to completion on the hub
        int mostFramesSpray = 0;
        ViewMargins::Summary viewMargins;  // the narrowest waypoint margin at each screen shape
        // "Series_Main/Collection_3/Stage 2: <what is wrong>", "Collection/Collection 3: <what is wrong>"
        std::vector<std::string> failures;
    };
    static Report Run(const Options& options);

    // The screen band the waypoints must project into, in pixels of the 1080 × 1920 reference screen.
    static constexpr float kViewLeft = 40, kViewRight = 1040, kViewBottom = 200, kViewTop = 1580;
    // Frames a finale may take to end (at 60 frames per second).
    static constexpr int kFinaleFrameBound = 20 * 60;
};

}  // namespace nf::content
