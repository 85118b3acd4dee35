// nf-content-preview SERIES COLLECTION PART OUT.png [--mode drag|easy] [--percent P] [--size WxH]:
// opens the Game screen in a window, lets the drag bot (or the held finger) cut the stage until P
// percent of its edges are cut (default 50; 100 waits for the win and one second more), and saves
// the picture. Needs a display (xvfb-run works).
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

#include "engine/template/Instantiate.h"
#include "gameplay/PlayerController.h"
#include "tools/content/PreviewWindow.h"
#include "tools/content/validator/StagePlaythrough.h"

namespace {

int Usage() {
    std::cerr << "usage: nf-content-preview Main|Daily COLLECTION PART OUT.png [--mode drag|easy] [--percent P] "
                 "[--size WxH]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using nf::content::StagePlaythrough;
    if (argc < 5) return Usage();
    const std::string series = argv[1];
    if (series != "Main" && series != "Daily") return Usage();
    const int collection = std::atoi(argv[2]);
    const int part = std::atoi(argv[3]);
    const std::string out = argv[4];
    StagePlaythrough::Mode mode = StagePlaythrough::Mode::Drag;
    int percent = 50;
    nf::DesktopFrontEnd::Settings window;
    for (int i = 5; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mode") == 0 && i + 1 < argc)
            mode = std::strcmp(argv[++i], "easy") == 0 ? StagePlaythrough::Mode::Easy : StagePlaythrough::Mode::Drag;
        else if (std::strcmp(argv[i], "--percent") == 0 && i + 1 < argc) percent = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &window.width, &window.height) != 2) return Usage();
        } else
            return Usage();
    }

    const std::unique_ptr<nf::content::PreviewWindow> preview = nf::content::PreviewWindow::Open(window, "nf-content-preview");
    if (!preview) return 1;
    nf::EngineHost& host = preview->host();
    nf::DesktopFrontEnd* desktop = &preview->desktop();
    nf::Instantiate("Prefabs/ReferenceManager", nullptr, host.world());

    StagePlaythrough play(host, [&desktop] { desktop->Frame(); });
    if (!play.Start(series == "Main" ? nf::SeriesType::Main : nf::SeriesType::Daily, collection, part, mode)) {
        for (const std::string& p : play.Finish().problems) std::cerr << "nf-content-preview: " << p << "\n";
        return 1;
    }
    while (nf::PlayerController::instance && nf::PlayerController::instance->process < percent && play.Step()) {
    }
    return desktop->Run(percent >= 100 ? 60 : 1, std::filesystem::path(out));
}
