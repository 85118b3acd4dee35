#pragma once
#include <any>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace nf {

class ContentFileSystem;

// The game's resources loaded by path relative to the content root ("Data/Collection.json",
// "Series_Main/Collection_3/Stage 2"). A path may not leave the root: "..", absolute paths and
// symlinks that lead outside are refused with an error. A backslash counts as a separator.
// Typed loaders (templates, textures, clips, meshes...) register themselves with the extensions they
// accept; loaded objects are cached by type and normalized path.
class Resources {
public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // Where the content is read from: the local file system unless another is set (the root is kept).
    static void SetFileSystem(std::shared_ptr<const ContentFileSystem> fileSystem);
    // The whole of a file Resolve found, through the content file system; loaders read with it.
    static std::optional<std::string> ReadFile(const std::filesystem::path& file, std::string& error);

    // The file a resource path names, or nullopt with `error` set (escape, missing, bad path).
    // `extensions` are tried in order when the path has none of them (e.g. {".json"}).
    static std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions,
                                                        std::string* error = nullptr);
    // Normalized form of a resource path: forward slashes, no "." parts, no extension change.
    static std::string Normalize(std::string_view path);

    // Whole text of a file under the root (path includes its extension, or ".json"/".txt" are tried).
    static std::optional<std::string> LoadText(std::string_view path, std::string* error = nullptr);

    // Typed loading with caching. The loader gets the resolved file and the resource path.
    template <class T>
    using Loader = std::function<std::shared_ptr<T>(const std::filesystem::path& file, const std::string& path,
                                                    std::string& error)>;
    template <class T>
    static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
        RegisterErased(std::type_index(typeid(T)), std::move(extensions),
                       [loader](const std::filesystem::path& f, const std::string& p, std::string& e) -> std::any {
                           std::shared_ptr<T> object = loader(f, p, e);
                           if (!object) return {};  // failed: `e` says why
                           return object;
                       });
    }
    // Null (and the error logged as "Resources: <path>: <reason>") when it cannot be loaded.
    template <class T>
    static std::shared_ptr<T> Load(std::string_view path, std::string* error = nullptr) {
        return LoadTyped<T>(path, error, FailureLog::Write);
    }
    // As Load, without the error line: for callers that report the failure in their own words.
    template <class T>
    static std::shared_ptr<T> LoadQuiet(std::string_view path, std::string* error = nullptr) {
        return LoadTyped<T>(path, error, FailureLog::Skip);
    }
    // Drops the cached object of this type and path (holders keep theirs); true when one was cached.
    template <class T>
    static bool Unload(std::string_view path) {
        return UnloadErased(std::type_index(typeid(T)), path);
    }
    // Puts an object in the cache under a path (generated or test resources).
    template <class T>
    static void Put(std::string_view path, std::shared_ptr<T> object) {
        PutErased(std::type_index(typeid(T)), path, std::any(std::move(object)));
    }
    static void ClearCache();

private:
    enum class FailureLog { Write, Skip };
    using ErasedLoader =
        std::function<std::any(const std::filesystem::path&, const std::string&, std::string&)>;
    template <class T>
    static std::shared_ptr<T> LoadTyped(std::string_view path, std::string* error, FailureLog log) {
        std::any a = LoadErased(std::type_index(typeid(T)), path, error, log);
        if (!a.has_value()) return nullptr;
        return std::any_cast<std::shared_ptr<T>>(a);
    }
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader);
    static std::any LoadErased(std::type_index type, std::string_view path, std::string* error, FailureLog log);
    static bool UnloadErased(std::type_index type, std::string_view path);
    static void PutErased(std::type_index type, std::string_view path, std::any object);
};

}  // namespace nf
