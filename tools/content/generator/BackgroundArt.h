#pragma once
#include <string>

namespace nf::content {

class ContentWriter;

// The six backgrounds of the Game screen, one per collection and cycling ("Background/Background_test_N",
// N = 1…6): pastel gradients with a light pattern, seamless from left to right so a widened plane can
// repeat them sideways.
class BackgroundArt {
public:
    static constexpr int kCount = 6;
    static constexpr int kWidth = 220;
    static constexpr int kHeight = 270;  // the Game background plane's proportions
    // The content file of picture `number`.
    static std::string File(int number);
    static void Write(ContentWriter& out);
};

}  // namespace nf::content
