/*
 * Checks what NotificationManager leaves in the offline notification service as the application
 * goes to the background and returns. The fixture builds the host at a fixed local time, installs
 * the service and sets the player's progress; each test then starts the manager and reads the
 * service back through Reminders. Expected fire times follow from the clock and expected texts
 * from the count of open daily collections, so a test that changes either does so before the pause
 * that schedules.
 */
#include <memory>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "data/Collections.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "platform/OfflineNotifications.h"
#include "platform/Platform.h"
#include "services/NotificationManager.h"

namespace nf::test {
namespace {

// The engine with the shipped content and a settable clock at 21:30 on 10 March 2026, the offline
// notification service, and a player with 3 of the 6 daily collections open.
class NotificationManagerTest : public HostFixture {
protected:
    void SetUp() override {
        StartHost(MakeLocalTime(2026, 3, 10, 21, 30));
        // This comes after StartHost, which resets the process state before it builds the host.
        // The service is moved into Platform, so the fixture keeps only a borrowed pointer to it.
        notifications = &Platform::Install(std::make_unique<OfflineNotifications>());
        User::data().available_daily_collection = 3;
        // Taken last, so Logged sees what the test itself causes and not the lines written while
        // the host started.
        m_LogMark = Log::NextIndex();
    }
    NotificationManager& StartManager() { return StartComponent<NotificationManager>("NotificationManager"); }
    // Goes through the world, as a real pause would, instead of calling the manager directly.
    void Background(bool background) { host->world().SetApplicationPaused(background); }
    // Checks the channel of each entry while copying. The check is not fatal, so a wrong channel
    // fails the calling test but the list still comes back complete.
    std::vector<LocalNotification> Reminders() const {
        std::vector<LocalNotification> out;
        for (const auto& s : notifications->notifications()) {
            EXPECT_EQ(s.channelId, "nf_default_channel");
            out.push_back(s.notification);
        }
        return out;
    }
    // Matches a whole line, not a part of one.
    bool Logged(const std::string& text) const {
        for (const LogLine& line : Log::LinesSince(m_LogMark))
            if (line.text == text) return true;
        return false;
    }

