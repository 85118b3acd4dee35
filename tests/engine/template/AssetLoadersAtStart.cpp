/*
 * Hands a callback that registers the template loader to a global test environment.
 */
#include "engine/template/Template.h"
#include "tests/engine/AssetLoadersAtStart.h"

namespace {
[[maybe_unused]] ::testing::Environment* const g_Loaders =
    ::testing::AddGlobalTestEnvironment(new nf::test::AssetLoadersAtStart([] { nf::Template::RegisterLoader(); }));
}  // namespace
