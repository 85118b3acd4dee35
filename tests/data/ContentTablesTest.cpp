/*
 * Checks how the JSON tables are read, indexed and refused, through the static accessors that the
 * game itself uses. A test either runs on the shipped content or calls UseContent, which points
 * the resource root at a folder holding just the given files and resets the loaded state, so the
 * next accessor call reads them afresh. Good files are checked for derived stage numbers, row
 * order and fallbacks. Bad ones must raise a ContentError from the accessor, while
 * ContentTables::LoadAll hands the message back as an optional string. UseContent therefore has to
 * come before the first access in each scenario.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "DataTest.h"
#include "data/CharacterPrices.h"
#include "data/Characters.h"
#include "data/Collections.h"
#include "data/ContentError.h"
#include "data/ContentTables.h"
#include "data/Gifts.h"
#include "data/Keys.h"
#include "data/SessionManager.h"

namespace nf::test {
namespace {

// Builds one collection row and leaves out parts_id and the start stage, so the values the tests
// see for those are derived by the loader. The material text stays "wood" whatever the id, which
// lets a test show that material_id alone decides the enum: CollectionRow(2, 4, 1) loads as metal.
std::string CollectionRow(int id, int parts, int material = 0) {
    return "{\"id\":" + std::to_string(id) + ",\"name\":\"Toy " + std::to_string(id) +
           "\",\"parts_count\":" + std::to_string(parts) +
           ",\"material\":\"wood\",\"material_id\":" + std::to_string(material) + "}";
}

class ContentTablesTest : public DataTest {
protected:
    // The shipped build settings and tables, path -> text.
    static std::map<std::string, std::string> ShippedTables() {
        std::map<std::string, std::string> shipped;
        // LoadAll goes through the whole content set while UseContent serves only what it is
        // given, so a test that breaks one file needs all these others beside it. Otherwise an
        // absent file could be reported in place of the broken one.
        for (const char* path : {"Settings.json", "Data/Character.json", "Data/CharacterPrice.json",
                                 "Data/Collection.json", "Data/DailyCollection.json", "Data/Gift.json", "Data/Key.json"}) {
            // Reads from the content folder directly and not through Resources, so the result
            // stays the shipped text even after UseContent has moved the resource root.
            std::ifstream in(std::filesystem::path(NF_CONTENT_DIR) / path);
            std::stringstream text;
            text << in.rdbuf();
            shipped[path] = text.str();
        }
        return shipped;
    }
    // Main collections of 3, 4, 5 and 2 parts (ids 1, 2, 3, 5); daily ones of 2 and 3.
    void UseSmallCollections() {
        // Id 4 is skipped on purpose of the checks: numbering and fallback have to follow the
        // rows, and the last row's id (5) differs from the row count (4).
        UseContent({
            {"Data/Collection.json", "[" + CollectionRow(1, 3) + "," + CollectionRow(2, 4, 1) + "," +
                                         CollectionRow(3, 5, 2) + "," + CollectionRow(5, 2) + "]"},
            {"Data/DailyCollection.json", "[" + CollectionRow(1, 2) + "," + CollectionRow(2, 3) + "]"},
        });
    }
};

// A collection's first stage is 1 plus the parts of the rows before it in the same file. For the
// main series that gives 1, 1+3=4, 4+4=8 and 8+5=13, with no stages reserved for the missing id 4.
// The daily series starts again at 1, so its second row begins at 1+2=3.
TEST_F(ContentTablesTest, PrepareDataNumbersStagesPerSeries) {
    UseSmallCollections();
    struct Expected {
        SeriesType series;
        int id;
        int start;
        std::vector<int> parts;
    };
    const std::vector<Expected> expected = {
        {SeriesType::Main, 1, 1, {1, 2, 3}},       {SeriesType::Main, 2, 4, {1, 2, 3, 4}},
        {SeriesType::Main, 3, 8, {1, 2, 3, 4, 5}}, {SeriesType::Main, 5, 13, {1, 2}},
        {SeriesType::Daily, 1, 1, {1, 2}},
        {SeriesType::Daily, 2, 3, {1, 2, 3}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(std::string(SeriesTypeName(e.series)) + " " + std::to_string(e.id));
        const auto row = Collections::GetCollections(e.series).at(e.id);
        EXPECT_EQ(row->series_type, e.series);
        EXPECT_EQ(row->start_stage_id, e.start);
        EXPECT_EQ(row->parts_id, e.parts);
    }
    EXPECT_EQ(Collections::rawData().size(), 4u);
    EXPECT_EQ(Collections::rawDataDailyCollection().size(), 2u);
    EXPECT_EQ(Collections::data().at(2)->material_id, SawMaterialType::metal);
    EXPECT_EQ(Collections::rawData()[2], Collections::data().at(3)) << "the same row in both views";
}

// The generated ids 1..parts_count go after the supplied ones without replacing them, so [9] with
// a count of 2 becomes 9, 1, 2. The daily file is supplied as well because the collections refuse
// to load when the daily table has no rows.
TEST_F(ContentTablesTest, PartIdsAreAppendedToWhatTheFileSupplied) {
    UseContent({{"Data/Collection.json", R"([{"id":1,"parts_count":2,"parts_id":[9]}])"},
                {"Data/DailyCollection.json", "[" + CollectionRow(1, 1) + "]"}});
    EXPECT_EQ(Collections::data().at(1)->parts_id, (std::vector<int>{9, 1, 2}));
}

TEST_F(ContentTablesTest, GetDataLooksUpTheSeriesAndFallsBackToTheLastCollection) {
    // GetData turns Unset into the series being played, so the Unset lookups below all read the
    // daily table.
    SessionManager::PlayingSeries = SeriesType::Daily;
    EXPECT_EQ(Collections::GetData(6, SeriesType::Unset)->series_type, SeriesType::Daily);
    EXPECT_EQ(Collections::GetData(6, SeriesType::Unset)->name, Collections::dailyCollectionData().at(6)->name);
    EXPECT_EQ(Collections::GetData(20, SeriesType::Main)->id, 20);
    // Lookups that succeed log nothing. This also means that the three messages compared at the
    // end come from the three fallbacks alone.
    EXPECT_TRUE(Logged(LogLevel::Error).empty());

    const auto fallback = Collections::GetData(39, SeriesType::Main);
    EXPECT_EQ(fallback->id, 38);
    EXPECT_EQ(fallback->series_type, SeriesType::Main);
    const auto pastDaily = Collections::GetData(7, SeriesType::Unset);
    EXPECT_EQ(pastDaily, Collections::dailyCollectionData().at(6)) << "the daily table's last collection";
    EXPECT_EQ(Collections::GetData(0, SeriesType::Unset)->id, 6);
    // The message ends with the series after Unset has been resolved, hence "7Daily". Id 0 falls
    // back to the last collection too, not to the first.
    EXPECT_EQ(Logged(LogLevel::Error),
              (std::vector<std::string>{"Collection Id not exist 39Main", "Collection Id not exist 7Daily",
                                        "Collection Id not exist 0Daily"}));
}

// The fallback takes the id of the last row present, here 5. A fixed last id such as 38, or the
// row count of 4, would miss in this table.
TEST_F(ContentTablesTest, GetDataFallsBackToTheFileLastRowWhenTheSeriesIsShort) {
    UseSmallCollections();
    EXPECT_EQ(Collections::GetData(38, SeriesType::Main)->id, 5);
    EXPECT_EQ(Logged(LogLevel::Error), (std::vector<std::string>{"Collection Id not exist 38Main"}));
}

// Addresses are compared, so GetCollections must return the tables themselves and not copies.
// Unset gives the main table here, whereas GetData resolves Unset through PlayingSeries.
TEST_F(ContentTablesTest, GetCollectionsPicksTheDailyTableOnlyForDaily) {
    EXPECT_EQ(&Collections::GetCollections(SeriesType::Daily), &Collections::dailyCollectionData());
    EXPECT_EQ(&Collections::GetCollections(SeriesType::Main), &Collections::data());
    EXPECT_EQ(&Collections::GetCollections(SeriesType::Unset), &Collections::data());
}

// The category match is case-sensitive: "Normal" on id 2 and the absent category on id 5 put those
// rows in neither group, yet both stay in all(). Ids 3 and 1 are out of numeric order so that a
// table sorted by id would fail. The unrecognised key "unknown" does not stop the load.
TEST_F(ContentTablesTest, CharactersSplitByExactCategoryInFileOrder) {
    UseContent({{"Data/Character.json", R"([
        {"id":3,"name":"C","category":"normal"},
        {"id":1,"name":"A","category":"normal"},
        {"id":2,"name":"B","category":"Normal"},
        {"id":7,"name":"S","category":"special"},
        {"id":5,"name":"X","unknown":true}])"}});
    auto ids = [](const CharacterDictionary& table) {
        std::vector<int> out;
        for (const auto& [id, row] : table) out.push_back(id);
        return out;
    };
    EXPECT_EQ(ids(Characters::normal()), (std::vector<int>{3, 1}));
    EXPECT_EQ(ids(Characters::special()), (std::vector<int>{7}));
    EXPECT_EQ(ids(Characters::all()), (std::vector<int>{3, 1, 2, 7, 5}));
    EXPECT_EQ(Characters::Count(), 5);
    EXPECT_EQ(Characters::all().at(5)->category, "") << "absent keys keep the row default";
}

// A character with no price row costs 0 and raises no error, so a caller cannot tell a free
// character from an unlisted one by the price. The keyed views use stage_id, while rawData() is
// indexed by position: entry 1 is the row for stage 5.
TEST_F(ContentTablesTest, PricesGiftsAndKeysAreKeyedTables) {
    UseContent({{"Data/CharacterPrice.json", R"([{"id":1,"price":100},{"id":2,"price":250}])"},
                {"Data/Gift.json", R"([{"stage_id":4,"stage_reward":20,"misterous_gift":1}])"},
                {"Data/Key.json", R"([{"stage_id":2,"keys":1},{"stage_id":5,"keys":1}])"}});
    EXPECT_EQ(CharacterPrices::GetPrice(2), 250);
    EXPECT_EQ(CharacterPrices::GetPrice(0), 0);
    EXPECT_EQ(CharacterPrices::GetPrice(3), 0);
    EXPECT_EQ(Gifts::Count(), 1);
    EXPECT_EQ(Gifts::data().at(4)->misterous_gift, 1);
    EXPECT_EQ(Keys::Count(), 2);
    EXPECT_EQ(Keys::rawData()[1]->stage_id, 5);
}

// One unusable version of Data/Key.json. The name becomes the suffix of the generated test's name,
// so it must be unique and made of characters that GoogleTest accepts there.
struct BadFileCase {
    std::string name;
    std::string text;         // empty: the file is absent
    std::string messagePart;  // the ContentError names file, row and field
};

class UnusableContentTest : public DataTest, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(UnusableContentTest, StopsTheLoadWithAnErrorNamingFileRowAndField) {
    const BadFileCase& c = GetParam();
    std::map<std::string, std::string> files;
    // With no text the map stays empty and UseContent creates no folder at all, so the read itself
    // fails.
    if (!c.text.empty()) files["Data/Key.json"] = c.text;
    UseContent(files);
    try {
        Keys::Count();
        // FAIL returns from the test body, so the second access below runs only after the first
        // one has thrown.
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
    }
    // Never half-loaded: the next use fails again instead of serving a partial table.
    EXPECT_THROW(Keys::data(), ContentError);
}

// Row numbers in the messages count from 0. In DuplicateKey the repeated stage 1 is the third row,
// reported as [2]; the row before it has no keys field, which is accepted and does not hide the
// duplicate.
INSTANTIATE_TEST_SUITE_P(
    Keys, UnusableContentTest,
    ::testing::Values(
        BadFileCase{"Missing", "", "Data/Key.json: cannot be read"},
        BadFileCase{"NotJson", "[{\"stage_id\":1,", "Data/Key.json: not valid JSON"},
        BadFileCase{"NotAnArray", R"({"stage_id":1})", "Data/Key.json: expected an array of rows, found object"},
        BadFileCase{"RowNotObject", R"([{"stage_id":1,"keys":1},3])", "Data/Key.json [1]: expected an object, found"},
        BadFileCase{"WrongType", R"([{"stage_id":1,"keys":1},{"stage_id":2,"keys":"1"}])",
                    "Data/Key.json [1].keys: expected an integer, found string"},
        BadFileCase{"NotInteger", R"([{"stage_id":1.5,"keys":1}])",
                    "Data/Key.json [0].stage_id: expected an integer, found a non-integer number"},
        BadFileCase{"DuplicateKey", R"([{"stage_id":1,"keys":1},{"stage_id":2},{"stage_id":1}])",
                    "Data/Key.json [2].stage_id: duplicate key 1"}),
    [](const auto& testInfo) { return testInfo.param.name; });

TEST_F(ContentTablesTest, CollectionFilesMustBeUsableAndNotEmpty) {
    struct Case {
        std::string main, daily, messagePart;
    };
    // Every case has an empty daily table, but only the first reports it. In the others the main
    // file is bad as well and its error comes out, which pins the order: main collections are
    // checked before daily ones.
    const std::vector<Case> cases = {
        {"[" + CollectionRow(1, 3) + "]", "[]", "Data/DailyCollection.json: has no collections"},
        {R"([{"id":1,"material_id":3}])", "[]",
         "Data/Collection.json [0].material_id: expected an integer from 0 to 2"},
        {"[" + CollectionRow(1, 3) + "," + CollectionRow(1, 4) + "]", "[]",
         "Data/Collection.json [1].id: duplicate key 1"},
        {R"([{"id":1,"name":7}])", "[]", "Data/Collection.json [0].name: expected a string, found an integer"},
    };
    for (const Case& c : cases) {
        UseContent({{"Data/Collection.json", c.main}, {"Data/DailyCollection.json", c.daily}});
        try {
            Collections::data();
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would end the
            // test.
            ADD_FAILURE() << "loaded " << c.main;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos) << e.what();
        }
    }
}

// The single row is well formed, so the refusal is about the table as a whole and not about a
// field.
TEST_F(ContentTablesTest, CharacterFileWithoutTheStartingCharacterIsUnusable) {
    UseContent({{"Data/Character.json", R"([{"id":2,"category":"normal"}])"}});
    EXPECT_THROW(Characters::all(), ContentError);
}

TEST_F(ContentTablesTest, LoadAllNamesTheFirstFileThatCannotBeUsed) {
    EXPECT_EQ(ContentTables::LoadAll(), std::nullopt) << "the shipped content loads";

    const std::map<std::string, std::string> shipped = ShippedTables();
    const std::vector<std::pair<std::string, std::string>> broken = {
        {"Data/Gift.json", R"([{"stage_id":1,"misterous_gift":"1"}])"},
        {"Data/Collection.json", R"([{"id":1,"parts_count":"4"}])"},
        {"Settings.json", "{"},
    };
    for (const auto& [path, text] : broken) {
        // Each round starts from a fresh copy of the shipped set, so exactly one file is broken
        // and the reported path can only be that one.
        auto files = shipped;
        files[path] = text;
        UseContent(files);
        const std::optional<std::string> error = ContentTables::LoadAll();
        // An assertion and not an expectation, because the next line dereferences the optional.
        ASSERT_TRUE(error) << path;
        // rfind with position 0 can match only at the start, so this requires the message to begin
        // with the path.
        EXPECT_EQ(error->rfind(path, 0), 0u) << *error;
    }
}

TEST_F(ContentTablesTest, ValuesOutsideWhatTheGameCanHoldAreRefusedNamingFileRowAndField) {
    struct Case {
        std::string path, text, message;
    };
    // Stage numbering adds up part counts: after a first row of 3 the second starts at 4, and 4 +
    // 2147483647 no longer fits an int, hence an upper limit on parts_count. The lower limits
    // differ by field: ids and part counts start at 1, while prices, rewards and keys may be 0.
    const std::vector<Case> cases = {
        {"Data/Collection.json", "[" + CollectionRow(1, 3) + "," + CollectionRow(2, 2147483647) + "]",
         "Data/Collection.json [1].parts_count: 2147483647 is outside 1..100"},
        {"Data/Collection.json", "[" + CollectionRow(1, 0) + "]", "Data/Collection.json [0].parts_count: 0 is outside 1..100"},
        {"Data/DailyCollection.json", "[" + CollectionRow(1, -4) + "]",
         "Data/DailyCollection.json [0].parts_count: -4 is outside 1..100"},
        {"Data/Collection.json", "[" + CollectionRow(0, 3) + "]", "Data/Collection.json [0].id: 0 is outside 1..9999"},
        {"Data/CharacterPrice.json", R"([{"id":1,"price":100},{"id":2,"price":-250}])",
         "Data/CharacterPrice.json [1].price: -250 is outside 0..1000000"},
        {"Data/Character.json", R"([{"id":1,"category":"normal"},{"id":-2,"category":"normal"}])",
         "Data/Character.json [1].id: -2 is outside 1..9999"},
        {"Data/Gift.json", R"([{"stage_id":1,"stage_reward":-10}])", "Data/Gift.json [0].stage_reward: -10 is outside 0..1000000"},
        {"Data/Key.json", R"([{"stage_id":1,"keys":-1}])", "Data/Key.json [0].keys: -1 is outside 0..1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto files = ShippedTables();
        files[c.path] = c.text;
        UseContent(files);
        // Compares the whole message, so the wording, the zero-based row, the field and the
        // printed range are all fixed. A load that succeeds returns nullopt and fails here too.
        EXPECT_EQ(ContentTables::LoadAll(), c.message);
    }
}

TEST_F(ContentTablesTest, BuildSettingsComeFromTheSettingsFile) {
    EXPECT_FALSE(Const::Settings().store_page_address.empty());
    EXPECT_FALSE(Const::Settings().ad_rewarded_unit_id.empty());

    UseContent({{"Settings.json",
                 R"({"store_page_address":"https://example.test/app","ad_app_id":"a","ad_banner_unit_id":"b",
                     "ad_rewarded_unit_id":"r","ad_interstitial_unit_id":"i"})"}});
    EXPECT_EQ(Const::Settings().store_page_address, "https://example.test/app");
    EXPECT_EQ(Const::Settings().ad_interstitial_unit_id, "i");

    // The banner, rewarded and interstitial ids are missing here as well, yet the error names
    // ad_app_id. Settings is a single object, so its message has no row index between file and
    // field.
    UseContent({{"Settings.json", R"({"store_page_address":"https://example.test/app","ad_app_id":""})"}});
    try {
        Const::Settings();
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), "Settings.json.ad_app_id: must not be empty");
    }
}

}  // namespace
}  // namespace nf::test
