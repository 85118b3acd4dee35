// nf-content-generate [CONTENT_DIR]: writes the generated content (stages, Game scene, characters,
// materials, textures, sprites, sounds, prefabs) from the tables in CONTENT_DIR/Data.
#include <iostream>

#include "tools/content/generator/ContentGenerator.h"

int main(int argc, char** argv) {
    const std::filesystem::path root = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(NF_CONTENT_DIR);
    const nf::content::ContentGenerator::Result result = nf::content::ContentGenerator::Run(root, root);
    if (result.error) {
        std::cerr << "nf-content-generate: " << *result.error << "\n";
        return 1;
    }
    std::cout << "wrote " << result.written.size() << " files (" << result.stages << " stages) under " << root.string() << "\n";
    return 0;
}
