#include <gtest/gtest.h>

#include "engine/animation/AssetJsonReader.h"

namespace nf {
namespace {

// Text that is not a usable document is an error naming the file, never an escaped exception.
TEST(AssetJsonReaderTest, UnusableTextIsAnErrorNamingTheFile) {
    for (const char* text : {R"({"curves": [)", R"({"length": 1e309})", ""}) {
        std::string error;
        EXPECT_FALSE(AssetJsonReader::ParseDocument(text, "Animations/Spin.json", error)) << text;
        EXPECT_EQ(error.rfind("Animations/Spin.json: not valid JSON: ", 0), 0u) << error;
    }
    std::string error;
    EXPECT_TRUE(AssetJsonReader::ParseDocument(R"({"length": 2.5})", "Animations/Spin.json", error)) << error;
}

}  // namespace
}  // namespace nf
