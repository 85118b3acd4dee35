/*
 * Checks the shipped data tables against the rules that tie them together. Collections must chain
 * into one unbroken run of stages, and the gift and key tables must cover that same run.
 * Characters and their prices must agree on how many normal characters can be bought. The tests
 * read the tables through their static accessors and change nothing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "DataTest.h"
#include "data/CharacterPrices.h"
#include "data/Characters.h"
#include "data/Collections.h"
#include "data/Const.h"
#include "data/Gifts.h"
#include "data/Keys.h"
#include "data/UserData.h"

namespace nf::test {
namespace {

using ShippedContentTest = DataTest;

TEST_F(ShippedContentTest, EachSeriesHasItsCollectionsNumberedOneToN) {
    for (SeriesType series : {SeriesType::Main, SeriesType::Daily}) {
        SCOPED_TRACE(std::string(SeriesTypeName(series)));
        const auto& table = Collections::GetCollections(series);
        // GetMaxStage is compared with the number of collections here, not with the number of
        // stages.
        ASSERT_EQ(table.Count(), UserData::GetMaxStage(series));
        int expectedId = 1, stage = 1;
        std::set<std::string> names;
        int previousMaterial = 0;
        for (const auto& [id, row] : table) {
            EXPECT_EQ(id, expectedId++);
            // Each collection must start right after the one before it ends: if the first starts
            // at stage 1 with 4 parts, the second must start at 5.
            EXPECT_EQ(row->start_stage_id, stage);
            EXPECT_GE(row->parts_count, 3);
            EXPECT_LE(row->parts_count, 6);
            EXPECT_FALSE(row->name.empty());
            EXPECT_TRUE(names.insert(row->name).second) << "duplicate name " << row->name;
            EXPECT_GE(static_cast<int>(row->material_id), previousMaterial) << "wood, then metal, then gold";
            previousMaterial = static_cast<int>(row->material_id);
            stage += row->parts_count;
        }
        EXPECT_EQ(table.at(1)->material_id, SawMaterialType::wood);
        // The ids were just found to run from 1 without gaps, so the count is also the id of the
        // last row.
        EXPECT_EQ(table.at(table.Count())->material_id, SawMaterialType::gold);
    }
    EXPECT_EQ(Collections::data().Count(), 38);
    EXPECT_EQ(Collections::dailyCollectionData().Count(), 6);
}

TEST_F(ShippedContentTest, CharactersStartWithANormalOneAndAvoidPrizeGemAmountsForSpecials) {
    ASSERT_TRUE(Characters::all().ContainsKey(1));
    EXPECT_EQ(Characters::all().at(1)->category, Characters::NORMAL);
    EXPECT_GE(Characters::Count(), 12);
    EXPECT_GE(Characters::normal().Count(), 8);
    EXPECT_GE(Characters::special().Count(), 4);
    EXPECT_EQ(Characters::normal().Count() + Characters::special().Count(), Characters::Count())
        << "every row has a known category";
    int expectedId = 1;
    for (const auto& [id, row] : Characters::all()) EXPECT_EQ(id, expectedId++) << "ids index the sprite lists";
    for (const auto& [id, row] : Characters::special()) {
        EXPECT_NE(id, 25);
        EXPECT_NE(id, 50);
        EXPECT_NE(id, 100);
    }
}

TEST_F(ShippedContentTest, EveryNormalPurchaseHasARisingPrice) {
    // The player owns character 1, so purchases are priced by 1 .. normal count - 1 owned.
    int previous = 0;
    for (int owned = 1; owned < Characters::normal().Count(); ++owned) {
        ASSERT_TRUE(CharacterPrices::data().ContainsKey(owned)) << owned;
        // Starting from 0 makes the first price positive as well, and equal neighbouring prices
        // fail.
        EXPECT_GT(CharacterPrices::GetPrice(owned), previous) << owned;
        previous = CharacterPrices::GetPrice(owned);
    }
}

TEST_F(ShippedContentTest, GiftAndKeyTablesCoverEveryMainStage) {
    const auto& last = Collections::data().at(38);
    // The last stage is inclusive, hence the minus one: a collection starting at stage 10 with 4
    // parts ends at 13.
    const int stages = last->start_stage_id + last->parts_count - 1;
    EXPECT_EQ(Gifts::Count(), stages);
    EXPECT_EQ(Keys::Count(), stages);
    // With the counts already compared, finding each stage here also rules out rows outside 1 to
    // the last stage.
    for (int stage = 1; stage <= stages; ++stage) {
        EXPECT_TRUE(Gifts::data().ContainsKey(stage)) << stage;
        EXPECT_TRUE(Keys::data().ContainsKey(stage)) << stage;
    }
}

TEST_F(ShippedContentTest, BuildSettingsAreComplete) {
    const BuildSettings& settings = Const::Settings();
    EXPECT_EQ(settings.store_page_address.rfind("https://", 0), 0u);
    EXPECT_FALSE(settings.ad_app_id.empty());
}

}  // namespace
}  // namespace nf::test
