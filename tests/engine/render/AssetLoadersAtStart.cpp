// This program loads assets of the modules it links the way the app host does: their loaders are
// registered once, before the first test (the host registers all of them, see RegisterEngineAssets).
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/template/Template.h"

namespace {

class AssetLoaders final : public ::testing::Environment {
public:
    void SetUp() override {
        nf::Template::RegisterLoader();
        nf::Texture2D::RegisterLoader();
        nf::Mesh::RegisterLoader();
        nf::Material::RegisterLoader();
    }
};

[[maybe_unused]] ::testing::Environment* const g_AssetLoaders = ::testing::AddGlobalTestEnvironment(new AssetLoaders);

}  // namespace
