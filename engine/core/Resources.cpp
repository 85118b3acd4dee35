/*
 * Finds content files below one root and loads them through a loader chosen by type. A load turns
 * the path into a cache key, returns the cached object if there is one, and otherwise resolves the
 * path to a file, runs the loader and caches the result. One mutex guards the shared state; it is
 * released before files are searched or read and before a loader runs. Changing the root or the
 * file system empties the cache.
 */
#include "engine/core/Resources.h"

#include <utility>

#include "engine/core/DesktopContentFileSystem.h"
#include "engine/core/Log.h"

namespace nf {

namespace {

namespace fs = std::filesystem;

struct RegisteredLoader {
    std::vector<std::string> extensions;
    std::function<std::any(const fs::path&, const std::string&, std::string&)> load;
};

// Shared by the main thread and loader threads. Loaders run without the lock held, since they load
// the resources they depend on (a material its texture).
struct ResourceState {
    std::mutex mutex;
    fs::path root;
    // What the file system made of `root`; Resolve searches here, while Root() returns `root` as
    // given.
    fs::path canonicalRoot;
    std::shared_ptr<const ContentFileSystem> fileSystem = std::make_shared<DesktopContentFileSystem>();
    std::map<std::type_index, RegisteredLoader> loaders;
    // Keyed by type and normalised path, so one path can hold an object of each type. "ui/a" and
    // "ui/a.json" are two entries even when both lead to the same file.
    std::map<std::pair<std::type_index, std::string>, std::any> cache;

    static ResourceState& Get() {
        static ResourceState state;
        return state;
    }
};

// Both slashes and drive letters are tested on every platform, so a content path is judged alike
// everywhere.
bool IsAbsoluteResourcePath(std::string_view path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return true;
    const bool letter = path.size() >= 2 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return letter && path[1] == ':';  // a drive letter
}

// Drops empty and "." parts: "a//./b\c" gives a, b, c. ".." is kept so that Resolve can see and
// refuse it.
std::vector<std::string> Segments(std::string_view path) {
    std::vector<std::string> segments;
    std::string current;
    for (char c : path) {
        if (c == '/' || c == '\\') {
            if (!current.empty() && current != ".") segments.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty() && current != ".") segments.push_back(current);
    return segments;
}

bool HasExtension(const std::string& path, const std::string& extension) {
    // Wraps around when the extension is the longer one; the size test below comes first, so the
    // value is then not used. A name must precede the extension: "ui/.json" does not count.
    const std::size_t stem = path.size() - extension.size();
    return path.size() > extension.size() && path.compare(stem, extension.size(), extension) == 0 && path[stem - 1] != '/';
}

// The relative paths to try for `normalized`, in order.
std::vector<std::string> Candidates(const std::string& normalized, const std::vector<std::string>& extensions) {
    // With .json and .txt, "a.json" is tried as it stands, while "table.csv" gives table.csv.json,
    // table.csv.txt and last table.csv.
    for (const std::string& extension : extensions)
        if (HasExtension(normalized, extension)) return {normalized};
    std::vector<std::string> candidates;
    for (const std::string& extension : extensions) candidates.push_back(normalized + extension);
    candidates.push_back(normalized);  // a path with an extension of its own (LoadText of a ".csv")
    return candidates;
}

void SetError(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
}

void LogFailure(std::string_view path, const std::string& reason) {
    Log::Error("Resources: {}: {}", path, reason);
}

}  // namespace

// An empty root unsets it: every path then fails to resolve.
void Resources::SetRoot(const std::filesystem::path& root) {
    ResourceState& state = ResourceState::Get();
    std::lock_guard lock(state.mutex);
    state.root = root;
    state.canonicalRoot = root.empty() ? fs::path() : state.fileSystem->Root(root);
    // The keys are relative to the root, so the same key may now mean another file.
    state.cache.clear();
}

// `fileSystem` must not be null: it is called here when a root is set, and later by ReadFile and
// Resolve.
void Resources::SetFileSystem(std::shared_ptr<const ContentFileSystem> fileSystem) {
    ResourceState& state = ResourceState::Get();
    std::lock_guard lock(state.mutex);
    state.fileSystem = std::move(fileSystem);
    state.canonicalRoot = state.root.empty() ? fs::path() : state.fileSystem->Root(state.root);
    state.cache.clear();
}

// Reads `file` as given, without the checks of Resolve. The shared_ptr copy keeps the file system
// alive if SetFileSystem replaces it during the read.
std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file, std::string& error) {
    std::shared_ptr<const ContentFileSystem> fileSystem;
    {
        ResourceState& state = ResourceState::Get();
        std::lock_guard lock(state.mutex);
        fileSystem = state.fileSystem;
    }
    return fileSystem->Read(file, error);
}

const std::filesystem::path& Resources::Root() { return ResourceState::Get().root; }

std::string Resources::Normalize(std::string_view path) {
    std::string normalized;
    for (const std::string& segment : Segments(path)) {
        if (!normalized.empty()) normalized += '/';
        normalized += segment;
    }
    return normalized;
}

std::optional<std::filesystem::path> Resources::Resolve(std::string_view path,
                                                        const std::vector<std::string>& extensions,
                                                        std::string* error) {
    if (path.empty()) {
        SetError(error, "empty path");
        return std::nullopt;
    }
    // C file functions would end the path at the NUL and so use another name than the one checked.
    if (path.find('\0') != std::string_view::npos) {
        SetError(error, "the path contains a NUL character");
        return std::nullopt;
    }
    if (IsAbsoluteResourcePath(path)) {
        SetError(error, "absolute paths are not allowed; paths are relative to the content root");
        return std::nullopt;
    }
    const std::vector<std::string> segments = Segments(path);
    for (const std::string& segment : segments) {
        if (segment == "..") {
            SetError(error, "the path leaves the content root");
            return std::nullopt;
        }
    }
    if (segments.empty()) {
        SetError(error, "the path names no file");
        return std::nullopt;
    }
    fs::path canonicalRoot;
    std::shared_ptr<const ContentFileSystem> fileSystem;
    {
        ResourceState& state = ResourceState::Get();
        std::lock_guard lock(state.mutex);
        canonicalRoot = state.canonicalRoot;
        fileSystem = state.fileSystem;
    }
    if (canonicalRoot.empty()) {
        SetError(error, "no content root is set");
        return std::nullopt;
    }
    const std::vector<std::string> candidates = Candidates(Normalize(path), extensions);
    for (const std::string& candidate : candidates) {
        // Only a missing candidate lets the search go on; one that leads outside or is no file
        // ends it, even if a later one would fit.
        switch (fileSystem->Find(canonicalRoot, candidate)) {
            case ContentFileSystem::Entry::Missing: continue;
            case ContentFileSystem::Entry::File: return canonicalRoot / candidate;
            case ContentFileSystem::Entry::Outside:
                SetError(error, candidate + " leads outside the content root");
                return std::nullopt;
            case ContentFileSystem::Entry::NotAFile:
                SetError(error, candidate + " is not a file");
                return std::nullopt;
        }
    }
    std::string tried;
    for (const std::string& candidate : candidates) tried += (tried.empty() ? "" : ", ") + candidate;
    SetError(error, "not found under " + canonicalRoot.string() + " (tried " + tried + ")");
    return std::nullopt;
}

// Not cached: each call reads the file again.
std::optional<std::string> Resources::LoadText(std::string_view path, std::string* error) {
    std::string reason;
    const auto file = Resolve(path, {".json", ".txt"}, &reason);
    if (file) {
        if (auto text = ReadFile(*file, reason)) return text;
    }
    LogFailure(path, reason);
    SetError(error, std::move(reason));
    return std::nullopt;
}

void Resources::ClearCache() {
    ResourceState& state = ResourceState::Get();
    std::lock_guard lock(state.mutex);
    state.cache.clear();
}

// A second registration for a type replaces the first; objects already cached stay.
void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader) {
    ResourceState& state = ResourceState::Get();
    std::lock_guard lock(state.mutex);
    state.loaders.insert_or_assign(type, RegisteredLoader{std::move(extensions), std::move(loader)});
}

