// nf-content-validate [--content DIR] [--no-play] [--only PREFIX]: loads every stage, checks its
// content rules and view, and wins it headless in drag control and easy control; loads every toy, checks
// its rules and plays its finale to its end. Exit code 1 when anything fails.
#include <chrono>
#include <cstring>
#include <iostream>

#include "tools/content/validator/ContentValidator.h"

int main(int argc, char** argv) {
    nf::content::ContentValidator::Options options;
    options.contentDir = NF_CONTENT_DIR;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc) options.contentDir = argv[++i];
        else if (std::strcmp(argv[i], "--no-play") == 0) options.play = false;
        else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) options.only = argv[++i];
        else {
            std::cerr << "usage: nf-content-validate [--content DIR] [--no-play] [--only PREFIX]\n";
            return 2;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    const nf::content::ContentValidator::Report report = nf::content::ContentValidator::Run(options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& failure : report.failures) std::cout << "FAILED " << failure << "\n";
    std::cout << report.stages << " stages, " << report.runsWon << " runs won; most frames to a win: drag control "
              << report.mostFramesDrag << ", easy control " << report.mostFramesEasy << "; " << report.toysSprayed
              << " toys sprayed, most frames " << report.mostFramesSpray << "; " << seconds << " s\n";
    std::cout << report.stages - report.failedStages << " passed, " << report.failedStages << " failed\n";
    std::cout << report.toys << " toys: " << report.toys - report.failedToys << " passed, " << report.failedToys << " failed\n";
    return report.failures.empty() && report.stages > 0 ? 0 : 1;
}
