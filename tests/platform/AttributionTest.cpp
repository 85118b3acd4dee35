/*
 * Checks where the attribution developer key is taken from, what is logged when no usable key is
 * found, and that the text of the key reaches neither the log nor the event file. The first test
 * gives AttributionKeyReader pairs of an environment value and a config file, either of which may
 * be absent. The others start OfflineAttribution on a ServiceEventLog and inspect the record it
 * leaves.
 */
#include "platform/AttributionKeyReader.h"
#include "platform/OfflineAttribution.h"

#include "PlatformTestSupport.h"

namespace nf::test {
namespace {

constexpr const char* kKey = "AbCdEfGhIjKlMnOpQrStUv";  // 22 letters

using AttributionKeyReaderTest = PlatformTest;

TEST_F(AttributionKeyReaderTest, ReadsTheKeyFromTheEnvironmentOrTheConfigFileAndNeverLogsIt) {
    const auto goodFile = folder / "good.json";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is read.
    std::ofstream(goodFile) << R"({"developer_key": "ZyXwVuTsRqPoNmLkJiHgFe"})";
    const auto badJson = folder / "bad.json";
    std::ofstream(badJson) << "{ not json";
    const auto noKey = folder / "nokey.json";
    std::ofstream(noKey) << R"({"developer_key": 5})";

    struct Case {
        const char* name;
        AttributionKeyReader::Sources sources;
        std::string expected;
        // Null means that the case must log nothing at all.
        const char* logged;
    };
    // The first case supplies both sources and expects the environment's key, so the environment
    // wins. The "digits" value has the right length, 22, and fails only because its last character
    // is not a letter.
    const Case cases[] = {
        {"environment", {kKey, goodFile}, kKey, nullptr},
        {"config file", {std::nullopt, goodFile}, "ZyXwVuTsRqPoNmLkJiHgFe", nullptr},
        {"too short", {"AbCdEf", std::nullopt}, "", "is not a token of 22 letters"},
        {"digits", {"AbCdEfGhIjKlMnOpQrStU1", std::nullopt}, "", "is not a token of 22 letters"},
        {"file not JSON", {std::nullopt, badJson}, "", "is not a JSON object"},
        {"file without a text key", {std::nullopt, noKey}, "", "has no text \"developer_key\""},
        {"missing file", {std::nullopt, folder / "absent.json"}, "", "No attribution developer key is set"},
        {"a folder at the file's name", {std::nullopt, folder}, "", "is a folder, not a regular file; no developer key"},
        {"nothing", {std::nullopt, std::nullopt}, "", "No attribution developer key is set"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only lines from this index on belong to the current case.
        const uint64_t mark = Log::NextIndex();
        EXPECT_EQ(AttributionKeyReader::Read(c.sources), c.expected);
        std::string logged;
        for (const LogLine& line : Log::LinesSince(mark)) logged += line.text + "\n";
        if (c.logged) {
            EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
        } else {
            EXPECT_TRUE(logged.empty()) << logged;
        }
        // This also covers rejected values: the message may say what is wrong with a key but must
        // not quote it.
        if (c.sources.environmentValue) {
            EXPECT_EQ(logged.find(*c.sources.environmentValue), std::string::npos);
        }
        EXPECT_EQ(logged.find("ZyXwVuTsRqPoNmLkJiHgFe"), std::string::npos);
    }
}

using OfflineAttributionTest = PlatformTest;

TEST_F(OfflineAttributionTest, TheStartIsRecordedWithTheCallbackObjectButNeverTheKey) {
    const auto file = folder / "analytics.jsonl";
    auto log = std::make_shared<ServiceEventLog>(file);
    OfflineAttribution sdk(log);
    sdk.SetDeveloperKey(kKey);
    sdk.Init(kKey, "AppsFlyerObject");

    const auto records = log->TakePending();
    // Setting the key adds no record of its own; the single one comes from Init.
    ASSERT_EQ(records.size(), 1u);
    // The whole object is compared, so an extra member would fail the test too.
    EXPECT_EQ(records[0], nlohmann::json({{"channel", "attribution"},
                                          {"type", "start"},
                                          {"callbackObject", "AppsFlyerObject"},
                                          {"developerKeySet", true}}));
    std::ifstream in(file);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written.find(kKey), std::string::npos);
    EXPECT_EQ(LoggedText().find(kKey), std::string::npos);
}

TEST_F(OfflineAttributionTest, AStartWithoutAKeySaysSo) {
    auto log = std::make_shared<ServiceEventLog>();
    OfflineAttribution sdk(log);
    sdk.SetDeveloperKey("");
    sdk.Init("", "AppsFlyerObject");
    // An empty key counts as not set, yet the start is still recorded.
    EXPECT_EQ(log->TakePending().at(0)["developerKeySet"], false);
}

}  // namespace
}  // namespace nf::test
