/*
 * Drives OfflineNotifications in a test folder and judges it by what it leaves behind: the JSON
 * file parsed back from disk, the logged lines and the list in memory. Each test registers the
 * channel first, then sends reminders under that channel's id. The failure tests put a folder or a
 * FIFO where a file is to be written, so a write that fails or hangs can be told from one that
 * succeeds.
 */
#include "platform/OfflineNotifications.h"

#include <sys/stat.h>

#include <fstream>

#include "PlatformTestSupport.h"
#include "engine/core/GuardedFile.h"
#include "engine/core/LocalClock.h"
#include "tests/engine/core/FifoWatchdog.h"

namespace nf::test {
namespace {

class OfflineNotificationsTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        file = folder / OfflineNotifications::kFileName;
    }
    static LocalNotification At(LocalTime fireTime) { return {"Nimbus Fold", "Come back", fireTime, "icon", "icon"}; }
    static nlohmann::json Written(const std::filesystem::path& file) {
        std::ifstream in(file);
        // With exceptions off, a missing or malformed file parses to a discarded value, which the
        // first test asserts on before it indexes.
        return nlohmann::json::parse(in, nullptr, false);
    }
    std::size_t ErrorLines() const {
        std::size_t n = 0;
        for (const LogLine& line : LoggedLines()) n += line.level == LogLevel::Error ? 1 : 0;
        return n;
    }

    std::filesystem::path file;
    NotificationChannel channel{"nf_default_channel", "Nimbus Fold", "Reminders"};
};

TEST_F(OfflineNotificationsTest, EveryChangeIsWrittenWhole) {
    OfflineNotifications notifications(folder);
    notifications.RegisterChannel(channel);
    // Every part of the time has its own value, so two swapped parts would show in the stored
    // text.
    notifications.SendNotification(At(MakeLocalTime(2030, 5, 6, 7, 8, 9)), channel.id);
    const nlohmann::json written = Written(file);
    ASSERT_FALSE(written.is_discarded());
    EXPECT_EQ(written["channels"][0]["id"], "nf_default_channel");
    ASSERT_EQ(written["reminders"].size(), 1u);
    EXPECT_EQ(written["reminders"][0]["fireTime"], "2030-05-06T07:08:09");
    EXPECT_FALSE(std::filesystem::exists(GuardedFile::TemporaryName(file)));
}

// Something other than a file at the name is left alone and named once, however many changes follow;
// once it is gone the reminders are written again.
TEST_F(OfflineNotificationsTest, AFolderAtTheFilesNameIsLeftAloneAndLoggedOnce) {
    // The inner folder is the witness: clearing the name to make way for the file would delete it
    // too.
    std::filesystem::create_directories(file / "inside");
    OfflineNotifications notifications(folder);
    notifications.RegisterChannel(channel);
    // With the registration this makes four changes, yet one error line is expected.
    for (int day = 1; day <= 3; ++day) notifications.SendNotification(At(MakeLocalTime(2030, 5, day)), channel.id);
    EXPECT_EQ(ErrorLines(), 1u) << LoggedText();
    EXPECT_NE(LoggedText().find("Reminders could not be written: " + file.string() + " is a folder, not a regular file"),
              std::string::npos)
        << LoggedText();
    EXPECT_TRUE(std::filesystem::exists(file / "inside"));

    std::filesystem::remove_all(file);
    // The three reminders sent while the name was blocked must reach the file with this one,
    // giving 4.
    notifications.SendNotification(At(MakeLocalTime(2030, 5, 4)), channel.id);
    EXPECT_EQ(Written(file)["reminders"].size(), 4u);
    EXPECT_EQ(ErrorLines(), 1u);
}

TEST_F(OfflineNotificationsTest, AFifoAtTheTemporaryNameIsNeverWaitedOn) {
    const auto temporary = GuardedFile::TemporaryName(file);
    // Opening a FIFO for writing normally blocks until a reader comes, and none does here, hence
    // the watchdog.
    ASSERT_EQ(::mkfifo(temporary.c_str(), 0644), 0);
    OfflineNotifications notifications(folder);
    EXPECT_TRUE(ReturnsWithoutWaitingOn(temporary, [&] { notifications.RegisterChannel(channel); }));
    EXPECT_EQ(Written(file)["channels"].size(), 1u);
    EXPECT_EQ(ErrorLines(), 0u) << LoggedText();
}

// A fire time past the last day a stored date can hold is dropped, never written as a year 10000.
TEST_F(OfflineNotificationsTest, AFireTimePastTheCalendarIsDropped) {
    OfflineNotifications notifications(folder);
    notifications.RegisterChannel(channel);
    // The latest time is 9999-12-31T23:59:59, so one more hour gives the 10000-01-01T00:59:59 in
    // the message.
    notifications.SendNotification(At(LatestLocalTime() + std::chrono::hours(1)), channel.id);
    EXPECT_TRUE(notifications.notifications().empty());
    EXPECT_NE(LoggedText().find("Notification dropped: its fire time 10000-01-01T00:59:59 is not from "
                                "1970-01-01T00:00:00 to 9999-12-31T23:59:59"),
              std::string::npos)
        << LoggedText();
    // Registering the channel already wrote the file. A missing "reminders" key would pass too,
    // since it reads as null, which counts as empty.
    EXPECT_TRUE(Written(file)["reminders"].empty());
}

}  // namespace
}  // namespace nf::test
