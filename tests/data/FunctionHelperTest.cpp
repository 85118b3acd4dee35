/*
 * Pins the results, the log lines and the random draws of the FunctionHelper templates and small
 * value helpers. Cases compare the returned value and, where it matters, the text that Logged
 * gives for a level, so a changed message fails as surely as a changed result. MarkLog starts a
 * new stretch of log, which lets one test check several cases apart. Randomness is tested from two
 * sides: Random::Seed fixes the engine source for the helpers that draw from it, while
 * ScriptedGenerator feeds Shuffle known positions so that its swaps can be followed by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DataTest.h"
#include "data/Const.h"
#include "data/FunctionHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace nf::test {
namespace {

using FunctionHelperTest = DataTest;

// One row for GetIndexOrHighest: the list and index passed in, the element expected back, and the
// error lines expected when showError lets them through.
struct ClampCase {
    std::vector<std::string> list;
    int index;
    bool showError;
    std::string expected;
    std::vector<std::string> errors;
};

TEST_F(FunctionHelperTest, GetIndexOrHighestChecksRangeThenLogsThenClampsToTheNearerEnd) {
    const std::string bound = "Error: array out of bound, index ";
    const std::vector<ClampCase> cases = {
        {{"a", "b", "c"}, 1, true, "b", {}},
        {{"a", "b", "c"}, 0, true, "a", {}},
        {{"a", "b", "c"}, 5, true, "c", {bound + "5"}},
        {{"a", "b", "c"}, 3, true, "c", {bound + "3"}},
        {{"a", "b", "c"}, -1, true, "a", {bound + "-1"}},
        {{"a", "b", "c"}, 5, false, "c", {}},
        {{}, 0, false, "d", {}},
        {{}, 2, true, "d", {bound + "2"}},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE("index " + std::to_string(c.index) + " of " + std::to_string(c.list.size()));
        // Without a new mark, the rows after the first index 5 would see its error too, and the
        // exact comparison below would fail.
        MarkLog();
        // The default "d" comes back just for the empty lists; index 5 of three elements gives the
        // last, "c", and -1 gives the first, "a".
        EXPECT_EQ(FunctionHelper::GetIndexOrHighest(c.list, c.index, c.showError, std::string("d")), c.expected);
        EXPECT_EQ(Logged(LogLevel::Error), c.errors);
    }
}

TEST_F(FunctionHelperTest, GetIndexOrHighestWorksOnFixedArrays) {
    const std::array<int, 3> values{10, 20, 30};
    // A built-in array has no size() member, so the helper must find its length another way than
    // for a vector or std::array. Index -4 of these two elements gives 7.
    const int raw[] = {7, 8};
    EXPECT_EQ(FunctionHelper::GetIndexOrHighest(values, 9, true, -1), 30);
    EXPECT_EQ(FunctionHelper::GetIndexOrHighest(raw, -4, true, -1), 7);
    EXPECT_EQ(FunctionHelper::GetIndexOrHighest(Const::SERIES_NAME, 2, true, "?"), "DAILY");
    // Index 2 is in range and 7 is not, yet both give the last name; the log, which has no line
    // for 2, tells them apart.
    EXPECT_EQ(FunctionHelper::GetIndexOrHighest(Const::SERIES_NAME, 7, true, "?"), "DAILY");
    EXPECT_EQ(Logged(LogLevel::Error),
              (std::vector<std::string>{"Error: array out of bound, index 9", "Error: array out of bound, index -4",
                                        "Error: array out of bound, index 7"}));
}

TEST_F(FunctionHelperTest, GetArrayStartAtOneIsOneBased) {
    const std::vector<std::string> list{"a", "b"};
    EXPECT_EQ(FunctionHelper::GetArrayStartAtOne(list, 1), "a");
    EXPECT_EQ(FunctionHelper::GetArrayStartAtOne(list, 2), "b");
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
    // Position n becomes index n - 1, and the log shows the index after that step: position 0 is
    // reported as -1 and clamped to the first element.
    EXPECT_EQ(FunctionHelper::GetArrayStartAtOne(list, 0), "a");
    // An empty list has nothing to clamp to, so the result is a default int, 0; position 1 is
    // logged as index 0.
    EXPECT_EQ(FunctionHelper::GetArrayStartAtOne(std::vector<int>{}, 1), 0);
    EXPECT_EQ(Logged(LogLevel::Error),
              (std::vector<std::string>{"Error: array out of bound, index -1", "Error: array out of bound, index 0"}));
}

TEST_F(FunctionHelperTest, GetDictReturnsTheValueOrTheDefaultWithAnOptionalLog) {
    const std::map<int, int> numbers{{1, 11}, {2, 22}};
    // The helper has to accept both a std::map and an OrderedDictionary. The values here are
    // pointers, so a missing key gives nullptr where the int map gives 0.
    OrderedDictionary<std::string, std::shared_ptr<int>> objects;
    objects.Add("x", std::make_shared<int>(5));

    EXPECT_EQ(FunctionHelper::GetDict(numbers, 2, true), 22);
    EXPECT_EQ(*FunctionHelper::GetDict(objects, std::string("x"), true), 5);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());

    // A missing key gives the default whether or not the log is asked for; the flag decides about
    // the message alone.
    EXPECT_EQ(FunctionHelper::GetDict(numbers, 3, false), 0);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());
    EXPECT_EQ(FunctionHelper::GetDict(numbers, 3, true), 0);
    EXPECT_EQ(FunctionHelper::GetDict(objects, std::string("abc"), true), nullptr);
    EXPECT_EQ(Logged(LogLevel::Error), (std::vector<std::string>{"Error: dictionary does not contain index 3",
                                                                 "Error: dictionary does not contain index abc"}));
}

TEST_F(FunctionHelperTest, GetRandomDrawsEveryElementFromTheEngineSource) {
    const std::vector<char> list{'a', 'b', 'c'};
    std::map<char, int> seen;
    // With an even draw each of the three letters is expected about 100 times in 300. The bound of
    // 50 lies about six standard deviations lower, so chance alone will hardly break it.
    for (int i = 0; i < 300; ++i) ++seen[FunctionHelper::GetRandom(list)];
    ASSERT_EQ(seen.size(), 3u);
    for (const auto& [element, count] : seen) EXPECT_GT(count, 50) << element;

    // Repeating the seed must repeat the element, which shows that GetRandom takes its number from
    // Random and not from a source of its own.
    Random::Seed(99);
    const char first = FunctionHelper::GetRandom(list);
    Random::Seed(99);
    EXPECT_EQ(FunctionHelper::GetRandom(list), first);
    EXPECT_TRUE(Logged(LogLevel::Error).empty());

    EXPECT_EQ(FunctionHelper::GetRandom(std::vector<int>{}), 0) << "an empty list does not read out of bounds";
    EXPECT_EQ(Logged(LogLevel::Error), std::vector<std::string>{"Error: array out of bound, index 0"});
}

// Returns scripted positions and records every draw asked for.
struct ScriptedGenerator {
    // Positions handed out in order, one for each draw.
    std::vector<int> answers;
    // The bounds of each call, which show how far Shuffle has got as well as how many draws it
    // made.
    std::vector<std::pair<int, int>> draws;
    int Next(int minInclusive, int maxExclusive) {
        // Recording first makes size() - 1 the number of this draw, counted from 0. A draw beyond
        // the script throws std::out_of_range from at(), so an extra call cannot pass unnoticed.
        draws.emplace_back(minInclusive, maxExclusive);
        return answers.at(draws.size() - 1);
    }
};

TEST_F(FunctionHelperTest, ShuffleIsForwardFisherYatesOverTheUnshuffledTail) {
    std::vector<int> list{0, 1, 2, 3};
    // Step i swaps element i with the drawn position. Draw 2 turns 0 1 2 3 into 2 1 0 3, draw 3
    // gives 2 3 0 1, and the last draw 3 gives 2 3 1 0.
    ScriptedGenerator rnd{{2, 3, 3}, {}};
    FunctionHelper::Shuffle(list, rnd);
    EXPECT_EQ(rnd.draws, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}}));
    EXPECT_EQ(list, (std::vector<int>{2, 3, 1, 0}));

    struct Case {
        std::vector<int> list;
        std::vector<std::pair<int, int>> draws;
    };
    // The last element has nothing left to swap with, so n elements take n - 1 draws: none for
    // zero or one element, and a single {0, 2} for two.
    for (const Case& c : std::vector<Case>{{{}, {}}, {{7}, {}}, {{7, 8}, {{0, 2}}}}) {
        std::vector<int> shuffled = c.list;
        // Built anew for each row, since the number of recorded draws is also the place in the
        // script.
        ScriptedGenerator one{{1}, {}};
        FunctionHelper::Shuffle(shuffled, one);
        EXPECT_EQ(one.draws, c.draws) << c.list.size() << " elements";
    }

    std::array<int, 3> fixed{1, 2, 3};
    // Positions 0 and 1 swap the first two elements with themselves, so the order stays. This also
    // covers a std::array, which cannot be resized.
    ScriptedGenerator keep{{0, 1}, {}};
    FunctionHelper::Shuffle(fixed, keep);
    EXPECT_EQ(fixed, (std::array<int, 3>{1, 2, 3}));
}

TEST_F(FunctionHelperTest, ShuffleWithoutGeneratorIsSeededFromTheEngineSource) {
    const std::vector<int> original{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Each call takes its seed from the engine source and so moves it on; that is why the second
    // shuffle differs though it starts from the same list.
    Random::Seed(7);
    std::vector<int> first = original, second = original;
    FunctionHelper::Shuffle(first);
    FunctionHelper::Shuffle(second);
    EXPECT_NE(first, second) << "two calls in a row give different orders";
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));

    Random::Seed(7);
    std::vector<int> again = original;
    FunctionHelper::Shuffle(again);
    EXPECT_EQ(again, first) << "reproducible from the engine seed";
}

TEST_F(FunctionHelperTest, DictionaryShuffleReturnsTheSamePairsInANewOrder) {
    OrderedDictionary<int, int> dictionary;
    // Each value is ten times its key, so a pair torn apart by the shuffle shows up as a mismatch
    // in the loop below.
    for (int i = 0; i < 10; ++i) dictionary.Add(i, i * 10);
    std::vector<int> originalOrder;
    for (const auto& [key, value] : dictionary) originalOrder.push_back(key);

    // A correct shuffle may return the original order, though for ten pairs that is one chance in
    // 3,628,800. The loop therefore asks for one changed order within 20 attempts and stops at the
    // first.
    bool reordered = false;
    for (int attempt = 0; attempt < 20 && !reordered; ++attempt) {
        const auto shuffled = FunctionHelper::Shuffle(dictionary);
        ASSERT_EQ(shuffled.size(), dictionary.size());
        std::vector<int> order;
        for (const auto& [key, value] : shuffled) {
            EXPECT_EQ(value, key * 10);
            order.push_back(key);
        }
        EXPECT_TRUE(std::is_permutation(order.begin(), order.end(), originalOrder.begin()));
        reordered = order != originalOrder;
    }
    EXPECT_TRUE(reordered);
    std::vector<int> after;
    for (const auto& [key, value] : dictionary) after.push_back(key);
    EXPECT_EQ(after, originalOrder) << "the argument is unchanged";
}

TEST_F(FunctionHelperTest, ColourAndVectorRewritesReturnNewValues) {
    const Color col(0.1f, 0.2f, 0.3f, 0.4f);
    EXPECT_EQ(FunctionHelper::SetAlpha(col, 0.9f), Color(0.1f, 0.2f, 0.3f, 0.9f));
    // Red, green and blue come from the second argument and the alpha, 0.4, from the first.
    EXPECT_EQ(FunctionHelper::SetColorKeepAlpha(col, Color(1, 0.5f, 0, 1)), Color(1, 0.5f, 0, 0.4f));
    const Vector3 v(1, 2, 3);
    EXPECT_EQ(FunctionHelper::SetX(v, 9), Vector3(9, 2, 3));
    EXPECT_EQ(FunctionHelper::SetY(v, 9), Vector3(1, 9, 3));
    EXPECT_EQ(FunctionHelper::SetZ(v, 9), Vector3(1, 2, 9));
    // The second component moves to z, and y becomes 0.
    EXPECT_EQ(FunctionHelper::YToZ(Vector2(2, 5)), Vector3(2, 0, 5));
}

TEST_F(FunctionHelperTest, GetAngle360MeasuresPastHalfTurnWhenTargetFacesAwayFromX) {
    struct Case {
        Vector3 from, to;
        float degrees;
    };
    // The two targets with x = -1 give 360 minus the unsigned angle: 174.2894 becomes 185.7106,
    // and 90 becomes 270. Rows one and four turn the same way about y, yet give 90 and 270, so the
    // direction of turn is not what decides. A zero target gives 0.
    const std::vector<Case> cases = {
        {{1, 0, 0}, {0, 0, 1}, 90.0f}, {{1, 0, 0}, {-1, 0, -0.1f}, 360.0f - 174.2894f},
        {{1, 0, 0}, {2, 0, 0}, 0.0f},  {{0, 0, 1}, {-1, 0, 0}, 270.0f},
        {{1, 0, 0}, {0, 0, 0}, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(FunctionHelper::GetAngle360(c.from, c.to), c.degrees, 1e-3f)
            << c.to.x << "," << c.to.y << "," << c.to.z;
}

TEST_F(FunctionHelperTest, HighlightTextWrapsBracketsInColourTags) {
    // The brackets are dropped and their content is kept; the colour goes into the tag as given,
    // be it a name or a hex code.
    EXPECT_EQ(FunctionHelper::HighlightText("Get [3] keys", "red"), "Get <color=red>3</color> keys");
    EXPECT_EQ(FunctionHelper::HighlightText("[a] and [b]", "#FF8800"),
              "<color=#FF8800>a</color> and <color=#FF8800>b</color>");
    EXPECT_EQ(FunctionHelper::HighlightText("plain", "red"), "plain");
    EXPECT_EQ(FunctionHelper::LC("Text"), "Text");
}

TEST_F(FunctionHelperTest, DebugLogWritesAHeaderThenOneLinePerElement) {
    // The header returns with each call, so lists logged one after another can be told apart.
    FunctionHelper::DebugLog(std::vector<int>{3, 1});
    FunctionHelper::DebugLog(std::vector<std::string>{"x"});
    FunctionHelper::DebugLog(std::vector<float>{1.5f});
    EXPECT_EQ(Logged(LogLevel::Info),
              (std::vector<std::string>{"Begin List", "3", "1", "Begin List", "x", "Begin List", "1.5"}));
}

TEST_F(FunctionHelperTest, SetRootThenDontDestroyDetachesAndKeepsTheObjectAcrossScreens) {
    World world;
    GameObject* parent = world.CreateGameObject("Parent");
    GameObject* child = world.CreateGameObject("Debug", &parent->transform());
    // The local offset (1, 0, 0) under a parent at (0, 5, 0) puts the child at (1, 5, 0) in the
    // world. Detaching must turn that into its own position, or the object would jump to (1, 0,
    // 0).
    child->transform().SetLocalPosition(Vector3(1, 0, 0));
    parent->transform().SetPosition(Vector3(0, 5, 0));

    FunctionHelper::SetRootThenDontDestroy(*child);
    EXPECT_EQ(child->transform().parent(), nullptr);
    EXPECT_EQ(child->transform().position(), Vector3(1, 5, 0)) << "keeps its place in the world";

    // Taken before the objects go: a Ref turns false when its object is destroyed, whereas the raw
    // parent pointer must not be used after that.
    Ref<GameObject> kept(child), dropped(parent);
    world.DestroyScreenObjects();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
}

}  // namespace
}  // namespace nf::test
