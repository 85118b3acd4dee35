// nf-content-validate [--content DIR] [--no-play] [--only PREFIX]: loads every stage, checks its
// content rules and view, and wins it headless in drag control and easy control; loads every toy, checks
// its rules and plays its finale to its end. Exit code 1 when anything fails.
#include <chrono>
#include <iostream>

#include "engine/core/CommandLine.h"
#include "tools/content/validator/ContentValidator.h"
#include "tools/content/validator/LayoutRules.h"

// Runs the stage and toy checks first, then the layout rules, and prints once both are done, so
// failures from both appear in one run. The exit code is worked out from the two results together.
int main(int argc, char** argv) {
    nf::content::ContentValidator::Options options;
    std::optional<std::filesystem::path> content;
    bool noPlay = false;
    nf::CommandLine line("nf-content-validate",
                         "Checks every stage and toy of the content and plays each through headless.");
    line.AddContentOption(content);
    line.app().add_flag("--no-play", noPlay, "check the rules only, play nothing");
    line.app().add_option("--only", options.only, "only the stages and toys whose name starts with PREFIX")->type_name("PREFIX");
    if (const auto exit = nf::CommandLine::Finish(line.Parse(argc, argv))) return *exit;
    options.contentDir = content.value_or(NF_CONTENT_DIR);
    options.play = !noPlay;
    // The time covers the content run and the layout check, not the printing.
    const auto start = std::chrono::steady_clock::now();
    const nf::content::ContentValidator::Report report = nf::content::ContentValidator::Run(options);
    // The layout check gets just the folder, so --only and --no-play do not narrow it.
    const nf::content::LayoutRules::Result layout = nf::content::LayoutRules::Check(options.contentDir);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const std::string& failure : report.failures) std::cout << "FAILED " << failure << "\n";
    for (const std::string& failure : layout.failures) std::cout << "FAILED " << failure << "\n";
    // The shares are fractions, printed as percentages: 0.025 shows as 2.5 %.
    std::cout << layout.screensChecked << " screen layouts checked, " << layout.failures.size()
              << " faults; smallest text on a phone shape: " << layout.smallestTextShare * 100 << " % of the height ("
              << layout.smallestText << ")\n";
    std::cout << report.stages << " stages, " << report.runsWon << " runs won; most frames to a win: drag control "
              << report.mostFramesDrag << ", easy control " << report.mostFramesEasy << "; " << report.toysSprayed
              << " toys sprayed, most frames " << report.mostFramesSpray << "; " << seconds << " s\n";
    // viewMargins and kScreenShapes are read with the same index, so their orders must agree. A
    // shape with an empty place has no margin recorded and is left out.
    for (std::size_t i = 0; i < nf::content::kScreenShapes.size(); ++i)
        if (!report.viewMargins[i].where.empty())
            std::cout << "narrowest waypoint margin at " << nf::content::kScreenShapes[i].name << ": "
                      << report.viewMargins[i].share * 100 << " % of the width (" << report.viewMargins[i].where << ")\n";
    // Passed counts are derived, not stored: 120 stages with 3 failed print 117 passed.
    std::cout << report.stages - report.failedStages << " passed, " << report.failedStages << " failed\n";
    std::cout << report.toys << " toys: " << report.toys - report.failedToys << " passed, " << report.failedToys << " failed\n";
    // Zero stages also gives exit code 1, so a run whose --only prefix matches no stage cannot
    // pass for a success, even with both failure lists empty.
    return report.failures.empty() && layout.failures.empty() && report.stages > 0 ? 0 : 1;
}
