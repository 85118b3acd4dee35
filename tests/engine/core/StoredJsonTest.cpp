/*
 * Feeds whole documents to ParseStoredJson and checks which are read and what reason a refusal
 * gives. A table covers nesting depth, repeated members and broken syntax; a second test repeats
 * the duplicate check with ordered_json and looks at member order.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "engine/core/StoredJson.h"

namespace nf {
namespace {

// Nested(2) is "[[]]", so the argument is the exact depth.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(StoredJson, OnlyWholeSaneDocumentsAreRead) {
    // Brackets inside strings add no depth, and a member name may recur in different objects but
    // not within one.
    const struct {
        std::string text;
        const char* refused;  // part of the reason; nullptr when it is read
    } cases[] = {
        {R"({"a":{"b":[1,2,{"c":"[[[{{{"}]}})", nullptr},
        {Nested(kStoredJsonMaxDepth), nullptr},
        {Nested(kStoredJsonMaxDepth + 1), "nested deeper than 64 levels"},
        {"{\"a\":" + Nested(100000) + "}", "nested deeper than"},
        {R"({"text":"\"[[[[" })", nullptr},
        {R"({"gems":5,"gems":0})", "member \"gems\" appears twice"},
        {R"({"a":{"x":1},"b":{"x":2}})", nullptr},
        {R"({"a":{"x":1,"y":{"z":1,"z":2}}})", "member \"z\" appears twice"},
        {R"([{"x":1},{"x":2}])", nullptr},
        {R"({"a":)", "not valid JSON"},
    };
    for (const auto& c : cases) {
        // One case is over 200,000 characters long, so the trace shows just its start.
        SCOPED_TRACE(c.text.substr(0, 80));
        std::string reason;
        const auto document = ParseStoredJson<nlohmann::json>(c.text, reason);
        if (!c.refused) {
            EXPECT_TRUE(document) << reason;
            continue;
        }
        EXPECT_FALSE(document);
        EXPECT_NE(reason.find(c.refused), std::string::npos) << reason;
    }
}

TEST(StoredJson, OrderedDocumentsAreCheckedTheSameWay) {
    std::string reason;
    EXPECT_FALSE(ParseStoredJson<nlohmann::ordered_json>(R"({"USER_DATA":1,"USER_DATA":2})", reason));
    EXPECT_NE(reason.find("\"USER_DATA\" appears twice"), std::string::npos) << reason;
    const auto kept = ParseStoredJson<nlohmann::ordered_json>(R"({"b":1,"a":2})", reason);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->dump(), R"({"b":1,"a":2})");
}

}  // namespace
}  // namespace nf
