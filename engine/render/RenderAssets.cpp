/*
 * Registers the texture, mesh and material loaders during static initialisation; the once-flag
 * lets RegisterLoaders be called again, even from several threads, without registering twice.
 */
#include "engine/render/RenderAssets.h"

#include <mutex>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace nf {

void RenderAssets::RegisterLoaders() {
    static std::once_flag once;
    std::call_once(once, [] {
        Texture2D::RegisterLoader();
        Mesh::RegisterLoader();
        Material::RegisterLoader();
    });
}

namespace {
[[maybe_unused]] const bool g_Registered = (RenderAssets::RegisterLoaders(), true);
}

}  // namespace nf