    OfflineNotifications* notifications = nullptr;

private:
    uint64_t m_LogMark = 0;
};

TEST_F(NotificationManagerTest, StartRegistersTheChannelAndSchedulesNothingInTheForeground) {
    StartManager();
    ASSERT_EQ(notifications->channels().size(), 1u);
    const NotificationChannel& channel = notifications->channels().front();
    EXPECT_EQ(channel.id, "nf_default_channel");
    EXPECT_EQ(channel.title, "Nimbus Fold");
    EXPECT_EQ(channel.description, "Nimbus Fold's notifications");
    EXPECT_EQ(channel.importance, NotificationChannel::Importance::High);
    EXPECT_EQ(channel.lockScreenVisibility, 0);
    EXPECT_FALSE(channel.enableVibration || channel.enableLights || channel.canShowBadge || channel.canBypassDnd);
    EXPECT_TRUE(Logged("nf_default_channel - Nimbus Fold - Let's make new toys!"));
    // One more frame, so that anything scheduled by a later update and not by Start would show up
    // too.
    host->Frame();
    EXPECT_TRUE(Reminders().empty());
}

TEST_F(NotificationManagerTest, BackgroundSchedulesTwelveDailyRemindersNamingTheNextDailyCollections) {
    StartManager();
    Background(true);
    const std::vector<LocalNotification> reminders = Reminders();
    ASSERT_EQ(reminders.size(), 12u);
    const auto& daily = Collections::rawDataDailyCollection();
    // The clock stands at 21:30 on the 10th, so i = 0 falls on 11 March at 20:00 and i = 11 on 22
    // March.
    for (int i = 0; i < 12; ++i) {
        const LocalNotification& r = reminders[static_cast<std::size_t>(i)];
        EXPECT_EQ(r.fireTime, MakeLocalTime(2026, 3, 11 + i, 20, 0)) << i;  // D+1 … D+12, none on D
        EXPECT_EQ(r.title, "Nimbus Fold");
        EXPECT_EQ(r.smallIcon, "icon_0");
        EXPECT_EQ(r.largeIcon, "icon_1");
        // With 3 collections open, i = 0 names daily[3] and i = 2 names daily[5], the last of the
        // six. From i = 3 the index would run past the table, so the generic text is expected.
        const std::string expected =
            i < 3 ? "New daily level unlocked: " + daily[static_cast<std::size_t>(3 + i)]->name + "!" : "Let's make new toys!";
        EXPECT_EQ(r.text, expected) << i;
    }
    // Literal names, so the lookup is also checked against something not computed from the same
    // table.
    EXPECT_EQ(reminders[0].text, "New daily level unlocked: Paper Crane!");
    EXPECT_EQ(reminders[2].text, "New daily level unlocked: Carousel!");
}

TEST_F(NotificationManagerTest, OneScheduleForEachStayInTheBackgroundAndAReturnRemovesShownAndPending) {
    NotificationManager& manager = StartManager();
    Background(true);
    // The count has to stay at 12; a second schedule in the same stay would add to it.
    manager.OnApplicationPause(true);  // a second background report
    EXPECT_EQ(Reminders().size(), 12u);

    // The reminders of 11 and 12 March at 20:00 are now in the past and ten are still ahead, so
    // the return has to clear both kinds.
    host->settableClock()->Set(MakeLocalTime(2026, 3, 13, 9, 0));  // two reminders have been shown
    Background(false);
    EXPECT_TRUE(Reminders().empty());
    EXPECT_FALSE(manager.scheduled());

    Background(true);  // a new stay: scheduled again, from the new day
    const std::vector<LocalNotification> reminders = Reminders();
    ASSERT_EQ(reminders.size(), 12u);
    // At 9:00 on the 13th that day's 20:00 is still to come, yet the first reminder is on the
    // 14th: counting starts from the next day whatever the hour.
    EXPECT_EQ(reminders.front().fireTime, MakeLocalTime(2026, 3, 14, 20, 0));
}

TEST_F(NotificationManagerTest, NothingIsScheduledAfterAutoNotifyIsClearedOrWithRemindersSwitchedOff) {
    NotificationManager& manager = StartManager();
    NotificationManager::autoNotify = false;
    Background(true);
    EXPECT_TRUE(Reminders().empty());
    Background(false);

    // The flag is set again so that the stored preference alone holds the reminders back in this
    // half.
    NotificationManager::autoNotify = true;
    NotificationManager::SetLocalNotification(false);
    // The default of 1 would be returned for a missing key, so reading 0 proves the switch was
    // stored.
    EXPECT_EQ(Preferences::Instance().GetInt("LOCAL_NOTI", 1), 0);
    Background(true);
    EXPECT_TRUE(Reminders().empty());
    EXPECT_TRUE(manager.scheduled());  // the stay is marked all the same
}

TEST_F(NotificationManagerTest, ASingleReminderWithoutRepeatAndTheGenericTextPastTheDailyTable) {
    NotificationManager& manager = StartManager();
    manager.m_Repeat = false;
    // All six are open, so the next index, 6, is one past the last row and even the first reminder
    // gets the generic text.
    User::data().available_daily_collection = 6;
    Background(true);
    const std::vector<LocalNotification> reminders = Reminders();
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].text, "Let's make new toys!");
    EXPECT_EQ(reminders[0].fireTime, MakeLocalTime(2026, 3, 11, 20, 0));
}

TEST_F(NotificationManagerTest, CreationRemovesWhatAnEarlierRunLeft) {
    NotificationChannel channel;
    channel.id = "nf_default_channel";
    notifications->RegisterChannel(channel);
    // One reminder lies before the clock's 10 March 21:30 and one after it, standing for a shown
    // and a pending one. The manager starts in the foreground and adds none, so an empty list
    // means both were removed.
    notifications->SendNotification({"old", "shown", MakeLocalTime(2026, 3, 9, 20, 0), "", ""}, channel.id);
    notifications->SendNotification({"old", "pending", MakeLocalTime(2026, 3, 11, 20, 0), "", ""}, channel.id);
    StartManager();
    EXPECT_TRUE(Reminders().empty());
}

}  // namespace
}  // namespace nf::test
