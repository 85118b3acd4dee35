/*
 * Gives service tests a world and offline platform services whose asynchronous steps the test
 * itself moves on, through CompleteCheck and the world's frames. The services write to one shared
 * event log, which Take drains and sorts by channel, while Logged reads the engine's text log from
 * the end of SetUp onwards. The process state is reset before the services are installed and again
 * after each test.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/core/StateReset.h"
#include "engine/core/World.h"
#include "platform/OfflineAnalytics.h"
#include "platform/OfflineAttribution.h"
#include "platform/OfflineSocial.h"
#include "platform/Platform.h"
#include "services/AppsFlyerObject.h"
#include "services/FacebookManager.h"
#include "services/FirebaseManager.h"

namespace nf::test {

// A world with a main-thread dispatcher and the offline services installed: the analytics dependency
// check waits for CompleteCheck, the social SDK initialises at the next frame, and everything the
// services receive is in `log`.
class ServicesFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetConsole(false);
        ResetProcessState();
        Platform::SetEventLog(log);
        analytics = &Platform::Install(std::make_unique<OfflineAnalytics>(
            log, OfflineAnalytics::Settings{DependencyStatus::Available, std::chrono::milliseconds(0), true}));
        // The social service gets a way to queue work, not to run it at once. The callback
        // captures the fixture, so it is valid only as long as the fixture lives.
        Platform::Install(std::make_unique<OfflineSocial>(
            log, [this](std::function<void()> work) { dispatcher.Enqueue(std::move(work)); }));
        Platform::Install(std::make_unique<OfflineAttribution>(log));
        m_LogMark = Log::NextIndex();
    }
    // Runs before the members are destroyed, so the world, dispatcher and log still exist during
    // the reset.
    void TearDown() override {
        ResetProcessState();
    }
    static void ResetManagers() {
        FirebaseManager::ResetForTests();
        FacebookManager::ResetForTests();
        AppsFlyerObject::ResetForTests();
    }

    template <class T>
    T* Create(const std::string& name) {
        return world.CreateGameObject(name)->AddComponent<T>();
    }
    void CompleteCheck(DependencyStatus status) { analytics->CompleteDependencyCheck(status); }
    // Records of one channel received since the last call.
    std::vector<nlohmann::json> Take(const std::string& channel) {
        // Draining the log takes records of every channel, so those not asked for are kept in
        // m_Taken. With pending records a, b, a, Take("a") returns two and a later Take("b") still
        // finds its one.
        for (auto& record : log->TakePending()) m_Taken.push_back(std::move(record));
        std::vector<nlohmann::json> out, rest;
        for (auto& record : m_Taken) (record["channel"] == channel ? out : rest).push_back(std::move(record));
        m_Taken = std::move(rest);
        return out;
    }
    std::vector<std::string> Logged(LogLevel level) const {
        std::vector<std::string> texts;
        for (const LogLine& line : Log::LinesSince(m_LogMark))
            if (line.level == level) texts.push_back(line.text);
        return texts;
    }

    World world;
    // Must stay below `world`: members are initialised in declaration order and this one is
    // created from it.
    MainThreadDispatcher& dispatcher = world.AddSystem<MainThreadDispatcher>();
    std::shared_ptr<ServiceEventLog> log = std::make_shared<ServiceEventLog>();
    // Borrowed from Platform, which receives the owning pointer in SetUp.
    OfflineAnalytics* analytics = nullptr;

private:
    std::vector<nlohmann::json> m_Taken;
    uint64_t m_LogMark = 0;
};

}  // namespace nf::test
