#pragma once
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>

#include "engine/core/AssetLoader.h"
#include "engine/template/FieldCodec.h"

namespace nf {

// Reads the members of a JSON asset (clips, controllers) and keeps the first fault as
// "<file>: <JSON path>: <reason>". Every read returns false once a fault was recorded, so a parser can
// chain reads and check once.
class AssetJsonReader {
public:
    explicit AssetJsonReader(std::string file) : m_File(std::move(file)) {}

    // The document in `text`, or nullopt with "<file>: not valid JSON: ..." in `error`.
    static std::optional<TemplateJson> ParseDocument(const std::string& text, const std::string& file,
                                                     std::string& error);
    // Registers the Resources loader of a JSON asset type T (".json", through T::ParseText).
    template <class T>
    static void RegisterLoader() {
        AssetLoader::Register<T>({".json"}, [](const AssetFile& asset, std::string& error) {
            return T::ParseText(asset.bytes, FileName(asset.file, asset.path), error);
        });
    }
    // How errors name an asset: its resource path with the file's extension ("Animations/Open.json").
    static std::string FileName(const std::filesystem::path& file, const std::string& resourcePath);

    bool ok() const { return m_Error.empty(); }
    const std::string& error() const { return m_Error; }
    const std::string& file() const { return m_File; }
    bool Fail(const std::string& path, const std::string& reason);
    // A fault already written as "<JSON path>: <reason>".
    bool FailLocated(const std::string& located);

    // `j` is an object whose members are all among `allowed`.
    bool Object(const TemplateJson& j, const std::string& path, std::initializer_list<const char*> allowed);
    bool Array(const TemplateJson& j, const std::string& path);
    // Optional members: absent leaves `out` unchanged.
    bool Number(const TemplateJson& object, const char* member, const std::string& path, float& out);
    bool Integer(const TemplateJson& object, const char* member, const std::string& path, int& out);
    bool Boolean(const TemplateJson& object, const char* member, const std::string& path, bool& out);
    bool String(const TemplateJson& object, const char* member, const std::string& path, std::string& out);
    // A member that must be there.
    bool Required(const TemplateJson& object, const char* member, const std::string& path);
    // A string member that must be one of `names`; `out` gets its index.
    bool Choice(const TemplateJson& object, const char* member, const std::string& path,
                std::initializer_list<const char*> names, int& out);

private:
    template <class T>
    bool Decode(const TemplateJson& object, const char* member, const std::string& path, T& out);

    std::string m_File;
    std::string m_Error;
};

}  // namespace nf
