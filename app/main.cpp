#include <iostream>
#include <string>
#include <vector>

#include "app/Launcher.h"
#include "engine/host/LaunchOptions.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const nf::LaunchOptions::Result parsed = nf::LaunchOptions::Parse(args);
    if (!parsed.options) {
        std::cerr << "nimbus-fold: " << parsed.error << "\n" << nf::LaunchOptions::Usage();
        return 2;
    }
    return nf::Launcher(argc > 0 ? argv[0] : "nimbus-fold").Run(*parsed.options);
}
