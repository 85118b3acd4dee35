// The automation driver's requests from untrusted text: each line of the input is one request to a
// driver on the running game; every line gets one JSON answer, "ok" or an error, and the game goes on.
// Frames are bounded per input so a request to step a million frames stays cheap.
#include <memory>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "engine/core/Log.h"
#include "engine/host/AutomationDriver.h"
#include "engine/host/EngineHost.h"
#include "screens/GameRegistration.h"

namespace {

constexpr int kFramesPerInput = 240;

nf::EngineHost& Game() {
    static std::unique_ptr<nf::EngineHost> host = [] {
        nf::Log::SetConsole(false);
        nf::RegisterGame();
        nf::EngineHostSettings settings;
        settings.contentDir = NF_CONTENT_DIR;
        settings.seed = 19;
        settings.settableClock = true;
        auto game = std::make_unique<nf::EngineHost>(std::move(settings));
        game->Start(nf::EngineHost::StartScene());
        return game;
    }();
    return *host;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    nf::EngineHost& host = Game();
    int framesLeft = kFramesPerInput;
    nf::AutomationDriver driver(host, [&host, &framesLeft] {
        if (framesLeft-- <= 0) return false;
        host.Frame();
        return true;
    });
    std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
    for (std::string line; std::getline(lines, line);) {
        const nlohmann::json answer = nlohmann::json::parse(driver.Handle(line), nullptr, false);
        if (!answer.is_object() || !answer.contains("ok")) __builtin_trap();
    }
    return 0;
}
