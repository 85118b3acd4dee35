/*
 * Feeds argument lists to a small sample tool and checks the kind of outcome, its text and the
 * values stored. Options are bound to optionals when the tool is constructed, and Parse writes the
 * values it accepts into them. Each parse gets a new tool, so values from one command line cannot
 * show up in the next.
 */
#include "engine/core/CommandLine.h"

#include <gtest/gtest.h>

namespace nf {
namespace {

// A tool's command line: a required positional count, a bounded number, a decimal and the common options.
struct ToolLine {
    // Empty until Parse stores a value. The command line below is bound to these members, so they
    // have to live as long as it does.
    std::optional<int> count, percent, width, height;
    std::optional<float> seconds;
    std::optional<std::filesystem::path> content;
    CommandLine line{"nf-tool", "A tool."};

    ToolLine() {
        // The bounds belong to the range: 1 and 99 are the ends, which is why 0 and 100 are
        // refused further down.
        line.AddNumber<int>("COUNT", count, "how many", 1, 99)->required();
        line.AddNumber<int>("--percent", percent, "how far", 0, 100);
        line.AddDecimal("--seconds", seconds, "how long", 0, 600);
        line.AddContentOption(content);
        line.AddSizeOption(width, height);
    }
};

TEST(CommandLine, ReadsPositionalsNumbersAndCommonOptions) {
    ToolLine tool;
    // Covers both spellings, "--name=value" and "--name value", and the upper bound of --percent.
    const CommandLine::Outcome outcome =
        tool.line.Parse({"7", "--percent=100", "--seconds", "1.5", "--content=/c", "--size", "720x1280"});
    // Stops here on failure, since the test dereferences an optional below.
    ASSERT_EQ(outcome.kind, CommandLine::Outcome::Kind::Run) << outcome.text;
    EXPECT_EQ(tool.count, 7);
    EXPECT_EQ(tool.percent, 100);
    EXPECT_FLOAT_EQ(*tool.seconds, 1.5f);
    EXPECT_EQ(tool.content, std::filesystem::path("/c"));
    EXPECT_EQ(tool.width, 720);
    EXPECT_EQ(tool.height, 1280);
}

TEST(CommandLine, RefusesWhatIsNotExactlyANumberInRange) {
    struct Case {
        std::vector<std::string> args;
        std::string mentions;
    };
    // Each row holds the arguments and what the error must name. The count is tried absent, just
    // outside 1 to 99, with trailing text and with a leading space. The row with "07" must
    // complain about --percent, so the leading zero is not what gets reported. The last row has
    // one positional too many.
    const std::vector<Case> cases = {
        {{}, "COUNT"},
        {{"0"}, "COUNT"},
        {{"100"}, "COUNT"},
        {{"7x"}, "COUNT"},
        {{" 7"}, "COUNT"},
        {{"07", "--percent", "101"}, "--percent"},
        {{"7", "--percent", "-0x1"}, "--percent"},
        {{"7", "--percent", "5.0"}, "--percent"},
        {{"7", "--seconds", "nan"}, "--seconds"},
        {{"7", "--seconds", "-1"}, "--seconds"},
        {{"7", "--seconds", "1s"}, "--seconds"},
        {{"7", "--size", "x"}, "--size"},
        {{"7", "8"}, "8"},
    };
    for (const Case& c : cases) {
        ToolLine tool;
        const CommandLine::Outcome outcome = tool.line.Parse(c.args);
        EXPECT_EQ(outcome.kind, CommandLine::Outcome::Kind::Error) << testing::PrintToString(c.args);
        // Errors start from the tool's name, so the user can tell which program is speaking.
        EXPECT_NE(outcome.text.find("nf-tool: "), std::string::npos) << outcome.text;
        EXPECT_NE(outcome.text.find(c.mentions), std::string::npos) << outcome.text;
    }
}

TEST(CommandLine, HelpAndVersionWinOverMissingArguments) {
    // COUNT is required and not given here, yet the outcome must be Help and not Error.
    for (const char* flag : {"-h", "--help"}) {
        ToolLine tool;
        const CommandLine::Outcome outcome = tool.line.Parse({flag});
        EXPECT_EQ(outcome.kind, CommandLine::Outcome::Kind::Help);
        // The common options have to be listed in the help beside the tool's own.
        EXPECT_NE(outcome.text.find("--content DIR"), std::string::npos) << outcome.text;
        EXPECT_NE(outcome.text.find("--version"), std::string::npos) << outcome.text;
    }
    ToolLine tool;
    const CommandLine::Outcome outcome = tool.line.Parse({"--version"});
    EXPECT_EQ(outcome.kind, CommandLine::Outcome::Kind::Version);
    EXPECT_EQ(outcome.text, std::string("nf-tool ") + CommandLine::Version() + "\n");
}

}  // namespace
}  // namespace nf
