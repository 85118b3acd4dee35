#pragma once
#include <optional>
#include <string>

namespace nf {

// Every data table and the build settings, loaded together so that a content file that cannot be used
// stops the game at start-up instead of surfacing later in the middle of a screen.
class ContentTables {
public:
    // Loads whatever is not loaded yet; the ContentError's message when a file cannot be used.
    static std::optional<std::string> LoadAll();
    // Forgets every loaded table and the settings; the next use loads the files again.
    static void ResetForTests();
};

}  // namespace nf
