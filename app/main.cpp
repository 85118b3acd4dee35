/*
 * Turns the arguments into launch options and returns Launcher's result as the exit code; without
 * options the parse outcome gives the code, or 2.
 */
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "engine/backend/sdl_gl/SdlMain.h"
#include "engine/host/LaunchOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const nf::LaunchOptions::Result parsed = nf::LaunchOptions::Parse(args);
    if (!parsed.options) return nf::CommandLine::Finish(parsed.outcome).value_or(2);
    return nf::Launcher(argc > 0 ? argv[0] : "nimbus-fold").Run(*parsed.options);
}
