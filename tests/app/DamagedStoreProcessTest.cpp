// The real game started on stores damaged in ways that still parse: the driver's answers never recurse
// through what was stored, and the record comes back from the backup.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "DriverSession.h"
#include "ScratchFolder.h"
#include "engine/host/EngineHost.h"

namespace nf {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A played store: the wipe done, the first launch recorded, the record stored as `record`.
void WriteStore(const fs::path& file, const std::string& record) {
    const json values = {{"CLEARED_DATA", {{"int", 2}}}, {"HasPlayed", {{"int", 1}}}, {"USER_DATA", {{"text", record}}}};
    std::ofstream(file) << json({{"version", 1}, {"values", values}}).dump();
}

TEST(DamagedStoreProcess, ARecordNestedFarPastAnyRealOneIsAnsweredAndTakenBackFromTheBackup) {
    test::ScratchFolder scratch("nf-damaged-store");
    const fs::path data = scratch.path() / "data";
    fs::create_directories(data);
    const fs::path store = data / EngineHost::kPreferencesFile;
    WriteStore(store.string() + ".bak", R"({"unlocked_characters":[1],"gems":40})");
    WriteStore(store, R"({"gems":1,"x":)" + std::string(100000, '[') + std::string(100000, ']') + "}");

    test::DriverSession game(data, scratch.path() / "stderr.txt");
    ASSERT_TRUE(game.started());
    const json first = game.State();  // before the record is loaded: the section must not recurse
    EXPECT_TRUE(first["user"].is_null()) << first["user"].dump().substr(0, 200);
    game.Step(60);
    const json state = game.State();
    EXPECT_EQ(state["user"]["gems"], 40) << game.StdErr();
    EXPECT_NE(game.StdErr().find("nested deeper than 64 levels"), std::string::npos) << game.StdErr();
}

}  // namespace
}  // namespace nf
