// nf-content-preview SERIES COLLECTION PART OUT.png [--mode drag|easy] [--percent P] [--size WxH]:
// opens the Game screen in a window, lets the drag bot (or the held finger) cut the stage until P
// percent of its edges are cut (default 50; 100 waits for the win and one second more), and saves
// the picture. Needs a display (xvfb-run works).
#include <iostream>
#include <limits>
#include <string>

#include "engine/core/CommandLine.h"
#include "engine/template/Instantiate.h"
#include "gameplay/PlayerController.h"
#include "tools/content/PreviewWindow.h"
#include "tools/content/validator/StagePlaythrough.h"

int main(int argc, char** argv) {
    using nf::content::StagePlaythrough;
    std::string series, out, modeName = "drag";
    std::optional<int> collection, part, percentGiven, width, height;
    nf::CommandLine line("nf-content-preview", "Cuts a stage on the Game screen in a window and saves the picture.");
    CLI::App& app = line.app();
    app.add_option("SERIES", series, "Main or Daily")->required()->check(CLI::IsMember({"Main", "Daily"}));
    line.AddNumber<int>("COLLECTION", collection, "collection number", 1, std::numeric_limits<int>::max())->required();
    line.AddNumber<int>("PART", part, "part number", 1, std::numeric_limits<int>::max())->required();
    app.add_option("OUT", out, "the PNG to write")->required();
    app.add_option("--mode", modeName, "drag (finger drags) or easy (the finger held)")
        ->check(CLI::IsMember({"drag", "easy"}));
    line.AddNumber<int>("--percent", percentGiven, "cut until P percent of the edges (100: the win and a second more)",
                        0, 100);
    line.AddSizeOption(width, height);
    if (const auto exit = nf::CommandLine::Finish(line.Parse(argc, argv))) return *exit;
    const StagePlaythrough::Mode mode = modeName == "easy" ? StagePlaythrough::Mode::Easy : StagePlaythrough::Mode::Drag;
    const int percent = percentGiven.value_or(50);
    nf::DesktopFrontEnd::Settings window;
    window.width = width.value_or(window.width);
    window.height = height.value_or(window.height);

    const std::unique_ptr<nf::content::PreviewWindow> preview = nf::content::PreviewWindow::Open(window, "nf-content-preview");
    if (!preview) return 1;
    nf::EngineHost& host = preview->host();
    nf::DesktopFrontEnd* desktop = &preview->desktop();
    nf::Instantiate("Prefabs/ReferenceManager", nullptr, host.world());

    StagePlaythrough play(host, [&desktop] { desktop->Frame(); });
    if (!play.Start(series == "Main" ? nf::SeriesType::Main : nf::SeriesType::Daily, *collection, *part, mode)) {
        for (const std::string& p : play.Finish().problems) std::cerr << "nf-content-preview: " << p << "\n";
        return 1;
    }
    while (nf::PlayerController::instance && nf::PlayerController::instance->process < percent && play.Step()) {
    }
    return desktop->Run(percent >= 100 ? 60 : 1, std::filesystem::path(out));
}
