/*
 * Turns the command line into launch options, runs the launcher with them and hands its result
 * back as the process exit code.
 */
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "engine/backend/sdl_gl/SdlMain.h"
#include "engine/host/LaunchOptions.h"
#if defined(__EMSCRIPTEN__)
#include "engine/backend/web/WebFrontEnd.h"
#endif

namespace {

int Run(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const nf::LaunchOptions::Result parsed = nf::LaunchOptions::Parse(args);
    // Without options the launcher is never built; the parse outcome supplies the exit code, or 2
    // when it yields none.
    if (!parsed.options) return nf::CommandLine::Finish(parsed.outcome).value_or(2);
    return nf::Launcher(argc > 0 ? argv[0] : "nimbus-fold").Run(*parsed.options);
}

}  // namespace

int main(int argc, char** argv) {
    const int code = Run(argc, argv);
#if defined(__EMSCRIPTEN__)
    // The page shows why instead of its loading screen.
    if (code != 0) nf::WebFrontEnd::ShowStopped(code);
#endif
    return code;
}
