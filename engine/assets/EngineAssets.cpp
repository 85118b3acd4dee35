/*
 * Runs each engine asset type's loader registration once per process, however many callers ask.
 */
#include "engine/assets/EngineAssets.h"

#include <mutex>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"
#include "engine/template/Template.h"
#include "engine/ui/Sprite.h"

namespace nf {

void RegisterEngineAssets() {
    static std::once_flag once;
    // A concurrent second caller waits here until the first has finished. If a registration
    // throws, the flag stays unset and the next call runs the list again.
    std::call_once(once, [] {
        Template::RegisterLoader();
        Texture2D::RegisterLoader();
        Mesh::RegisterLoader();
        Material::RegisterLoader();
        Sprite::RegisterLoader();
        AudioClip::RegisterLoader();
        AnimationClip::RegisterLoader();
        AnimatorController::RegisterLoader();
    });
}

}  // namespace nf
