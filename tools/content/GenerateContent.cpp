// nf-content-generate [--content DIR]: writes the generated content (stages, Game scene, characters,
// materials, textures, sprites, sounds, prefabs) from the tables in DIR/Data.
#include <iostream>

#include "engine/core/CommandLine.h"
#include "tools/content/generator/ContentGenerator.h"

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> content;
    nf::CommandLine line("nf-content-generate", "Writes the generated content from the tables in the content's Data folder.");
    line.AddContentOption(content);
    if (const auto exit = nf::CommandLine::Finish(line.Parse(argc, argv))) return *exit;
    const std::filesystem::path root = content.value_or(NF_CONTENT_DIR);
    const nf::content::ContentGenerator::Result result = nf::content::ContentGenerator::Run(root, root);
    if (result.error) {
        std::cerr << "nf-content-generate: " << *result.error << "\n";
        return 1;
    }
    std::cout << "wrote " << result.written.size() << " files (" << result.stages << " stages) under " << root.string() << "\n";
    return 0;
}
