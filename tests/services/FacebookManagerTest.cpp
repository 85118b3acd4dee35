/*
 * Checks when the Facebook manager initialises, activates the app and sends events, by reading the
 * records of the "social" channel. Creating the manager starts the initialisation, the next frame
 * completes it, and events logged in between are sent after the activation. Take empties the
 * channel, so each expectation covers only what happened since the previous call.
 */
#include "ServicesFixture.h"

namespace nf::test {
namespace {

using FacebookManagerTest = ServicesFixture;

// Reduces each record to its type, followed by its name if it has one, as in "app_event
// win_MAIN12", so order and count can be compared in one line.
std::vector<std::string> Types(const std::vector<nlohmann::json>& records) {
    std::vector<std::string> types;
    for (const auto& r : records) {
        std::string text = r["type"].get<std::string>();
        if (r.contains("name")) text.append(" ").append(r["name"].get<std::string>());
        types.push_back(text);
    }
    return types;
}

TEST_F(FacebookManagerTest, CreationInitialisesTheSdkThenActivatesTheApp) {
    Create<FacebookManager>("Facebook");
    EXPECT_TRUE(Take("social").empty());  // initialisation completes at the next frame
    world.Frame();
    EXPECT_EQ(Types(Take("social")), (std::vector<std::string>{"initialise", "activate_app"}));
}

TEST_F(FacebookManagerTest, AnEventBeforeInitialisationWaitsForItAndIsNotLost) {
    Create<FacebookManager>("Facebook");
    FacebookManager::LogEvent("win_MAIN12", 1);
    world.Frame();
    const auto records = Take("social");
    EXPECT_EQ(Types(records), (std::vector<std::string>{"initialise", "activate_app", "app_event win_MAIN12"}));
    EXPECT_EQ(records.back()["valueToSum"], 1.0);

    FacebookManager::LogEvent("win_DAILY3", 1);  // initialised now: at once
    EXPECT_EQ(Types(Take("social")), (std::vector<std::string>{"app_event win_DAILY3"}));
}

TEST_F(FacebookManagerTest, TheFirstReturnToTheForegroundIsNotReportedLaterOnesAre) {
    FacebookManager* manager = Create<FacebookManager>("Facebook");
    world.Frame();
    // Drops the launch records, so an activation found later can only come from a return to the
    // foreground.
    Take("social");

    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    EXPECT_TRUE(Take("social").empty());
    // The first return uses up the flag, and from then on each return is reported.
    EXPECT_FALSE(manager->skip);

    world.SetApplicationPaused(true);
    world.SetApplicationPaused(false);
    EXPECT_EQ(Types(Take("social")), (std::vector<std::string>{"activate_app"}));
}

TEST_F(FacebookManagerTest, ALaterCopyActivatesNothing) {
    Create<FacebookManager>("Facebook");
    world.Frame();
    Take("social");
    Create<FacebookManager>("Facebook (copy)");
    // Gives the copy the frame in which a manager's initialisation would complete, so the empty
    // channel means something.
    world.Frame();
    EXPECT_TRUE(Take("social").empty());
}

}  // namespace
}  // namespace nf::test
