/*
 * Shared fixture for the platform tests. SetUp gives each test an empty folder and marks a
 * position in the log, LoggedLines and LoggedText return what was logged since that mark, and
 * TearDown deletes the folder. A derived fixture that overrides either step must call the base
 * version too.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace nf::test {

// A fresh temporary folder named after the running test, removed afterwards, and the log lines
// written during the test.
class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("nf-platform-") + info->test_suite_name() + "-" + info->name();
        // Names of parameterised tests contain slashes, as in Cases/RewardedVideoTest, which would
        // otherwise create nested folders.
        for (char& c : name)
            if (c == '/') c = '_';
        folder = std::filesystem::temp_directory_path() / name;
        // Clears what an interrupted earlier run may have left under the same name.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        m_LogMark = Log::NextIndex();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::vector<LogLine> LoggedLines() const { return Log::LinesSince(m_LogMark); }
    std::string LoggedText() const {
        std::string all;
        for (const LogLine& line : LoggedLines()) all += line.text + "\n";
        return all;
    }

    static std::vector<nlohmann::json> ReadJsonLines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> records;
        std::ifstream in(file);
        // A line that is not JSON throws and fails the test; a missing file gives an empty list.
        for (std::string line; std::getline(in, line);) records.push_back(nlohmann::json::parse(line));
        return records;
    }

    std::filesystem::path folder;

private:
    uint64_t m_LogMark = 0;
};

}  // namespace nf::test
