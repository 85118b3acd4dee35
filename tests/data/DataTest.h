#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/CharacterPrices.h"
#include "data/Characters.h"
#include "data/Collections.h"
#include "data/ContentTables.h"
#include "data/Const.h"
#include "data/Gifts.h"
#include "data/Keys.h"
#include "data/SessionManager.h"
#include "data/User.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"

namespace nf::test {

// Isolates the game data statics: a fresh in-memory preferences store, a manual local clock at
// 10 March 2020 15:00, the shipped content, a fixed random seed, and every table and the record unloaded.
class DataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        Preferences::Install(std::make_unique<Preferences>());
        clock = std::make_shared<ManualLocalClock>(MakeLocalTime(2020, 3, 10, 15, 0, 0));
        LocalClock::Install(clock);
        Resources::SetRoot(NF_CONTENT_DIR);
        Random::Seed(1234);
        ResetProcessState();
        m_LogMark = Log::NextIndex();
    }

    void TearDown() override {
        ResetProcessState();
        LocalClock::Install(nullptr);
        Resources::SetRoot(NF_CONTENT_DIR);
        if (!m_ContentDir.empty()) std::filesystem::remove_all(m_ContentDir);
    }

    // Texts logged at `level` since the test started (or since the last MarkLog()).
    std::vector<std::string> Logged(LogLevel level) const {
        std::vector<std::string> texts;
        for (const LogLine& line : Log::LinesSince(m_LogMark))
            if (line.level == level) texts.push_back(line.text);
        return texts;
    }
    void MarkLog() { m_LogMark = Log::NextIndex(); }

    // Serves content from a fresh folder holding exactly these files (path -> text).
    void UseContent(const std::map<std::string, std::string>& files) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "nf-data-" + std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        m_ContentDir = std::filesystem::temp_directory_path() / name;
        std::filesystem::remove_all(m_ContentDir);
        for (const auto& [path, text] : files) {
            const auto file = m_ContentDir / path;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << text;
        }
        Resources::SetRoot(m_ContentDir);
        ResetProcessState();
    }

    Preferences& prefs() { return Preferences::Instance(); }

    std::shared_ptr<ManualLocalClock> clock;

private:
    uint64_t m_LogMark = 0;
    std::filesystem::path m_ContentDir;
};

}  // namespace nf::test
