/*
 * Checks when daily collections open, when the player is told about a new one, and how the first
 * launch date is kept. Time comes from the manual clock that DataTest installs, so a test sets the
 * hour and then calls the code under test. UnlockStep changes only the record it is given: the
 * number of open collections and the next opening time. UnlockAndSignal takes the same step and
 * also answers whether there is a new daily collection to point out. The last tests run
 * TimeManager and DailyEventTimer through world frames, with the preferences carrying the date
 * from one world to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTest.h"
#include "data/DailyEventTimer.h"
#include "data/DailySeriesClock.h"
#include "data/DateTimeText.h"
#include "data/TimeManager.h"
#include "data/User.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace nf::test {
namespace {

using DailySeriesClockTest = DataTest;

// A step opens one collection if the opening time has come and fewer than six are open, then moves
// the opening to the coming midnight. An opening more than a day ahead is pulled back to one day
// from now, and nothing opens in that call.
TEST_F(DailySeriesClockTest, UnlockStepOpensAtMostOneCollectionPerLocalDay) {
    // One call of UnlockStep: the clock is set to `now`, and the other fields hold the expected
    // answer and the record's state afterwards.
    struct Visit {
        LocalTime now;
        bool opens;
        int available;
        LocalTime next;
    };
    struct Case {
        std::string name;
        int startAvailable;
        LocalTime startNext;
        std::vector<Visit> visits;
    };
    const auto t = [](int month, int day, int h, int m = 0, int s = 0) {
        return MakeLocalTime(2020, month, day, h, m, s);
    };
    // The new player opens one on 10 March at 15:00 and the next is due at midnight, not 24 hours
    // later; the exact moment 0:00 already counts as due. Five missed days still open only one.
    // With six open the opening time is left alone, though it has passed. With 11 March 0:00
    // stored, 10 March 0:00 is exactly a day before and changes nothing, while 9 March 12:00 is 36
    // hours before and moves the opening to 10 March 12:00.
    const std::vector<Case> cases = {
        {"new player, then across midnight",
         0,
         t(3, 8, 15),
         {{t(3, 10, 15), true, 1, t(3, 11, 0)},
          {t(3, 10, 23, 59), false, 1, t(3, 11, 0)},
          {t(3, 11, 0), true, 2, t(3, 12, 0)}}},
        {"back after five days away",
         2,
         t(3, 11, 0),
         {{t(3, 16, 10), true, 3, t(3, 17, 0)}, {t(3, 16, 20), false, 3, t(3, 17, 0)}}},
        {"all six open", 6, t(3, 11, 0), {{t(3, 20, 9), false, 6, t(3, 11, 0)}}},
        {"clock moved back within a day, then forward",
         1,
         t(3, 11, 0),
         {{t(3, 10, 12), false, 1, t(3, 11, 0)},
          {t(3, 10, 23, 59, 59), false, 1, t(3, 11, 0)},
          {t(3, 12, 8), true, 2, t(3, 13, 0)}}},
        {"exactly one interval ahead is kept", 1, t(3, 11, 0), {{t(3, 10, 0), false, 1, t(3, 11, 0)}}},
        // More than a day ahead, the stored opening was set under a clock since set back: it waits one
        // interval from now, not until the stored date.
        {"clock moved back by days",
         1,
         t(3, 11, 0),
         {{t(3, 9, 12), false, 1, t(3, 10, 12)},
          {t(3, 10, 11, 59, 59), false, 1, t(3, 10, 12)},
          {t(3, 10, 12), true, 2, t(3, 11, 0)}}},
        {"started once years ahead, then the clock put right",
         1,
         MakeLocalTime(2030, 1, 2),
         {{t(3, 10, 15), false, 1, t(3, 11, 15)}, {t(3, 11, 15), true, 2, t(3, 12, 0)}}},
        // The coming midnight of the calendar's last day cannot be written: the opening stays on that day.
        {"the last day the calendar holds",
         2,
         t(3, 1, 0),
         {{MakeLocalTime(9999, 12, 31, 12), true, 3, LatestLocalTime()},
          {MakeLocalTime(9999, 12, 31, 23, 59, 58), false, 3, LatestLocalTime()}}},
        {"across a month end", 4, t(3, 31, 0), {{t(3, 31, 22), true, 5, t(4, 1, 0)}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own record, but its visits share it, so every visit goes on from the
        // state the previous one left.
        UserData data;
        data.available_daily_collection = c.startAvailable;
        data.nextDailyOpenTime = c.startNext;
        for (const Visit& visit : c.visits) {
            clock->Set(visit.now);
            EXPECT_EQ(DailySeriesClock::UnlockStep(data), visit.opens);
            EXPECT_EQ(data.available_daily_collection, visit.available);
            EXPECT_EQ(data.nextDailyOpenTime, visit.next);
        }
    }
}

TEST_F(DailySeriesClockTest, AnOpeningSetUnderAClockSinceSetBackIsMendedWithOneLine) {
    UserData data;
    data.available_daily_collection = 1;
    data.nextDailyOpenTime = MakeLocalTime(2030, 1, 2);
    clock->Set(MakeLocalTime(2027, 1, 4, 12));
    // Taken before the first call, so that the lines counted below are those of the two steps
    // only.
    const uint64_t mark = Log::NextIndex();
    EXPECT_FALSE(DailySeriesClock::UnlockStep(data));
    // After the first step the opening is 24 hours away, and three hours later 21. That is within
    // a day, so the second step finds nothing to mend and logs nothing.
    clock->Advance(std::chrono::hours(3));
    EXPECT_FALSE(DailySeriesClock::UnlockStep(data));
    const auto lines = Log::LinesSince(mark);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "Daily series: the next collection was to open at 01/02/2030 00:00:00, more than a day "
                             "after now (01/04/2027 12:00:00); the clock was set back, so it opens at 01/05/2027 12:00:00");
    EXPECT_EQ(DateTimeText::Format(data.nextDailyOpenTime), "01/05/2027 12:00:00");
}

TEST_F(DailySeriesClockTest, NewRecordOpensTheFirstDailyCollectionAtOnce) {
    // The new record's opening time is already due at the test's clock, so the first step opens
    // collection 1 without a day's wait.
    UserData& data = User::data();
    EXPECT_TRUE(DailySeriesClock::UnlockAndSignal(data));
    EXPECT_EQ(data.available_daily_collection, 1);
}

TEST_F(DailySeriesClockTest, NewDailySignalFollowsTheCurrentDailyCollection) {
    struct Case {
        std::string name;
        int available;
        int finished;  // daily collections 1..finished are completed
        int current;   // current_collection_id of the daily series
        bool dayPassed;
        bool signal;
        int availableAfter;
    };
    // The signal is given if a collection opens in this very call, or if the current collection is
    // the newest open one and not yet finished. An unfinished older one does not count: with 3
    // open and 2 current the answer is no until a fourth opens. With all six finished a passed day
    // opens nothing, so there is no signal.
    const std::vector<Case> cases = {
        {"newest open one current and unfinished", 3, 2, 3, false, true, 3},
        {"newest open one finished, nothing opens", 3, 3, 3, false, false, 3},
        {"newest open one finished, the next opens", 3, 3, 3, true, true, 4},
        {"an older one current, nothing opens", 3, 1, 2, false, false, 3},
        {"an older one current, one opens", 3, 1, 2, true, true, 4},
        {"all six open and finished", 6, 6, 6, true, false, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData data;
        data.available_daily_collection = c.available;
        // The clock stands at 15:00 on 10 March. Midnight of that day has passed, so an opening is
        // due; the next midnight is nine hours off, less than a day, and is therefore kept as it
        // is.
        data.nextDailyOpenTime = c.dayPassed ? MakeLocalTime(2020, 3, 10, 0) : MakeLocalTime(2020, 3, 11, 0);
        data.daily_series_progress.current_collection_id = c.current;
        for (int id = 1; id <= c.finished; ++id) {
            auto entry = data.daily_series_progress.GetCollection(id);
            // Filled with the collection's full part list, so the entry has both its parts and its
            // paint, like that of a toy played to the end.
            entry->obtained_parts = entry->Data()->parts_id;
            entry->SetPaintComplete();
        }
        EXPECT_EQ(DailySeriesClock::UnlockAndSignal(data), c.signal);
        EXPECT_EQ(data.available_daily_collection, c.availableAfter);
    }
}

TEST_F(DailySeriesClockTest, TimeManagerRecordsTheFirstLaunchDateOnce) {
    {
        // The inner scope ends this world before the second one is made, which plays a restart of
        // the game. The preferences live outside the world and carry the stored date across.
        World world;
        GameObject* go = world.CreateGameObject("TimeManager");
        auto* manager = go->AddComponent<TimeManager>();
        world.Frame();
        EXPECT_EQ(TimeManager::instance.Get(), manager);
        EXPECT_EQ(manager->getCurrentDateNow(), "03/10/2020");
        EXPECT_EQ(manager->getCurrentTimeNow(), "15:00:00");
        EXPECT_EQ(manager->getFirstLoginDate(), "03/10/2020");
        EXPECT_EQ(prefs().GetInt(TimeManager::HAS_PLAYED), 1);
        EXPECT_EQ(prefs().GetString(TimeManager::FIRST_LOGIN_DATE), "03/10/2020");

        GameObject* copy = world.CreateGameObject("TimeManager copy");
        copy->AddComponent<TimeManager>();
        // A Ref turns false once its object is destroyed, so both objects can be checked
        // afterwards without touching a dead pointer.
        Ref<GameObject> copyRef(copy), kept(go);
        world.Frame();
        EXPECT_FALSE(copyRef) << "a later copy destroys itself";
        world.DestroyScreenObjects();
        EXPECT_TRUE(kept) << "the first one survives screen changes";
    }

    // A later date for the second launch, so the current date and the stored first one differ and
    // cannot be mixed up. The one-digit hour, minute and second also show that the time text is
    // padded with zeros.
    clock->Set(MakeLocalTime(2020, 4, 2, 8, 5, 9));
    World world;
    auto* manager = world.CreateGameObject("TimeManager")->AddComponent<TimeManager>();
    // The timer gets its dates from the TimeManager, so both are in the world before the frame
    // runs.
    auto* timer = world.CreateGameObject("Daily")->AddComponent<DailyEventTimer>();
    world.Frame();
    EXPECT_EQ(manager->getCurrentDateNow(), "04/02/2020");
    EXPECT_EQ(manager->getCurrentTimeNow(), "08:05:09");
    EXPECT_EQ(manager->getFirstLoginDate(), "03/10/2020") << "read back on later launches";
    EXPECT_EQ(timer->currentDate(), "04/02/2020");
    EXPECT_EQ(timer->firstLoginDate(), "03/10/2020");
}

TEST_F(DailySeriesClockTest, DailyEventTimerWithoutATimeManagerDoesNothing) {
    World world;
    auto* timer = world.CreateGameObject("Daily")->AddComponent<DailyEventTimer>();
    world.Frame();
    EXPECT_TRUE(timer->currentDate().empty());
    // Recording the first launch is the TimeManager's work, so the timer alone leaves no key
    // behind.
    EXPECT_FALSE(prefs().HasKey(TimeManager::HAS_PLAYED));
}

}  // namespace
}  // namespace nf::test
