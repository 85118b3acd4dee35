/*
 * Checks how the player's record is written to the preferences, read back, and rescued when the
 * stored text is damaged. The usual path is to put a document under User::USER_DATA, drop the
 * loaded record with User::ResetForTests, and let the next User::data() load it. The fixtures
 * build on each other: the first works on stored text alone, the next adds a store file in its own
 * folder, and the last adds a store that was saved twice, so that the file and its backup can
 * differ. Data reaches a later launch only through prefs().Save() or User::Save(), since a
 * relaunch reads the store from disk again. Log lines are part of what is checked, so MarkLog has
 * to stand just before the step whose lines count.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>
#include <string>
#include <vector>

#include "DataTest.h"
#include "data/DateTimeText.h"
#include "data/Json.h"
#include "data/JsonFieldWriter.h"
#include "data/TimeManager.h"
#include "data/User.h"
#include "data/UserData.h"

namespace nf::test {
namespace {

// Compared as exact text, so the order of members, the spacing and the date form all count. A
// field added to the record or moved in it has to be changed here as well. The main series is
// stored as type 1 and the daily one as type 2.
const std::string kNewRecordDocument =
    R"({"unlocked_characters":[1],"current_character_id":1,"obtained_keys":[],"obtained_stage_reward":[],)"
    R"("obtained_misterious_gift":[],"current_stage":1,"keys":0,"gems":0,"hasNewSpecialCharacter":false,)"
    R"("nextDailyOpenTime":"03/08/2020 15:00:00","available_daily_collection":0,)"
    R"("main_series_progress":{"type":1,"current_collection_id":1,"collection_progress":{}},)"
    R"("daily_series_progress":{"type":2,"current_collection_id":1,"collection_progress":{}},)"
    R"("last_played_series":1})";

// The suffix is the time of loading in the form of DateTimeText::FormatCompact, here 15:00:00 on
// 10 March 2020. Tests using this key need the clock to stand at that time.
const std::string kCorruptKey = "USER_DATA_CORRUPT_20200310T150000";

// Walks both containers side by side, so the same entries in a different order count as a
// difference. The sizes are asserted first because `other` would otherwise run past the end. A
// failed ASSERT leaves only this helper, not the calling test.
void ExpectSameSeries(const SeriesProgress& a, const SeriesProgress& b) {
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.current_collection_id, b.current_collection_id);
    ASSERT_EQ(a.collection_progress.size(), b.collection_progress.size());
    auto other = b.collection_progress.begin();
    for (const auto& [key, entry] : a.collection_progress) {
        EXPECT_EQ(key, other->first) << "creation order";
        EXPECT_EQ(entry->collection_id, other->second->collection_id);
        EXPECT_EQ(entry->series_type, other->second->series_type);
        EXPECT_EQ(entry->is_paint_complete, other->second->is_paint_complete);
        EXPECT_EQ(entry->obtained_parts, other->second->obtained_parts);
        ++other;
    }
}

// Compares field by field. A new field has to be added both here and in FillEveryField, or losing
// it in a save would go unnoticed by the round trip.
void ExpectSameRecord(const UserData& a, const UserData& b) {
    EXPECT_EQ(a.unlocked_characters, b.unlocked_characters);
    EXPECT_EQ(a.current_character_id, b.current_character_id);
    EXPECT_EQ(a.obtained_keys, b.obtained_keys);
    EXPECT_EQ(a.obtained_stage_reward, b.obtained_stage_reward);
    EXPECT_EQ(a.obtained_misterious_gift, b.obtained_misterious_gift);
    EXPECT_EQ(a.current_stage, b.current_stage);
    EXPECT_EQ(a.keys, b.keys);
    EXPECT_EQ(a.gems, b.gems);
    EXPECT_EQ(a.hasNewSpecialCharacter, b.hasNewSpecialCharacter);
    EXPECT_EQ(a.nextDailyOpenTime, b.nextDailyOpenTime);
    EXPECT_EQ(a.available_daily_collection, b.available_daily_collection);
    ExpectSameSeries(a.main_series_progress, b.main_series_progress);
    ExpectSameSeries(a.daily_series_progress, b.daily_series_progress);
    EXPECT_EQ(a.last_played_series, b.last_played_series);
}

// A value other than the default in every field; entries created out of id order.
void FillEveryField(UserData& d) {
    d.unlocked_characters = {1, 3, 12};
    d.current_character_id = 3;
    d.obtained_keys = {2, 5};
    d.obtained_stage_reward = {4};
    d.obtained_misterious_gift = {3, 6};
    d.current_stage = 9;
    d.keys = 2;
    d.gems = 1234;
    d.hasNewSpecialCharacter = true;
    d.nextDailyOpenTime = MakeLocalTime(2021, 12, 31, 23, 59, 58);
    d.available_daily_collection = 3;
    d.last_played_series = SeriesType::Daily;
    d.main_series_progress.current_collection_id = 3;
    // Collection 3 is created before collection 1, so a store that sorted its entries would be
    // noticed. One entry is painted and the other is not, which covers both values of the flag.
    d.main_series_progress.GetCollection(3)->AddCollectionPart(2);
    d.main_series_progress.GetCollection(1)->AddCollectionPart(1);
    d.main_series_progress.GetCollection(1)->SetPaintComplete();
    d.daily_series_progress.current_collection_id = 2;
    d.daily_series_progress.GetCollection(2)->AddCollectionPart(1);
}

class UserSaveLoadTest : public DataTest {
protected:
    // Loads the record from this stored document.
    UserData& LoadDocument(const std::string& text) {
        // The text has to be stored before the reset and the call after it: User::data() reads the
        // store only when no record is loaded, and would otherwise return the earlier one.
        prefs().SetString(User::USER_DATA, text);
        User::ResetForTests();
        return User::data();
    }
};

TEST_F(UserSaveLoadTest, FirstRunStoresTheNewRecordDocumentByteForByte) {
    EXPECT_FALSE(prefs().HasKey(User::USER_DATA));
    // Asking for the record is enough: with nothing stored, a new record is made and saved at
    // once, without a call to User::Save.
    User::data();
    EXPECT_EQ(prefs().GetString(User::USER_DATA), kNewRecordDocument);
}

// A save that changed the stored record says what it stored, so a reader of the log (the kill test)
// knows what must survive; a save with nothing new says nothing.
TEST_F(UserSaveLoadTest, ASaveThatStoresNewProgressAnnouncesIt) {
    UserData& user = User::data();
    MarkLog();
    user.gems = 25;
    user.main_series_progress.GetCollection(1)->AddCollectionPart(1);
    // Collection 2 is painted without having any part. The message counts parts and painted
    // collections separately, so each comes to 1.
    user.main_series_progress.GetCollection(2)->SetPaintComplete();
    ASSERT_TRUE(User::Save());
    EXPECT_EQ(Logged(LogLevel::Info),
              std::vector<std::string>{"User data: saved (1 parts, 1 painted, 25 gems, 1 characters)"});
    MarkLog();
    // Nothing changed since the last save, so it succeeds without a log line.
    ASSERT_TRUE(User::Save());
    EXPECT_TRUE(Logged(LogLevel::Info).empty());
}

TEST_F(UserSaveLoadTest, SaveThenLoadKeepsEveryFieldThroughTheStoreFile) {
    const auto dir = std::filesystem::temp_directory_path() / "nf-data-user-roundtrip";
    std::filesystem::remove_all(dir);
    const auto file = dir / "prefs.json";
    // Installed before the first User::data(), so the record is created in this store and later
    // saved to its file.
    Preferences::Install(std::make_unique<Preferences>(file));

    FillEveryField(User::data());
    ASSERT_TRUE(User::Save());
    const std::string document = prefs().GetString(User::USER_DATA);
    EXPECT_NE(document.find(R"("nextDailyOpenTime":"12/31/2021 23:59:58")"), std::string::npos);
    // Entry "3" has to come directly before "1" in the text, which is the order in which
    // FillEveryField created them.
    const std::string entriesInCreationOrder =
        R"("collection_progress":{"3":{"collection_id":3,"series_type":1,"is_paint_complete":false,)"
        R"("obtained_parts":[2]},"1":)";
    EXPECT_NE(document.find(entriesInCreationOrder), std::string::npos);

    // Built separately from User, so the loaded record is compared with known values and not with
    // itself.
    UserData expected;
    FillEveryField(expected);
    // Both the record and the preferences are replaced. If either were kept, the comparison could
    // be answered from memory without reading the file.
    User::ResetForTests();
    Preferences::Install(std::make_unique<Preferences>(file));  // read back from disk
    const UserData& loaded = User::data();
    ExpectSameRecord(loaded, expected);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
    // Saving what was just loaded has to give the same text, so repeated launches do not slowly
    // change the document.
    User::Save();
    EXPECT_EQ(prefs().GetString(User::USER_DATA), document);
    std::filesystem::remove_all(dir);
}

TEST_F(UserSaveLoadTest, MissingMembersKeepTheirDefaults) {
    // Missing members are not treated as damage here: there is no error and no copy set aside. A
    // store that has been played on is judged more strictly, as the PlayedStoreTest cases show.
    const UserData& d = LoadDocument(R"({"gems":5,"main_series_progress":{"current_collection_id":4}})");
    EXPECT_EQ(d.gems, 5);
    EXPECT_EQ(d.current_character_id, 1);
    EXPECT_TRUE(d.unlocked_characters.empty()) << "a stored record is not initialised again";
    EXPECT_EQ(d.nextDailyOpenTime, MakeLocalTime(2020, 3, 8, 15, 0, 0));
    EXPECT_EQ(d.main_series_progress.type, SeriesType::Unset) << "a series object read without its type";
    EXPECT_EQ(d.main_series_progress.current_collection_id, 4);
    EXPECT_EQ(d.daily_series_progress.type, SeriesType::Daily) << "an absent series is a fresh daily one";
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
    EXPECT_FALSE(prefs().HasKey(kCorruptKey));
}

TEST_F(UserSaveLoadTest, ExtraMembersAreIgnoredAndDroppedAtTheNextSave) {
    // One unknown member stands at the top level and one inside a series. The record has no place
    // for either, so they last only until the document is written again.
    const std::string original = R"({"gems":5,"pet":{"name":"Rex"},"main_series_progress":{"type":1,"skin":3}})";
    LoadDocument(original);
    EXPECT_EQ(User::data().gems, 5);
    EXPECT_EQ(prefs().GetString(User::USER_DATA), original) << "loading alone does not rewrite";
    User::Save();
    const std::string saved = prefs().GetString(User::USER_DATA);
    EXPECT_EQ(saved.find("pet"), std::string::npos);
    EXPECT_EQ(saved.find("skin"), std::string::npos);
    EXPECT_FALSE(prefs().HasKey(kCorruptKey));
}

TEST_F(UserSaveLoadTest, WrongTypesKeepDefaultsEverythingReadableIsKeptAndTheOriginalIsSetAside) {
    // Mixes wrong types at several depths, to show that a bad value costs as little as possible.
    // In the list [1,"x",3] only "x" is lost, entry "2" is dropped because it is not an object,
    // and entry "3" stays with just its series_type unset. A null is reported as a wrong type,
    // unlike a missing member.
    const std::string original =
        R"({"gems":"5","keys":2,"unlocked_characters":[1,"x",3],"hasNewSpecialCharacter":1,)"
        R"("nextDailyOpenTime":"2020-03-11","last_played_series":7,"available_daily_collection":2.5,)"
        R"("main_series_progress":{"type":1,"current_collection_id":null,"collection_progress":)"
        R"({"1":{"collection_id":1,"series_type":1,"obtained_parts":[1,2]},"2":5,)"
        R"("3":{"collection_id":3,"series_type":9}}},)"
        R"("daily_series_progress":[]})";
    const UserData& d = LoadDocument(original);

    EXPECT_EQ(d.gems, 0);
    EXPECT_EQ(d.keys, 2);
    EXPECT_EQ(d.unlocked_characters, (std::vector<int>{1, 3}));
    EXPECT_FALSE(d.hasNewSpecialCharacter);
    EXPECT_EQ(d.nextDailyOpenTime, MakeLocalTime(2020, 3, 8, 15, 0, 0));
    EXPECT_EQ(d.last_played_series, SeriesType::Main);
    EXPECT_EQ(d.available_daily_collection, 0);
    EXPECT_EQ(d.main_series_progress.type, SeriesType::Main);
    EXPECT_EQ(d.main_series_progress.current_collection_id, 1);
    ASSERT_EQ(d.main_series_progress.collection_progress.Count(), 2);
    EXPECT_EQ(d.main_series_progress.collection_progress.at("1")->obtained_parts, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.main_series_progress.collection_progress.at("3")->series_type, SeriesType::Unset);
    EXPECT_EQ(d.daily_series_progress.type, SeriesType::Daily);

    // The copy holds the text exactly as it was stored, including the values that could not be
    // read.
    EXPECT_EQ(prefs().GetString(kCorruptKey), original);
    const auto errors = Logged(LogLevel::Error);
    // Each message starts with the path to the value: list positions stand in brackets and entry
    // keys in quotes. They are searched for as parts of the logged lines, so their order and any
    // further text do not matter.
    const std::vector<std::string> paths = {
        "USER_DATA.gems: expected an integer, found string",
        "USER_DATA.unlocked_characters[1]: expected an integer, found string",
        "USER_DATA.hasNewSpecialCharacter: expected true or false, found an integer",
        "USER_DATA.nextDailyOpenTime: expected a date text MM/dd/yyyy HH:mm:ss, found \"2020-03-11\"",
        "USER_DATA.last_played_series: expected an integer from 0 to 2, found 7",
        "USER_DATA.available_daily_collection: expected an integer, found a non-integer number",
        "USER_DATA.main_series_progress.current_collection_id: expected an integer, found null",
        "USER_DATA.main_series_progress.collection_progress.\"2\": expected an object, found",
        "USER_DATA.main_series_progress.collection_progress.\"3\".series_type: expected an integer from 0 to 2, found "
        "9",
        "USER_DATA.daily_series_progress: expected an object, found array",
    };
    for (const std::string& path : paths) {
        const bool found = std::any_of(errors.begin(), errors.end(),
                                       [&](const std::string& e) { return e.find(path) != std::string::npos; });
        EXPECT_TRUE(found) << path;
    }
    ASSERT_FALSE(errors.empty());
    // The place of the copy is logged last, after the lines about single values.
    EXPECT_NE(errors.back().find(kCorruptKey), std::string::npos) << "the log says where the original is";
}

TEST_F(UserSaveLoadTest, ARecoveredRecordReplacesTheDocumentSoItIsSetAsideOnlyOnce) {
    const std::string original = R"({"gems":"5","keys":2})";
    LoadDocument(original);
    EXPECT_EQ(prefs().GetString(kCorruptKey), original);
    const std::string stored = prefs().GetString(User::USER_DATA);
    // The unreadable gems were replaced by 0 and the readable keys kept, and this mended record is
    // already stored after loading.
    EXPECT_NE(stored.find(R"("keys":2,"gems":0,)"), std::string::npos) << stored;

    MarkLog();
    // This launch reads the mended document. If the damaged one had been left in place, each
    // launch would set it aside again under a new name.
    User::ResetForTests();  // the next launch
    EXPECT_EQ(User::data().keys, 2);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
    EXPECT_FALSE(prefs().HasKey(kCorruptKey + "_2"));
}

TEST_F(UserSaveLoadTest, TextThatIsNotAJsonObjectIsSetAsideAndANewRecordStarts) {
    // Text that does not parse, and two valid JSON values that are not objects. None has members
    // to recover, so the whole record starts anew.
    for (const char* original : {"not json{", "[1,2]", "\"text\""}) {
        SCOPED_TRACE(original);
        // Also removes the copy set aside in the previous round. Otherwise this round's copy would
        // get a different name and the check on kCorruptKey would read the older text.
        prefs().DeleteAll();
        MarkLog();
        const UserData& d = LoadDocument(original);
        EXPECT_EQ(d.unlocked_characters, std::vector<int>{1}) << "a new, initialised record";
        EXPECT_EQ(prefs().GetString(kCorruptKey), original);
        EXPECT_EQ(prefs().GetString(User::USER_DATA), kNewRecordDocument);
        const auto errors = Logged(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(kCorruptKey), std::string::npos);
    }
}

TEST_F(UserSaveLoadTest, ANumberStoredForTheRecordIsSetAsideAndANewRecordStarts) {
    // The key holds an integer and not a text, so there is no document to parse. The number is
    // still kept, written as the text "7".
    prefs().SetInt(User::USER_DATA, 7);
    User::ResetForTests();
    EXPECT_EQ(User::data().unlocked_characters, std::vector<int>{1});
    EXPECT_EQ(prefs().GetString(kCorruptKey), "7");
    EXPECT_EQ(prefs().GetString(User::USER_DATA), kNewRecordDocument);
    const auto errors = Logged(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(kCorruptKey), std::string::npos);
}

TEST_F(UserSaveLoadTest, AnEarlierSetAsideCopyIsNeverOverwritten) {
    // The name for this time of day is already taken, so the new copy gets the suffix "_2" and the
    // older one stays as it was.
    prefs().SetString(kCorruptKey, "older");
    LoadDocument("garbage");
    EXPECT_EQ(prefs().GetString(kCorruptKey), "older");
    EXPECT_EQ(prefs().GetString(kCorruptKey + "_2"), "garbage");
}

TEST_F(UserSaveLoadTest, OneTimeWipeRunsOnlyForMarkersZeroAndOne) {
    struct Case {
        // Tells an absent marker from a stored 0. Reading with a default of 0 makes them look
        // alike, and both lead to a wipe.
        bool markerStored;
        int marker;
        bool wipes;
    };
    // Only an absent marker, 0 and 1 cause a wipe. The -1 case shows that the rule is not simply
    // "below 2".
    for (const Case& c : std::vector<Case>{{false, 0, true},
                                           {true, 0, true},
                                           {true, 1, true},
                                           {true, 2, false},
                                           {true, 5, false},
                                           {true, -1, false}}) {
        SCOPED_TRACE(c.markerStored ? std::to_string(c.marker) : "absent");
        prefs().DeleteAll();
        if (c.markerStored) prefs().SetInt(User::CLEARED_DATA, c.marker);
        prefs().SetString(User::USER_DATA, R"({"gems":999})");
        // A setting unrelated to the record, to show that a wipe empties the whole store and not
        // just the record.
        prefs().SetFloat("SFX_VOLUME", 0.5f);
        User::ResetForTests();

        User::ClearDataOnce();
        EXPECT_EQ(prefs().HasKey(User::USER_DATA), !c.wipes);
        EXPECT_EQ(prefs().HasKey("SFX_VOLUME"), !c.wipes);
        // A wipe ends by storing the marker 2, one of the values that prevent a wipe, so the next
        // launch leaves the data alone.
        EXPECT_EQ(prefs().GetInt(User::CLEARED_DATA, 0), c.wipes ? 2 : c.marker);
        EXPECT_EQ(User::data().gems, c.wipes ? 0 : 999) << "the next use loads what is left";
    }
}

// A store file in a fresh folder of its own.
class UserStoreFileTest : public UserSaveLoadTest {
protected:
    void SetUp() override {
        UserSaveLoadTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Named after the running test, so tests of this fixture do not share a folder. Leftovers
        // of an earlier run are removed before it is created. No store is installed here; each
        // test does that itself.
        folder = std::filesystem::temp_directory_path() / ("nf-data-" + std::string(info->name()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        file = folder / "prefs.json";
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        UserSaveLoadTest::TearDown();
    }
    // The next launch: the store read again from its file, the record not loaded yet.
    void Relaunch() {
        // Whatever was not saved to the file is lost here, as it would be when the game closes.
        // Tests have to call prefs().Save() or User::Save() first if the next launch should see
        // their changes.
        User::ResetForTests();
        Preferences::Install(std::make_unique<Preferences>(file));
    }
    // Matches at the start of the name only. The prefix "prefs.json" therefore also finds the
    // backup and all labelled copies, which the tests use to clear the folder between cases. The
    // list is complete before it is returned, so callers can delete files while going through it.
    std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) found.push_back(entry.path());
        return found;
    }
    std::filesystem::path folder;
    std::filesystem::path file;
};

TEST_F(UserStoreFileTest, TheWipeOfADamagedMarkerKeepsTheStoreAsItWasBesideIt) {
    using Marker = std::function<void(Preferences&)>;
    // The last two hold the text "2" and the number 2.0. Both look like the marker of a finished
    // wipe, but only a stored integer counts, so both lead to a wipe and are described as "not an
    // integer".
    const std::vector<std::pair<std::string, Marker>> markers = {
        {"missing", [](Preferences&) {}},
        {"0", [](Preferences& p) { p.SetInt(User::CLEARED_DATA, 0); }},
        {"1", [](Preferences& p) { p.SetInt(User::CLEARED_DATA, 1); }},
        {"not an integer", [](Preferences& p) { p.SetString(User::CLEARED_DATA, "2"); }},
        {"not an integer", [](Preferences& p) { p.SetFloat(User::CLEARED_DATA, 2.0f); }},
    };
    for (const auto& [described, setMarker] : markers) {
        SCOPED_TRACE(described);
        for (const auto& kept : FilesStartingWith("prefs.json")) std::filesystem::remove(kept);
        Relaunch();
        setMarker(prefs());
        prefs().SetString(User::USER_DATA, R"({"gems":4321,"keys":2})");
        prefs().SetFloat("SFX_VOLUME", 0.25f);
        ASSERT_TRUE(prefs().Save());
        Relaunch();
        MarkLog();

        // Called before the first User::data(), so the record loaded afterwards comes from the
        // emptied store.
        User::ClearDataOnce();
        EXPECT_EQ(User::data().gems, 0) << "the wipe itself stays";
        // Saved twice because the ordinary backup holds only the previous save. The store from
        // before the wipe has to survive in a copy of its own, beyond the reach of later saves.
        User::Save();
        User::Save();

        const auto copies = FilesStartingWith("prefs.json." + std::string(User::WIPE_COPY_LABEL) + "-");
        ASSERT_EQ(copies.size(), 1u);
        // The copy is a complete store file and can be opened as one. It has the sound setting as
        // well as the record.
        const Preferences before(copies[0]);
        EXPECT_EQ(before.GetString(User::USER_DATA), R"({"gems":4321,"keys":2})");
        EXPECT_EQ(before.GetFloat("SFX_VOLUME"), 0.25f);
        const auto warnings = Logged(LogLevel::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("\"CLEARED_DATA\" is " + described), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(copies[0].string()), std::string::npos) << warnings[0];
    }
}

TEST_F(UserStoreFileTest, NothingIsWipedWhenTheStoreCannotBeKeptAsideFirst) {
    // An ordinary file takes the place of the store's folder, so nothing can be written below it,
    // whatever the access rights are.
    const auto blocker = folder / "data";
    std::ofstream(blocker) << "a file where the store's folder should be";
    Preferences::Install(std::make_unique<Preferences>(blocker / "prefs.json"));
    prefs().SetString(User::USER_DATA, R"({"gems":99})");

    User::ClearDataOnce();
    // Keeping a copy is a condition for the wipe: when that fails, the record stays and the marker
    // is not set.
    EXPECT_EQ(prefs().GetString(User::USER_DATA), R"({"gems":99})");
    EXPECT_FALSE(prefs().HasKey(User::CLEARED_DATA)) << "the wipe is tried again at the next launch";
    const auto errors = Logged(LogLevel::Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("wipe of an old data layout was not done"), std::string::npos) << errors[0];
}

TEST_F(UserStoreFileTest, AnUnusableDocumentIsReplacedByTheBackupsAndTheNextSavesKeepIt) {
    for (const bool storedAsNumber : {false, true}) {
        SCOPED_TRACE(storedAsNumber ? "a number" : "not JSON");
        for (const auto& kept : FilesStartingWith("prefs.json")) std::filesystem::remove(kept);
        Relaunch();
        prefs().SetInt(User::CLEARED_DATA, 2);
        prefs().SetString(User::USER_DATA, R"({"gems":20,"keys":3})");
        // This save puts the good record in the file. The second save below writes the unusable
        // one and moves the good one to the backup.
        ASSERT_TRUE(prefs().Save());
        if (storedAsNumber) prefs().SetInt(User::USER_DATA, 5);
        else prefs().SetString(User::USER_DATA, R"({"gems":2)");
        ASSERT_TRUE(prefs().Save());
        Relaunch();
        MarkLog();

        EXPECT_EQ(User::data().gems, 20);
        EXPECT_EQ(User::data().keys, 3);
        // The unusable value is set aside even though the backup supplies the record, so nothing
        // that was stored is lost.
        EXPECT_EQ(prefs().GetString(kCorruptKey), storedAsNumber ? "5" : R"({"gems":2)");
        const auto errors = Logged(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("restored from " + file.string() + ".bak"), std::string::npos) << errors[0];
        // Two saves push the earlier good record out of the backup. The next launch can find 20
        // gems only if the restored record was itself saved.
        User::Save();
        User::Save();
        Relaunch();
        EXPECT_EQ(User::data().gems, 20);
    }
}

// The record of a played store (the wipe done, the first launch recorded) with progress in it.
class PlayedStoreTest : public UserStoreFileTest {
protected:
    // A store file whose backup holds `backupRecord` and whose file holds `fileRecord`.
    void StoreTwoSaves(const std::string& backupRecord, const std::function<void(Preferences&)>& lastSave) {
        for (const auto& kept : FilesStartingWith("prefs.json")) std::filesystem::remove(kept);
        Relaunch();
        // Marks the store as already wiped and already played. The second mark is what makes an
        // incomplete record count as damage and not as a new one.
        prefs().SetInt(User::CLEARED_DATA, 2);
        prefs().SetInt(TimeManager::HAS_PLAYED, 1);
        prefs().SetString(User::USER_DATA, backupRecord);
        ASSERT_TRUE(prefs().Save());
        // Changes only the store in memory. The save below writes it to the file, while the
        // previous save, with `backupRecord`, becomes the backup.
        lastSave(prefs());
        prefs().SetInt("SFX_VOLUME", 3);  // the last save always stores something new
        ASSERT_TRUE(prefs().Save());
        Relaunch();
        MarkLog();
    }
    // A whole record: 20 gems, two parts of the first main collection.
    static std::string Record(int gems, int parts) {
        // Uses a record of its own, so building the text does not load User's record or touch the
        // store.
        UserData record;
        record.Init();
        record.gems = gems;
        for (int part = 1; part <= parts; ++part) record.main_series_progress.GetCollection(1)->AddCollectionPart(part);
        return JsonFieldWriter::Write(record).dump();
    }
    // The result is still valid JSON, so it gets past the parser and can be recognised as damaged
    // only by the member it lacks.
    static std::string Without(const std::string& record, const char* member) {
        Json document = Json::parse(record);
        document.erase(member);
        return document.dump();
    }
};

TEST_F(PlayedStoreTest, ARecordThatParsesButIsNotWholeTakesItsProgressFromTheBackup) {
    const std::string good = Record(20, 2);
    std::string flipped = good;
    // The name is 20 characters long and is replaced by one of equal length. Its last letter
    // changes from s to q, which differ in a single bit, so the text still parses but the member
    // is no longer found under its name.
    flipped.replace(flipped.find("main_series_progress"), 20, "main_series_progresq");
    // The closing brace is cut off and a second main_series_progress without any progress is
    // appended. A parser that keeps the last of two equal names would take the empty one and lose
    // the parts without an error.
    const std::string freshLastCopy = good.substr(0, good.size() - 1) +
                                      R"(,"main_series_progress":{"type":1,"current_collection_id":1,"collection_progress":{}}})";
    // The 5000 nested arrays stand beside a gems value of 0, so accepting this document would show
    // up as 0 gems where 20 are expected.
    const std::string deep = R"({"gems":0,"x":)" + std::string(5000, '[') + std::string(5000, ']') + "}";
    const auto storing = [](std::string text) {
        // The text is captured by value because the function runs later, when the parameter no
        // longer exists.
        return [text](Preferences& p) { p.SetString(User::USER_DATA, text); };
    };
    // In each case the store file itself stays readable and only the record in it is damaged. The
    // 20 gems and two parts can then come only from the backup.
    const struct {
        const char* name;
        std::function<void(Preferences&)> damage;
    } cases[] = {
        {"the record deleted", [](Preferences& p) { p.DeleteKey(User::USER_DATA); }},
        {"the record renamed",
         [good](Preferences& p) {
             p.DeleteKey(User::USER_DATA);
             p.SetString("USER_DATB", good);
         }},
        {"an empty text", storing("")},
        {"an empty object", storing("{}")},
        {"a member missing", storing(Without(good, "main_series_progress"))},
        {"a bit flipped in a member's name", storing(flipped)},
        {"a member twice, its last copy fresh", storing(freshLastCopy)},
        {"nested past any real record", storing(deep)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreTwoSaves(good, c.damage);
        EXPECT_EQ(User::data().gems, 20);
        EXPECT_EQ(User::data().main_series_progress.GetCollection(1)->obtained_parts, (std::vector<int>{1, 2}));
        // Some kinds of damage are logged as errors and others as warnings, so either level is
        // accepted.
        EXPECT_FALSE(Logged(LogLevel::Error).empty() && Logged(LogLevel::Warning).empty()) << "the loss is logged";
        // Until a later save, the backup keeps the record too: a kill inside the save that mended the
        // file finds it in one of them.
        EXPECT_EQ(Json::parse(Preferences(file.string() + ".bak").GetString(User::USER_DATA))["gems"], 20);
        // Saved back: the next launch reads it from the file itself.
        User::Save();
        // Without the backup the relaunch can find the record only in the file, which shows that
        // it was really written back.
        std::filesystem::remove(file.string() + ".bak");
        Relaunch();
        EXPECT_EQ(User::data().gems, 20);
        EXPECT_EQ(User::data().main_series_progress.GetCollection(1)->obtained_parts, (std::vector<int>{1, 2}));
    }
}

// The first launch is recorded in memory before the record loads: only a store that held it when it
// was read counts as played.
TEST_F(PlayedStoreTest, AFirstLaunchRecordedDuringThisRunDoesNotMakeTheStorePlayed) {
    // The backup still holds both the first-launch mark and the full record. The file has neither,
    // and its record names only the unlocked characters.
    StoreTwoSaves(Record(20, 2), [](Preferences& p) {
        p.DeleteKey(TimeManager::HAS_PLAYED);
        p.SetString(User::USER_DATA, R"({"unlocked_characters":[1]})");
    });
    // Set after the relaunch, so it is in memory but was not in the file when the store was read.
    // The missing members then simply take their defaults: gems are 0 and not the 20 from the
    // backup, and no copy is made.
    prefs().SetInt(TimeManager::HAS_PLAYED, 1);
    EXPECT_EQ(User::data().gems, 0);
    EXPECT_TRUE(User::data().main_series_progress.collection_progress.empty());
    EXPECT_TRUE(FilesStartingWith("prefs.json.before-reset-").empty());
}

TEST_F(PlayedStoreTest, AMemberNoBackupHoldsIsResetWithTheStoreKeptAsItWasFirst) {
    const std::string damaged = Without(Record(20, 2), "main_series_progress");
    // The backup lacks the same member as the file, so there is nowhere to take the main series
    // from and it has to start empty.
    StoreTwoSaves(Without(Record(20, 2), "main_series_progress"),
                  [&](Preferences& p) { p.SetString(User::USER_DATA, damaged); });
    EXPECT_EQ(User::data().gems, 20) << "what is there is kept";
    EXPECT_TRUE(User::data().main_series_progress.collection_progress.empty());
    const auto copies = FilesStartingWith("prefs.json.before-reset-");
    ASSERT_EQ(copies.size(), 1u);
    // The copy still holds the damaged text, so it was made before the reset record could be saved
    // over it.
    EXPECT_EQ(Preferences(copies[0]).GetString(User::USER_DATA), damaged);
    const auto errors = Logged(LogLevel::Error);
    // A single line names both the member that was reset and the file in which the earlier state
    // can be found.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"main_series_progress\""), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find(copies[0].string()), std::string::npos) << errors[0];
}

// Another copy of the game, say, stored an older record over a newer one: the newer one, now only in
// the backup, is copied before the next save replaces the backup.
TEST_F(PlayedStoreTest, ABackupHoldingMoreProgressIsCopiedBeforeASaveReplacesIt) {
    // The backup has three parts and the file one, with equal gems, so only the parts make the
    // backup the richer one.
    StoreTwoSaves(Record(20, 3), [](Preferences& p) { p.SetString(User::USER_DATA, Record(20, 1)); });
    // Read before the record is loaded, because the saves below replace the backup. The stream
    // closes at the end of the lambda and does not keep the file open.
    const std::string backup = [&] {
        std::ifstream in(file.string() + ".bak");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    // The record in the file is whole, so it is used as it stands. More progress in the backup
    // leads to a copy, not to a replacement of the record.
    EXPECT_EQ(User::data().main_series_progress.GetCollection(1)->obtained_parts, std::vector<int>{1});
    // Gives the save something new to store, so that the backup really is replaced.
    User::data().gems = 25;
    User::Save();
    User::Save();
    const auto copies = FilesStartingWith("prefs.json.bak-more-progress-");
    ASSERT_EQ(copies.size(), 1u);
    std::ifstream in(copies[0]);
    // Compares the raw content, so the copy has to be identical to the earlier backup and not a
    // rewritten store.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), backup);
    const auto warnings = Logged(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("3 parts"), std::string::npos) << warnings[0];

    // The same store again: the backup now holds less, and nothing more is copied.
    Relaunch();
    User::data();
    EXPECT_EQ(FilesStartingWith("prefs.json.bak-more-progress-").size(), 1u);
}

TEST_F(UserSaveLoadTest, ValuesNoRuleAllowsAreBroughtIntoRangeOrLeftOutWithAWarningNamingTheMember) {
    // These values have the right type but lie outside what the game allows, so they bring a
    // warning instead of an error. Numbers move to the nearest limit: gems from -5 to 0, keys from
    // 7 to 3. In the character list the unknown ids 99999 and -4 and the second 3 are left out,
    // and an unknown current character becomes the starting one.
    const struct {
        const char* document;
        const char* member;
        std::function<void(const UserData&)> check;
    } cases[] = {
        {R"({"gems":-5})", "USER_DATA.gems", [](const UserData& d) { EXPECT_EQ(d.gems, 0); }},
        {R"({"keys":7})", "USER_DATA.keys", [](const UserData& d) { EXPECT_EQ(d.keys, 3); }},
        {R"({"keys":-1})", "USER_DATA.keys", [](const UserData& d) { EXPECT_EQ(d.keys, 0); }},
        {R"({"unlocked_characters":[1,99999,3,3,-4]})", "USER_DATA.unlocked_characters",
         [](const UserData& d) { EXPECT_EQ(d.unlocked_characters, (std::vector<int>{1, 3})); }},
        {R"({"current_character_id":99999})", "USER_DATA.current_character_id",
         [](const UserData& d) { EXPECT_EQ(d.current_character_id, Characters::STARTING_CHARACTER_ID); }},
        {R"({"available_daily_collection":-2})", "USER_DATA.available_daily_collection",
         [](const UserData& d) { EXPECT_EQ(d.available_daily_collection, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        MarkLog();
        c.check(LoadDocument(c.document));
        const auto warnings = Logged(LogLevel::Warning);
        // One warning for each member, not for each bad value: the character list has three values
        // to drop and still gives a single line.
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(c.member), std::string::npos) << warnings[0];
    }
    // Ids from 1000 to 100999, none of them in the content, followed by the valid id 1. Since 1
    // stands last, it is found only if the whole list is gone through.
    std::vector<int> many(100000);
    for (std::size_t i = 0; i < many.size(); ++i) many[i] = 1000 + static_cast<int>(i);
    many.push_back(1);
    EXPECT_EQ(LoadDocument(Json({{"unlocked_characters", many}}).dump()).unlocked_characters, std::vector<int>{1});
}

TEST_F(UserSaveLoadTest, EntriesOfCollectionsTheContentLacksAreKeptUntouchedButIgnored) {
    // Fills the series and saves it, so the stored text can be read and edited right away.
    User::data().HackComplete(SeriesType::Main);
    Json document = Json::parse(prefs().GetString(User::USER_DATA));
    // The entry is not painted. If it counted towards the series, the completion check below would
    // fail.
    const Json unknown = {{"collection_id", 99999}, {"series_type", 1}, {"is_paint_complete", false},
                          {"obtained_parts", {1}}};
    document["main_series_progress"]["collection_progress"]["99999"] = unknown;
    MarkLog();
    UserData& loaded = LoadDocument(document.dump());
    EXPECT_TRUE(loaded.HasCompletedAllMainStages()) << "the entry of no collection does not count";
    const auto warnings = Logged(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("main_series_progress.collection_progress.\"99999\""), std::string::npos) << warnings[0];
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
    // Changes the record so that the save has something new to write. The unknown entry then has
    // to come back out with the same members and values it was loaded with.
    loaded.gems += 1;
    User::Save();
    EXPECT_EQ(Json::parse(prefs().GetString(User::USER_DATA))["main_series_progress"]["collection_progress"]["99999"],
              unknown);
}

TEST(DateTimeTextTest, FormatsAndParsesTheStoredForm) {
    EXPECT_EQ(DateTimeText::Format(MakeLocalTime(2020, 1, 13, 9, 30, 0)), "01/13/2020 09:30:00");
    EXPECT_EQ(DateTimeText::Parse("01/13/2020 09:30:00"), MakeLocalTime(2020, 1, 13, 9, 30, 0));
    // The 29th of February exists in the leap year 2024, so it has to be accepted.
    EXPECT_EQ(DateTimeText::Parse("02/29/2024 23:59:59"), MakeLocalTime(2024, 2, 29, 23, 59, 59));
    // Dates and times that do not exist are refused and not rolled over to the next day or month.
    // The form is strict too: a missing leading zero, a T in place of the space, a letter among
    // the digits and an empty text all give no value.
    for (const char* bad : {"02/30/2021 10:00:00", "13/01/2020 10:00:00", "01/13/2020 24:00:00", "1/13/2020 09:30:00",
                            "01/13/2020T09:30:00", "01/13/2020 09:30:0x", ""})
        EXPECT_FALSE(DateTimeText::Parse(bad).has_value()) << bad;
    // The form used in the names of set-aside records, as in kCorruptKey. Each part is padded with
    // zeros, so 7 seconds are written as 07.
    EXPECT_EQ(DateTimeText::FormatCompact(MakeLocalTime(2020, 3, 10, 15, 0, 7)), "20200310T150007");
}

}  // namespace
}  // namespace nf::test
