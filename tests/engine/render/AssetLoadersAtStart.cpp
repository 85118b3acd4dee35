/*
 * Hands GoogleTest an environment carrying the loader registrations for templates, textures,
 * meshes and materials, added during static initialisation so that it exists before the tests run.
 */
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/template/Template.h"
#include "tests/engine/AssetLoadersAtStart.h"

namespace {
// GoogleTest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const g_Loaders =
    ::testing::AddGlobalTestEnvironment(new nf::test::AssetLoadersAtStart([] {
        nf::Template::RegisterLoader();
        nf::Texture2D::RegisterLoader();
        nf::Mesh::RegisterLoader();
        nf::Material::RegisterLoader();
    }));
}  // namespace
