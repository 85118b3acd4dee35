#pragma once
#include <string>
#include <vector>

namespace nf {

// A catalogue text to show: its id and the arguments put into its "{N}" placeholders.
struct LocalText {
    std::string id;
    std::vector<std::string> args = {};
    bool operator==(const LocalText&) const = default;
};

}  // namespace nf
