#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>

#include "data/Characters.h"
#include "data/ContentTables.h"
#include "data/User.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "rewards/GameLogic.h"

namespace nf {
namespace {

class GameLogicTest : public ::testing::Test {
protected:
    // Installs a new Preferences object and resets the user so nothing carries over between tests.
    // The fixed seed makes the generated chests repeatable.
    void SetUp() override {
        Resources::SetRoot(NF_CONTENT_DIR);
        Preferences::Install(std::make_unique<Preferences>());
        User::ResetForTests();
        Random::Seed(11);
    }
    void TearDown() override { User::ResetForTests(); }
    static std::map<int, int> Counts(const std::vector<int>& chests) {
        std::map<int, int> counts;
        for (int v : chests) ++counts[v];
        return counts;
    }
};

// With a special character left the room holds 4 × 25 + 3 × 50 + 100 = 350 gems and exactly one of the
// locked specials; with none left, a second 100-gem chest (450 gems).
TEST_F(GameLogicTest, NineChestsHoldTheGemsAndAtMostOneCharacter) {
    struct Case {
        const char* name;
        bool ownAllSpecials;
    };
    // Both cases share one user with no reset between them, so the case with specials left must
    // come first. In the other order every special would already be owned when it ran.
    for (const Case& c : {Case{"specials left", false}, Case{"no special left", true}}) {
        SCOPED_TRACE(c.name);
        UserData& user = User::data();
        if (c.ownAllSpecials)
            for (const auto& [id, row] : Characters::special()) user.AddSpecialCharacter(id);
        // Read after the specials are granted, so it is the list this case's prizes must come
        // from. It stays valid for all twenty runs because generating chests grants nothing.
        const std::vector<int> locked = user.GetSpecialLockedCharacters();
        for (int run = 0; run < 20; ++run) {
            const std::vector<int> chests = GameLogic::Generate9Chests();
            ASSERT_EQ(chests.size(), 9u);
            int gems = 0, characters = 0;
            for (int v : chests) {
                if (GameLogic::IsGemPrize(v)) {
                    gems += v;
                } else {
                    ++characters;
                    EXPECT_NE(std::find(locked.begin(), locked.end(), v), locked.end()) << v << " is not a locked special";
                }
            }
            EXPECT_EQ(characters, c.ownAllSpecials ? 0 : 1);
            EXPECT_EQ(gems, c.ownAllSpecials ? 450 : 350);
            const auto counts = Counts(chests);
            // at() throws if the value is absent, so a missing gem amount fails the test rather
            // than counting as zero.
            EXPECT_EQ(counts.at(25), 4);
            EXPECT_EQ(counts.at(50), 3);
            EXPECT_EQ(counts.at(100), c.ownAllSpecials ? 2 : 1);
        }
    }
}

// The room's character is drawn from every locked special, the last of the list too, and never from an
// owned one: over many seeded rooms each locked special turns up.
TEST_F(GameLogicTest, EveryLockedSpecialIsWonOverManyRooms) {
    UserData& user = User::data();
    ASSERT_GE(Characters::special().size(), 3u);
    const int owned = Characters::special().begin()->first;  // one special already unlocked
    user.AddSpecialCharacter(owned);
    const std::vector<int> locked = user.GetSpecialLockedCharacters();
    ASSERT_EQ(locked.size(), Characters::special().size() - 1);
    std::map<int, int> won;
    constexpr int kRooms = 400;
    for (int room = 0; room < kRooms; ++room) {
        Random::Seed(static_cast<uint64_t>(1000 + room));
        for (int v : GameLogic::Generate9Chests())
            if (!GameLogic::IsGemPrize(v)) ++won[v];
    }
    EXPECT_EQ(won.count(owned), 0u) << "an owned special was offered";
    for (int id : locked) EXPECT_GT(won[id], 0) << "special " << id << " never appeared in " << kRooms << " rooms";
    int total = 0;
    for (const auto& [id, count] : won) total += count;
    EXPECT_EQ(total, kRooms);
}

// No special character may be mistaken for a gem prize.
TEST_F(GameLogicTest, NoSpecialCharacterIdReadsAsGems) {
    // A chest holds a plain int that is either a gem amount or a character id. A special with id
    // 50, for example, would be taken for 50 gems and never be won.
    for (const auto& [id, row] : Characters::special()) EXPECT_FALSE(GameLogic::IsGemPrize(id)) << id;
}

TEST_F(GameLogicTest, EnoughKeysMeansExactlyThree) {
    for (int keys = 0; keys <= 3; ++keys) {
        User::data().keys = keys;
        EXPECT_EQ(GameLogic::CheckEnoughKeys(), keys == 3) << keys;
    }
}

}  // namespace
}  // namespace nf
