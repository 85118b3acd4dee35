#pragma once
#include <string>
#include <vector>

namespace nf {
class EngineHost;
}

namespace nf::content {

// How the catalogue texts fit their labels: every template label that names a text id, and the labels
// the game fills at run time (toy names, progress, titles, popups, the ad countdown) with each text it
// may show there, laid out on the portrait screens the game supports.
class TextFit {
public:
    struct Label {
        std::string templatePath;  // "Scenes/Settings"
        std::string objectPath;    // from the template's root
        std::string id;
        std::vector<std::string> args;
    };
    struct Finding {
        Label label;
        std::string screen;  // "9:16", "3:4"
        int fontSize = 0;    // as authored
        int shownSize = 0;   // after shrinking (the best-fit size for best-fit labels)
        bool fits = true;    // false: clipped even at the smallest size the label allows
        std::string text;
    };
    // The screens measured, in pixels.
    struct Aspect {
        const char* name;
        int width, height;
    };
    static constexpr Aspect kAspects[] = {{"9:16", 1080, 1920}, {"3:4", 1440, 1920}};

    // Measures every label in `language` (chosen in Localization) with the host's font metrics; the
    // host's content has been loaded (tables and texts). Only labels that shrink or do not fit, and
    // labels that are not where the table of filled labels says (not fitting, with what is wrong as text).
    static std::vector<Finding> Measure(EngineHost& host, const std::string& language);
    // The labels measured: those of the templates and those the game fills.
    static std::vector<Label> Labels(const std::string& contentDir);
};

}  // namespace nf::content