// Returns an empty any on failure. Failures are not cached, so the next call tries again. `log`
// affects the log alone; `error` is set either way.
std::any Resources::LoadErased(std::type_index type, std::string_view path, std::string* error, FailureLog log) {
    ResourceState& state = ResourceState::Get();
    const std::string key = Normalize(path);
    RegisteredLoader loader;
    {
        std::lock_guard lock(state.mutex);
        if (auto cached = state.cache.find({type, key}); cached != state.cache.end()) return cached->second;
        auto registered = state.loaders.find(type);
        if (registered == state.loaders.end()) {
            const std::string reason = std::string("no loader is registered for ") + type.name();
            if (log == FailureLog::Write) LogFailure(path, reason);
            SetError(error, reason);
            return {};
        }
        // Copied, since a registration may replace the entry once the lock is released.
        loader = registered->second;
    }
    std::string reason;
    const auto file = Resolve(path, loader.extensions, &reason);
    std::any object;
    if (file) {
        try {
            // A loader may come back into this method for its dependencies, and one thread cannot
            // lock a std::mutex twice.
            object = loader.load(*file, key, reason);
        } catch (const std::exception& e) {
            object.reset();
            reason = e.what();
        }
        if (object.has_value()) {
            std::lock_guard lock(state.mutex);
            // Two threads may have loaded the same key; try_emplace keeps the first object, and
            // the later thread returns that one and drops its own.
            return state.cache.try_emplace({type, key}, std::move(object)).first->second;
        }
        if (reason.empty()) reason = "the loader failed without a reason";
    }
    if (log == FailureLog::Write) LogFailure(path, reason);
    SetError(error, reason);
    return {};
}

bool Resources::UnloadErased(std::type_index type, std::string_view path) {
    ResourceState& state = ResourceState::Get();
    std::lock_guard lock(state.mutex);
    return state.cache.erase({type, Normalize(path)}) > 0;
}

// Needs no file and no loader: LoadErased looks in the cache first and returns this object until
// it is replaced, unloaded or cleared.
void Resources::PutErased(std::type_index type, std::string_view path, std::any object) {
    ResourceState& state = ResourceState::Get();
    std::lock_guard lock(state.mutex);
    state.cache.insert_or_assign({type, Normalize(path)}, std::move(object));
}

}  // namespace nf
