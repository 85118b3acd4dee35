#pragma once
#include <gtest/gtest.h>

namespace nf::test {

// Registers, before the first test, the asset loaders of the modules an engine test program links, the
// way the app host registers all of them (RegisterEngineAssets):
//   const auto* g_Loaders = ::testing::AddGlobalTestEnvironment(new AssetLoadersAtStart([] { ... }));
class AssetLoadersAtStart final : public ::testing::Environment {
public:
    explicit AssetLoadersAtStart(void (*registerLoaders)()) : m_Register(registerLoaders) {}
    void SetUp() override { m_Register(); }

private:
    void (*m_Register)();
};

}  // namespace nf::test
