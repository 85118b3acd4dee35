#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/template/FieldCodec.h"

namespace nf::content {

class PixelImage;

// Writes generated files under the content root, making folders as needed, and remembers what it
// wrote (resource paths relative to the root). The first failure is kept and later writes are skipped.
class ContentWriter {
public:
    explicit ContentWriter(std::filesystem::path root) : m_Root(std::move(root)) {}

    const std::filesystem::path& root() const { return m_Root; }
    // Template documents (scenes, prefabs, stages) in the engine's template layout.
    void Template(const std::string& path, const TemplateJson& document);
    // Other JSON assets (materials, meshes, clips, sprites), on one line when `compact`.
    void Json(const std::string& path, const TemplateJson& document, bool compact = false);
    void Png(const std::string& path, const PixelImage& image);
    void Bytes(const std::string& path, const std::vector<uint8_t>& bytes);
    // Removes a generated folder before it is written again, so no stale file stays.
    void ClearFolder(const std::string& path);

    const std::optional<std::string>& error() const { return m_Error; }
    const std::vector<std::string>& written() const { return m_Written; }

private:
    std::filesystem::path Prepare(const std::string& path);
    void Text(const std::string& path, const std::string& text);

    std::filesystem::path m_Root;
    std::optional<std::string> m_Error;
    std::vector<std::string> m_Written;
};

}  // namespace nf::content
