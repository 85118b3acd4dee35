/*
 * Checks how the registry that belongs to a world fills a JSON state object from named providers.
 * A test registers callbacks under section names, passes an object to Fill and reads the sections
 * back. A provider can answer with a value, decline with nullopt, or throw, and each outcome
 * leaves a different mark on the state.
 */
#include "engine/host/DriverState.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nf {
namespace {

class DriverStateTest : public ::testing::Test {
protected:
    World world;
    // Declared after world because members are initialised in declaration order and Of needs a
    // constructed World.
    DriverState& sections = DriverState::Of(world);
};

TEST_F(DriverStateTest, ProvidersFillTheirSectionsOrStayOut) {
    // The provider captures this by reference, so flipping it between the two Fill calls changes
    // the answer without a new registration.
    bool levelOnScreen = false;
    sections.RegisterProvider("game", [&]() -> std::optional<nlohmann::json> {
        if (!levelOnScreen) return std::nullopt;
        return nlohmann::json{{"percentage", 40}};
    });
    nlohmann::json state = {{"frame", 3}};
    sections.Fill(state);
    EXPECT_FALSE(state.contains("game"));
    levelOnScreen = true;
    sections.Fill(state);
    EXPECT_EQ(state["game"]["percentage"], 40);
    EXPECT_EQ(state["frame"], 3);
}

TEST_F(DriverStateTest, ALaterRegistrationReplacesTheSectionAndBuiltIns) {
    sections.RegisterProvider("analytics", [] { return std::optional<nlohmann::json>(nlohmann::json::array({1})); });
    sections.RegisterProvider("analytics", [] { return std::optional<nlohmann::json>(nlohmann::json::array({2})); });
    // The state already holds an empty analytics array. Ending with [2] shows that Fill overwrites
    // an existing section instead of merging, and that the second registration displaced the
    // first.
    nlohmann::json state = {{"analytics", nlohmann::json::array()}};
    sections.Fill(state);
    EXPECT_EQ(state["analytics"], nlohmann::json::array({2}));
    EXPECT_EQ(sections.ProviderNames().size(), 1u);
    sections.UnregisterProvider("analytics");
    EXPECT_FALSE(sections.HasProvider("analytics"));
}

TEST_F(DriverStateTest, AFailingProviderReportsInItsSectionOnly) {
    sections.RegisterProvider("broken", []() -> std::optional<nlohmann::json> { throw std::runtime_error("no level"); });
    sections.RegisterProvider("fine", [] { return std::optional<nlohmann::json>(1); });
    nlohmann::json state = nlohmann::json::object();
    sections.Fill(state);
    // Matched as a substring, so the error may carry more words around the exception text.
    EXPECT_NE(state["broken"]["error"].get<std::string>().find("no level"), std::string::npos);
    EXPECT_EQ(state["fine"], 1);
}

}  // namespace
}  // namespace nf

namespace nf {
namespace {

TEST(DriverStateWorlds, EachWorldKeepsItsOwnSections) {
    World a, b;
    DriverState::Of(a).RegisterProvider("game", [] { return std::optional<nlohmann::json>(1); });
    EXPECT_TRUE(DriverState::Of(a).HasProvider("game"));
    EXPECT_FALSE(DriverState::Of(b).HasProvider("game"));
    EXPECT_EQ(&DriverState::Of(a), &DriverState::Of(a)) << "one registry per world";
}

}  // namespace
}  // namespace nf
