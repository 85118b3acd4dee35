/*
 * Checks the rules of the player's progress record: which entry a collection id leads to, when a
 * collection or series counts as finished, and how keys, gems and characters are gained and spent.
 * Most tests work on the one record behind User::data() and call its methods in sequence, so later
 * expectations in a test rest on what earlier lines left there. A few build their own
 * SeriesProgress or UserData to start each case from nothing. Expected numbers come from the
 * shipped content, so a change to its tables changes them too. MarkLog sets the point from which
 * Logged reports lines, and it has to come just before the action under test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DataTest.h"
#include "data/Characters.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "data/UserData.h"

namespace nf::test {
namespace {

// Shipped content: main collections 1-10 have 3 parts, 21-30 have 5; daily 1-2 have 3 parts.
class ProgressModelTest : public DataTest {
protected:
    UserData& data() { return User::data(); }

    // Takes the part list from the content, so it completes collections of 3 and of 5 parts alike.
    // With painted false the collection has all its parts but still does not count as completed.
    // GetCollection creates the entry if there is none, so calling this also marks the collection
    // as touched.
    static void Fill(SeriesProgress& series, int id, bool painted) {
        auto entry = series.GetCollection(id);
        for (int part : entry->Data()->parts_id) entry->AddCollectionPart(part);
        entry->is_paint_complete = painted;
    }
    // Keeps the order in which the container yields its entries. Callers compare that order, so
    // the keys must not be sorted here.
    static std::vector<std::string> EntryKeys(const SeriesProgress& series) {
        std::vector<std::string> keys;
        for (const auto& [key, entry] : series.collection_progress) keys.push_back(key);
        return keys;
    }
};

TEST_F(ProgressModelTest, NewRecordHasTheStartingState) {
    UserData& d = data();
    EXPECT_EQ(d.unlocked_characters, std::vector<int>{1});
    EXPECT_EQ(d.current_character_id, 1);
    EXPECT_EQ(d.keys, 0);
    EXPECT_EQ(d.gems, 0);
    EXPECT_EQ(d.available_daily_collection, 0);
    EXPECT_EQ(d.last_played_series, SeriesType::Main);
    EXPECT_EQ(d.nextDailyOpenTime, MakeLocalTime(2020, 3, 8, 15, 0, 0));
    for (SeriesType series : {SeriesType::Main, SeriesType::Daily}) {
        EXPECT_EQ(d.GetSeries(series).type, series);
        EXPECT_EQ(d.GetSeries(series).current_collection_id, 1);
        EXPECT_TRUE(d.GetSeries(series).collection_progress.empty());
    }
    // Compares addresses: Unset leads to the main series object itself, so a change made through
    // it lands in the main series.
    EXPECT_EQ(&d.GetSeries(SeriesType::Unset), &d.main_series_progress);
}

TEST_F(ProgressModelTest, GetCollectionClampsDownAndSharesOneEntryPerId) {
    struct Case {
        SeriesType series;
        int id;
        std::string key;
    };
    // Only the upper end is limited: main ids above 38 become 38 and daily ids above 6 become 6,
    // while -2 is kept as it is and gets its own entry.
    const std::vector<Case> cases = {
        {SeriesType::Main, 40, "38"}, {SeriesType::Main, 39, "38"}, {SeriesType::Main, 38, "38"},
        {SeriesType::Daily, 3, "3"},  {SeriesType::Daily, 7, "6"},  {SeriesType::Main, -2, "-2"},
    };
    for (const Case& c : cases) {
        SeriesProgress& series = data().GetSeries(c.series);
        auto entry = series.GetCollection(c.id);
        ASSERT_TRUE(series.collection_progress.ContainsKey(c.key)) << c.id;
        EXPECT_EQ(series.collection_progress.at(c.key), entry) << "the entry itself, not a copy";
        EXPECT_EQ(entry->collection_id, std::stoi(c.key));
        EXPECT_EQ(entry->series_type, c.series);
    }
    // Three cases ended at "38" and left a single entry. Sorting by number or by text would put
    // "-2" first, so this order can only come from creation.
    EXPECT_EQ(EntryKeys(data().main_series_progress), (std::vector<std::string>{"38", "-2"})) << "creation order";
    auto again = data().main_series_progress.GetCollection(38);
    again->AddCollectionPart(1);
    // Id 40 is clamped to 38, so it shows the part that was added through the entry fetched as 38.
    EXPECT_EQ(data().main_series_progress.GetCollection(40)->obtained_parts, std::vector<int>{1});
}

TEST_F(ProgressModelTest, PartsAreCountedAgainstTheCollectionContent) {
    auto prog = data().main_series_progress.GetCollection(1);  // 3 parts
    MarkLog();  // after the new record's first save
    prog->AddCollectionPart(1);
    prog->AddCollectionPart(9);  // not a part of this collection
    prog->AddCollectionPart(1);
    EXPECT_EQ(prog->obtained_parts, (std::vector<int>{1, 9}));
    EXPECT_EQ(Logged(LogLevel::Info), std::vector<std::string>{"collection already has this part 1"});
    // Two numbers are stored, but only part 1 belongs to the collection, so the count is 1.
    // HasObtainedCollectionPart answers from the stored list and therefore still says yes to 9.
    EXPECT_EQ(prog->GetObtainedPartCount(), 1);
    EXPECT_TRUE(prog->HasObtainedCollectionPart(9));
    EXPECT_FALSE(prog->HasObtainedAllParts());

    MarkLog();
    // The parts are checked in order up to the first one not obtained, with a log line for each:
    // part 1 is there, part 2 is not, so the search stops after two lines.
    EXPECT_EQ(prog->GetCurrentPart(), 2);
    EXPECT_EQ(Logged(LogLevel::Info), (std::vector<std::string>{"checking part 1", "checking part 2"}));

    prog->AddCollectionPart(2);
    prog->AddCollectionPart(3);
    EXPECT_TRUE(prog->HasCompletedNotPainted());
    EXPECT_FALSE(prog->HasCompleted());
    MarkLog();
    EXPECT_EQ(prog->GetCurrentPart(), 3) << "all obtained: the last part";
    // Three lines mean that each part was checked before the last one was returned as the
    // fallback.
    EXPECT_EQ(Logged(LogLevel::Info).size(), 3u);
    prog->SetPaintComplete();
    EXPECT_TRUE(prog->HasCompleted());
    EXPECT_FALSE(prog->HasCompletedNotPainted());
}

TEST_F(ProgressModelTest, ProgressTextCountsPartsAndIgnoresPaint) {
    auto prog = data().main_series_progress.GetCollection(21);  // 5 parts
    EXPECT_EQ(prog->GetProgressText(), "Part 0/5");
    prog->AddCollectionPart(1);
    prog->AddCollectionPart(2);
    EXPECT_EQ(prog->GetProgressText(), "Part 2/5");
    for (int part = 3; part <= 5; ++part) prog->AddCollectionPart(part);
    // SetPaintComplete was never called here, so the text turns to "Completed" on parts alone,
    // earlier than HasCompleted would say yes.
    EXPECT_EQ(prog->GetProgressText(), "Completed");
}

TEST_F(ProgressModelTest, StageIdIsTheFirstStagePlusPartsObtained) {
    auto second = data().main_series_progress.GetCollection(2);  // stages 4-6
    // Collection 1 has 3 parts and takes stages 1-3, so collection 2 starts at 4. Two parts
    // obtained then give 4 + 2 = 6.
    EXPECT_EQ(data().GetCurrentStageId(*second), 4);
    second->AddCollectionPart(1);
    second->AddCollectionPart(2);
    EXPECT_EQ(data().GetCurrentStageId(*second), 6);
    EXPECT_EQ(data().GetCurrentStageId(*data().daily_series_progress.GetCollection(2)), 4)
        << "the daily series numbers its own stages from 1";
}

TEST_F(ProgressModelTest, CurrentCollectionOfASeries) {
    struct Case {
        std::string name;
        int current;
        std::map<int, bool> filled;  // id -> painted
        int expected;
    };
    std::map<int, bool> allDone;
    for (int id = 1; id <= 38; ++id) allDone[id] = true;
    // An unfinished current collection is kept. Once it is completed, the lowest collection not
    // completed is chosen, and one with all its parts but no paint still qualifies, which is why
    // the third case gives 1 and not 3.
    const std::vector<Case> cases = {
        {"current unfinished", 3, {{1, true}, {2, true}}, 3},
        {"current completed, next untouched", 1, {{1, true}}, 2},
        {"current completed, an earlier one unpainted", 2, {{1, false}, {2, true}}, 1},
        {"everything completed", 38, allDone, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate series for each case, so entries filled for one case cannot finish
        // collections in the next.
        SeriesProgress series(SeriesType::Main);
        series.current_collection_id = c.current;
        for (const auto& [id, painted] : c.filled) Fill(series, id, painted);
        EXPECT_EQ(series.GetCurrentCollectionProg()->collection_id, c.expected);
    }
}

TEST_F(ProgressModelTest, CollectionToPlayFollowsTheSessionUnlessCompleted) {
    SeriesProgress& main = data().main_series_progress;
    Fill(main, 1, true);
    SessionManager::PlayingCollection = 5;
    EXPECT_EQ(data().GetCurrentCollectionProgress()->collection_id, 5) << "picked in the browser, unfinished";
    Fill(main, 5, true);
    // Collections 1 and 5 are completed by now. The choice goes back to 2, not on to 6, because
    // the search starts from the lowest id.
    EXPECT_EQ(data().GetCurrentCollectionProgress()->collection_id, 2) << "completed: the lowest unfinished";

    SessionManager::PlayingSeries = SeriesType::Daily;
    SessionManager::PlayingCollection = 2;
    // Compares the pointers, so both calls must give the same entry of the daily series.
    EXPECT_EQ(data().GetCurrentCollectionProgress(), data().daily_series_progress.GetCollection(2));
}

TEST_F(ProgressModelTest, SeriesIsCompleteOnlyWhenEveryCollectionHasACompletedEntry) {
    SeriesProgress& main = data().main_series_progress;
    // Collection 38 must not be fetched before the next check, because GetCollection would create
    // its entry. The case here is a collection with no entry at all, which has to count as
    // unfinished.
    for (int id = 1; id <= 37; ++id) Fill(main, id, true);
    EXPECT_FALSE(data().HasCompletedAllMainStages()) << "37 of 38 touched";
    Fill(main, 38, false);
    EXPECT_FALSE(data().HasCompletedAllStages(SeriesType::Main)) << "the last one is unpainted";
    main.GetCollection(38)->SetPaintComplete();
    EXPECT_TRUE(data().HasCompletedAllMainStages());
    // Unset is answered for the main series, as in GetSeries.
    EXPECT_TRUE(data().HasCompletedAllStages(SeriesType::Unset));
    EXPECT_FALSE(data().HasCompletedAllStages(SeriesType::Daily));
}

TEST_F(ProgressModelTest, KeysStayWithinZeroToThreeAndOncePerStage) {
    UserData& d = data();
    // Set directly, so that obtained_keys stays empty and stage 10 is the first stage to be
    // recorded.
    d.keys = 2;
    d.AddKey(10);
    EXPECT_EQ(d.keys, 3);
    EXPECT_TRUE(d.IsHas3Keys());
    EXPECT_FALSE(d.IsStageHasKey(10));
    // At the limit the stage is not recorded either, so its key can still be collected later.
    d.AddKey(11);
    EXPECT_EQ(d.keys, 3);
    EXPECT_TRUE(d.IsStageHasKey(11)) << "with three keys nothing is picked up";
    EXPECT_TRUE(Logged(LogLevel::Error).empty()) << "not even the log line";

    // Using a key makes room for one more. The refusal that follows is therefore due to stage 10
    // being recorded already, not to the limit.
    EXPECT_TRUE(d.UseKey());
    d.AddKey(10);
    EXPECT_EQ(d.keys, 2);
    EXPECT_EQ(Logged(LogLevel::Error), std::vector<std::string>{"Already collected this stage's key"});
    EXPECT_EQ(d.obtained_keys, std::vector<int>{10});

    // Add3Keys gives keys only to a player who has none: 1 stays 1 and is not filled up to 3,
    // while 0 becomes 3.
    d.keys = 1;
    d.Add3Keys();
    EXPECT_EQ(d.keys, 1);
    EXPECT_TRUE(d.UseKey());
    EXPECT_FALSE(d.UseKey());
    EXPECT_EQ(d.keys, 0);
    d.Add3Keys();
    EXPECT_EQ(d.keys, 3);
}

TEST_F(ProgressModelTest, GemsRewardsAndGifts) {
    UserData& d = data();
    d.AddGems(150);
    // A price one above the balance is refused and takes nothing; a price equal to the balance is
    // accepted and leaves 0.
    EXPECT_FALSE(d.UseGems(151));
    EXPECT_EQ(d.gems, 150);
    EXPECT_TRUE(d.UseGems(150));
    EXPECT_EQ(d.gems, 0);

    // True means that the reward is still there to be collected. Collecting it twice records the
    // stage once.
    EXPECT_TRUE(d.IsStageHasReward(4));
    d.AddReward(4);
    d.AddReward(4);
    EXPECT_FALSE(d.IsStageHasReward(4));
    EXPECT_EQ(d.obtained_stage_reward, std::vector<int>{4});
    d.AddGift(7);
    d.AddGift(7);
    EXPECT_FALSE(d.IsStageHasGift(7));
    // Rewards and gifts are kept in separate lists: the reward of stage 4 is taken, yet its gift
    // is still available.
    EXPECT_TRUE(d.IsStageHasGift(4));
    EXPECT_EQ(d.obtained_misterious_gift, std::vector<int>{7});
}

TEST_F(ProgressModelTest, BuyingNormalCharactersFollowsThePriceSteps) {
    UserData& d = data();
    EXPECT_EQ(d.GetNormalLockedCharacters(), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(d.GetSpecialLockedCharacters(), (std::vector<int>{11, 12, 13, 14}));
    EXPECT_EQ(d.GetNextCharacterPrice(), 300) << "one normal character owned";
    EXPECT_EQ(d.HasNewCharacter(), 0);

    // One gem short of the price: the result is 0, and neither the gems nor the characters change.
    d.gems = 299;
    EXPECT_EQ(d.UnlockRandomNormalCharacter(), 0);
    EXPECT_EQ(d.gems, 299);
    EXPECT_EQ(d.unlocked_characters, std::vector<int>{1});

    d.gems = 300;
    // The result 1 means that a normal character can be bought with the gems held; 0 means there
    // is nothing to show.
    EXPECT_EQ(d.HasNewCharacter(), 1);
    const int bought = d.UnlockRandomNormalCharacter();
    EXPECT_GE(bought, 2);
    EXPECT_LE(bought, 10);
    EXPECT_EQ(d.gems, 0);
    EXPECT_EQ(d.unlocked_characters, (std::vector<int>{1, bought}));
    EXPECT_EQ(d.current_character_id, 1) << "buying does not equip";
    EXPECT_EQ(d.GetNextCharacterPrice(), 400);

    d.gems = 100000;
    // The limit of 20 ends the loop even if purchases stop unlocking anything. Requiring more than
    // 1 rejects both failure results, 0 and -1.
    for (int i = 0; i < 20 && !d.GetNormalLockedCharacters().empty(); ++i) ASSERT_GT(d.UnlockRandomNormalCharacter(), 1);
    ASSERT_TRUE(d.GetNormalLockedCharacters().empty()) << "a purchase left its character locked";
    // The first step of 300 was paid before the gems were set again. The eight remaining steps add
    // up to 8000, which leaves 92000.
    EXPECT_EQ(d.gems, 100000 - (400 + 500 + 600 + 800 + 1000 + 1200 + 1500 + 2000));
    EXPECT_EQ(d.GetNextCharacterPrice(), -1);
    EXPECT_EQ(d.UnlockRandomNormalCharacter(), -1);
    EXPECT_EQ(d.HasNewCharacter(), 0);
}

TEST_F(ProgressModelTest, RandomPurchaseCanPickEveryLockedCharacter) {
    std::map<int, int> picked;
    // With nine characters to choose from, 450 purchases give about 50 each. The limit of 20 is
    // far enough below that for chance not to fail the test, but it still catches a character that
    // is rarely or never picked.
    for (int trial = 0; trial < 450; ++trial) {
        UserData d;
        // Init grants the starting character. The first purchase then costs exactly the 300 gems
        // given below.
        d.Init();
        d.gems = 300;
        ++picked[d.UnlockRandomNormalCharacter()];
    }
    EXPECT_EQ(picked.size(), 9u);
    for (const auto& [id, count] : picked) EXPECT_GT(count, 20) << id;
}

TEST_F(ProgressModelTest, SpecialCharactersRaiseTheBadge) {
    UserData& d = data();
    EXPECT_TRUE(d.AddSpecialCharacter(12));
    EXPECT_TRUE(d.hasNewSpecialCharacter);
    EXPECT_EQ(d.HasNewCharacter(), 2) << "even with no gems";
    // Cleared by hand, so that the repeated grant can be seen not to raise it again.
    d.hasNewSpecialCharacter = false;
    EXPECT_FALSE(d.AddSpecialCharacter(12));
    EXPECT_FALSE(d.hasNewSpecialCharacter);
    EXPECT_EQ(d.GetSpecialLockedCharacters(), (std::vector<int>{11, 13, 14}));
}

TEST_F(ProgressModelTest, CurrentCharacterOutsideTheContentFallsBackToCharacterOne) {
    UserData& d = data();
    // Character 3 is not unlocked in this record. The lookup depends only on whether the content
    // has the id, not on ownership.
    d.current_character_id = 3;
    EXPECT_EQ(d.GetCurrentCharacter()->id, 3);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
    d.current_character_id = 99;
    EXPECT_EQ(d.GetCurrentCharacter()->id, 1);
    EXPECT_EQ(Logged(LogLevel::Error),
              std::vector<std::string>{"Current character id not exist 99, using character 1"});
}

TEST_F(ProgressModelTest, DebugCompletionsFillTheSeriesAndSave) {
    UserData& d = data();
    // A partly filled entry made first. If the series were filled without being rebuilt, "4" would
    // stay at the front of the creation order.
    d.main_series_progress.GetCollection(4)->AddCollectionPart(1);
    d.HackCompleteWithoutPainting(SeriesType::Main, 5);
    SeriesProgress& main = d.main_series_progress;
    ASSERT_EQ(main.collection_progress.Count(), 38);
    EXPECT_EQ(EntryKeys(main).front(), "1") << "rebuilt in table order";
    EXPECT_EQ(main.current_collection_id, 5);
    EXPECT_TRUE(main.GetCollection(5)->HasCompletedNotPainted());
    EXPECT_TRUE(main.GetCollection(4)->HasCompleted());
    EXPECT_EQ(main.GetCollection(30)->obtained_parts, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(main.GetCurrentCollectionProg()->collection_id, 5);
    // No save is called in this test, so finding the new value in the stored text shows that the
    // debug call saved it.
    EXPECT_NE(prefs().GetString(User::USER_DATA).find("\"current_collection_id\":5"), std::string::npos) << "saved";

    d.HackCompleteMain();
    EXPECT_TRUE(d.HasCompletedAllMainStages());
    // Completing the main series this way does not open daily collections; completing the daily
    // series sets the count to all 6.
    EXPECT_EQ(d.available_daily_collection, 0);
    d.HackCompleteDaily();
    EXPECT_EQ(d.available_daily_collection, 6);
    EXPECT_TRUE(d.HasCompletedAllStages(SeriesType::Daily));
    EXPECT_EQ(d.daily_series_progress.GetCollection(1)->series_type, SeriesType::Daily);
}

}  // namespace
}  // namespace nf::test
