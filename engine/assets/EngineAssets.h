#pragma once

namespace nf {

// Registers the Resources loaders of every engine asset type: templates, textures, meshes, materials,
// sprites, audio clips, animation clips and animator controllers. The app host calls it at start, as
// does every other program that loads engine assets (tools, tests, benchmarks); calling again does
// nothing.
void RegisterEngineAssets();

}  // namespace nf
