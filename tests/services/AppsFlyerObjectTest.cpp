/*
 * Checks that two attribution objects lead to a single start record, made at the first frame, and
 * that the developer key appears neither in that record nor in the log.
 */
#include "ServicesFixture.h"

namespace nf::test {
namespace {

constexpr const char* kKey = "QwErTyUiOpAsDfGhJkLzXc";

using AppsFlyerObjectTest = ServicesFixture;

TEST_F(AppsFlyerObjectTest, StartsAttributionOnceWithTheBuildKeyWithoutRecordingIt) {
    // The key is handed over before the objects start, since the start record notes whether one is
    // set.
    Platform::SetAttributionDeveloperKey(kKey);
    Create<AppsFlyerObject>("AppsFlyerObject");
    Create<AppsFlyerObject>("AppsFlyerObject (copy)");
    EXPECT_TRUE(Take("attribution").empty());  // at start, not at creation
    // The second frame would expose a start repeated per frame.
    world.Frame();
    world.Frame();

    const auto records = Take("attribution");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], nlohmann::json({{"channel", "attribution"},
                                          {"type", "start"},
                                          {"callbackObject", "AppsFlyerObject"},
                                          {"developerKeySet", true}}));
    EXPECT_EQ(records[0].dump().find(kKey), std::string::npos);
    for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        for (const std::string& line : Logged(level)) EXPECT_EQ(line.find(kKey), std::string::npos) << line;
}

}  // namespace
}  // namespace nf::test
