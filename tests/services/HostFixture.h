#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/StateReset.h"
#include "engine/core/World.h"
#include "engine/host/EngineHost.h"

namespace nf::test {

// The engine as the front ends compose it, with the shipped content and in-memory preferences, and the
// process state reset around each test. With `clockStart` the local clock is settable and starts there.
class HostFixture : public ::testing::Test {
protected:
    void StartHost(std::optional<LocalTime> clockStart = std::nullopt) {
        Log::SetConsole(false);
        ResetProcessState();
        EngineHostSettings settings;
        settings.contentDir = NF_CONTENT_DIR;
        settings.seed = 3;
        settings.settableClock = clockStart.has_value();
        settings.clockStart = clockStart;
        host = std::make_unique<EngineHost>(std::move(settings));
    }
    void TearDown() override {
        host.reset();
        ResetProcessState();
    }

    World& world() { return host->world(); }
    // Adds T on a new object (its Awake runs now) and runs the frame of its Start.
    template <class T>
    T& StartComponent(const char* name) {
        T* component = world().CreateGameObject(name)->AddComponent<T>();
        host->Frame();
        return *component;
    }

    std::unique_ptr<EngineHost> host;
};

}  // namespace nf::test
