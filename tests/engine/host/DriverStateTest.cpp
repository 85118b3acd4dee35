#include "engine/host/DriverState.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nf {
namespace {

class DriverStateTest : public ::testing::Test {
protected:
    void TearDown() override {
        for (const std::string& name : DriverState::ProviderNames()) DriverState::UnregisterProvider(name);
    }
};

TEST_F(DriverStateTest, ProvidersFillTheirSectionsOrStayOut) {
    bool levelOnScreen = false;
    DriverState::RegisterProvider("game", [&]() -> std::optional<nlohmann::json> {
        if (!levelOnScreen) return std::nullopt;
        return nlohmann::json{{"percentage", 40}};
    });
    nlohmann::json state = {{"frame", 3}};
    DriverState::Fill(state);
    EXPECT_FALSE(state.contains("game"));
    levelOnScreen = true;
    DriverState::Fill(state);
    EXPECT_EQ(state["game"]["percentage"], 40);
    EXPECT_EQ(state["frame"], 3);
}

TEST_F(DriverStateTest, ALaterRegistrationReplacesTheSectionAndBuiltIns) {
    DriverState::RegisterProvider("analytics", [] { return std::optional<nlohmann::json>(nlohmann::json::array({1})); });
    DriverState::RegisterProvider("analytics", [] { return std::optional<nlohmann::json>(nlohmann::json::array({2})); });
    nlohmann::json state = {{"analytics", nlohmann::json::array()}};
    DriverState::Fill(state);
    EXPECT_EQ(state["analytics"], nlohmann::json::array({2}));
    EXPECT_EQ(DriverState::ProviderNames().size(), 1u);
    DriverState::UnregisterProvider("analytics");
    EXPECT_FALSE(DriverState::HasProvider("analytics"));
}

TEST_F(DriverStateTest, AFailingProviderReportsInItsSectionOnly) {
    DriverState::RegisterProvider("broken", []() -> std::optional<nlohmann::json> { throw std::runtime_error("no level"); });
    DriverState::RegisterProvider("fine", [] { return std::optional<nlohmann::json>(1); });
    nlohmann::json state = nlohmann::json::object();
    DriverState::Fill(state);
    EXPECT_NE(state["broken"]["error"].get<std::string>().find("no level"), std::string::npos);
    EXPECT_EQ(state["fine"], 1);
}

}  // namespace
}  // namespace nf
