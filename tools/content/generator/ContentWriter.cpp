/*
 * Turns documents, images and raw bytes into files under one root. Template and Json format their
 * document and pass it to Text; Text, Png and Bytes get the target file from Prepare, which makes
 * its folders and records the path. Once m_Error is set, writes and ClearFolder return at once, so
 * a caller can issue a long series of writes and check error() at the end.
 */
#include "tools/content/generator/ContentWriter.h"

#include <fstream>

#include "engine/template/TemplateWriter.h"
#include "tools/content/generator/PixelImage.h"

namespace nf::content {

std::filesystem::path ContentWriter::Prepare(const std::string& path) {
    const std::filesystem::path file = m_Root / path;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec && !m_Error) m_Error = "cannot create " + file.parent_path().string() + ": " + ec.message();
    // Recorded before the file is written, so after a failure the last path listed may have no
    // complete file.
    m_Written.push_back(path);
    return file;
}

void ContentWriter::Text(const std::string& path, const std::string& text) {
    if (m_Error) return;
    const std::filesystem::path file = Prepare(path);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // If Prepare could not make the folder, its message names the cause and is kept.
    if (!out && !m_Error) m_Error = "cannot write " + file.string();
}

void ContentWriter::Template(const std::string& path, const TemplateJson& document) {
    Text(path, TemplateWriter::Format(document) + "\n");
}

void ContentWriter::Json(const std::string& path, const TemplateJson& document, bool compact) {
    Text(path, (compact ? document.dump() : document.dump(2)) + "\n");
}

void ContentWriter::Png(const std::string& path, const PixelImage& image) {
    if (m_Error) return;
    if (auto failure = image.SavePng(Prepare(path))) m_Error = failure;
}

void ContentWriter::Bytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (m_Error) return;
    const std::filesystem::path file = Prepare(path);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out && !m_Error) m_Error = "cannot write " + file.string();
}

void ContentWriter::ClearFolder(const std::string& path) {
    if (m_Error) return;
    std::error_code ec;
    // A folder that does not exist is no error, so a first run passes.
    std::filesystem::remove_all(m_Root / path, ec);
    if (ec) m_Error = "cannot clear " + (m_Root / path).string() + ": " + ec.message();
}

}  // namespace nf::content
