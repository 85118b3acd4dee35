#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace nf {

class ContentFileSystem;

// The game's resources loaded by path relative to the content root ("Data/Collection.json",
// "Series_Main/Collection_3/Stage 2"). A path may not leave the root: "..", absolute paths and
// symlinks that lead outside are refused with an error. A backslash counts as a separator.
// Typed loaders (templates, textures, clips, meshes...) register themselves with the extensions they
// accept; loaded objects are cached by type and normalized path.
//
// The cache keeps every object something outside it still holds. Of the objects only the cache holds,
// it keeps the most recently used up to kUnusedBudgetBytes (an object's size is its memoryBytes() when
// its type has one, else the bytes of the files its loader read), so what every screen uses stays while
// a screen that is gone lets its assets go. Objects put with Put are always kept.
class Resources {
public:
    static constexpr std::size_t kUnusedBudgetBytes = 6u << 20;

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
                       [loader](const std::filesystem::path& f, const std::string& p, std::string& e) -> Loaded {
                           std::shared_ptr<T> object = loader(f, p, e);
                           if (!object) return {};  // failed: `e` says why
                           std::size_t bytes = 0;
                           if constexpr (requires(const T& t) { t.memoryBytes(); }) bytes = object->memoryBytes();
                           return {std::move(object), bytes};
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
        PutErased(std::type_index(typeid(T)), path, std::const_pointer_cast<std::remove_const_t<T>>(std::move(object)));
    }
    static void ClearCache();

    // What the cache holds: every object, and the estimated bytes of those only the cache holds.
    struct CacheUse {
        std::size_t objects = 0;
        std::size_t unusedObjects = 0;
        std::size_t unusedBytes = 0;
    };
    static CacheUse cacheUse();

private:
    enum class FailureLog { Write, Skip };
    // A loaded object and its size in memory (0: unknown, the files read stand for it).
    struct Loaded {
        std::shared_ptr<void> object;
        std::size_t bytes = 0;
    };
    using ErasedLoader = std::function<Loaded(const std::filesystem::path&, const std::string&, std::string&)>;
    struct State;
    template <class T>
    static std::shared_ptr<T> LoadTyped(std::string_view path, std::string* error, FailureLog log) {
        // The cache holds each object under its own type's key.
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path, error, log));
    }
    static void RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader);
    static std::shared_ptr<void> LoadErased(std::type_index type, std::string_view path, std::string* error,
                                            FailureLog log);
    static bool UnloadErased(std::type_index type, std::string_view path);
    static void PutErased(std::type_index type, std::string_view path, std::shared_ptr<void> object);
};

}  // namespace nf
