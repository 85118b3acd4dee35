/*
 * Turns content paths into files under one root and keeps what typed loaders make of them in a
 * cache. LoadErased looks up the type and normalised path; on a miss it resolves the path, runs
 * the registered loader without the lock, stores the result and trims unused objects to a byte
 * budget. All threads share one State, while a per-thread counter measures what loaders read. The
 * root must be set before a path can resolve, and a type needs its loader before it can be loaded
 * from a file.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <utility>

#include "engine/core/DesktopContentFileSystem.h"
#include "engine/core/Log.h"

namespace nf {

namespace {

namespace fs = std::filesystem;

// Bytes the content file system read on this thread: they stand for the size of what a loader made
// when its type cannot tell.
thread_local std::size_t t_BytesRead = 0;

// Tested by hand so that both styles are refused on every platform: on POSIX, std::filesystem
// takes "C:\x" for a relative name. "C:x" is refused too.
bool IsAbsoluteResourcePath(std::string_view path) {
    if (!path.empty() && (path[0] == '/' || path[0] == '\\')) return true;
    const bool letter = path.size() >= 2 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return letter && path[1] == ':';  // a drive letter
}

// Splits at either slash and drops empty and "." parts: "ui//./a\b" gives ui, a, b. ".." is kept,
// because Resolve must see it to refuse it.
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
    // Wraps around when the extension is longer than the path; the size test then ends the
    // expression before stem is used. The last test rejects a name that is only an extension, as
    // in "ui/.json".
    const std::size_t stem = path.size() - extension.size();
    return path.size() > extension.size() && path.compare(stem, extension.size(), extension) == 0 && path[stem - 1] != '/';
}

// The relative paths to try for `normalized`, in order.
std::vector<std::string> Candidates(const std::string& normalized, const std::vector<std::string>& extensions) {
    // With {".json", ".txt"}, "ui/a" gives ui/a.json, ui/a.txt and ui/a, in that order, while
    // "ui/a.json" gives itself alone.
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

// Shared by the main thread and loader threads. Loaders run without the lock held, since they load
// the resources they depend on (a material its texture).
struct Resources::State {
    struct RegisteredLoader {
        std::vector<std::string> extensions;
        ErasedLoader load;
    };
    struct CachedObject {
        std::shared_ptr<void> object;
        std::size_t bytes = 0;
        uint64_t lastUse = 0;
        bool pinned = false;  // put, not loaded: it cannot be loaded again
        // Nothing outside the cache holds it.
        bool unused() const { return !pinned && object.use_count() == 1; }
    };

    std::mutex mutex;
    fs::path root;
    fs::path canonicalRoot;
    std::shared_ptr<const ContentFileSystem> fileSystem = std::make_shared<DesktopContentFileSystem>();
    std::map<std::type_index, RegisteredLoader> loaders;
    std::map<std::pair<std::type_index, std::string>, CachedObject> cache;
    uint64_t uses = 0;

    static State& Get() {
        static State state;
        return state;
    }

    // Lets the least recently used of the objects nobody else holds go, down to the budget. They are
    // handed back to be destroyed once the lock is released (what they hold may go back to the cache).
    std::vector<std::shared_ptr<void>> Trim() {
        // Call with the mutex held. Pinned objects and those in use neither count nor go. With a
        // budget of 100 and unused objects of 60, 50 and 30 bytes, oldest first, the sum is 140;
        // the first goes, 80 remain and the loop stops.
        std::vector<decltype(cache)::iterator> unused;
        std::size_t bytes = 0;
        for (auto it = cache.begin(); it != cache.end(); ++it)
            if (it->second.unused()) {
                unused.push_back(it);
                bytes += it->second.bytes;
            }
        std::vector<std::shared_ptr<void>> gone;
        if (bytes <= kUnusedBudgetBytes) return gone;
        std::sort(unused.begin(), unused.end(), [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
        for (auto it : unused) {
            if (bytes <= kUnusedBudgetBytes) break;
            bytes -= it->second.bytes;
            // Moved out first, so that erase drops an empty pointer and the object is not
            // destroyed under the lock.
            gone.push_back(std::move(it->second.object));
            cache.erase(it);
        }
        return gone;
    }
};


// An empty root unsets it: every path then fails to resolve.
void Resources::SetRoot(const std::filesystem::path& root) {
    State& state = State::Get();
    std::lock_guard lock(state.mutex);
    state.root = root;
    state.canonicalRoot = root.empty() ? fs::path() : state.fileSystem->Root(root);
    // Keys are relative to the root, so entries left from the old root would answer for files of
    // the new one.
    state.cache.clear();
}

void Resources::SetFileSystem(std::shared_ptr<const ContentFileSystem> fileSystem) {
    State& state = State::Get();
    std::lock_guard lock(state.mutex);
    // Set before Root is called, so that the canonical root comes from the file system that will
    // search it. It must not be null, as ReadFile calls through it unchecked.
    state.fileSystem = std::move(fileSystem);
    state.canonicalRoot = state.root.empty() ? fs::path() : state.fileSystem->Root(state.root);
    state.cache.clear();
}

std::optional<std::string> Resources::ReadFile(const std::filesystem::path& file, std::string& error) {
    std::shared_ptr<const ContentFileSystem> fileSystem;
    {
        State& state = State::Get();
        std::lock_guard lock(state.mutex);
        // The copy keeps the file system alive if another thread replaces it during the read,
        // which runs without the lock.
        fileSystem = state.fileSystem;
    }
    std::optional<std::string> text = fileSystem->Read(file, error);
    if (text) t_BytesRead += text->size();
    return text;
}

const std::filesystem::path& Resources::Root() { return State::Get().root; }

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
        // Refused wherever it stands, even in "a/../b", which would stay inside the root.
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
        State& state = State::Get();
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
        // Only Missing moves on to the next candidate; the other failures end the search, so if
        // "a.json" is not a file, "a.txt" is not tried.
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

std::optional<std::string> Resources::LoadText(std::string_view path, std::string* error) {
    std::string reason;
    // The text is not cached: each call resolves and reads again.
    const auto file = Resolve(path, {".json", ".txt"}, &reason);
    if (file) {
        if (auto text = ReadFile(*file, reason)) return text;
    }
    LogFailure(path, reason);
    SetError(error, std::move(reason));
    return std::nullopt;
}

void Resources::ClearCache() {
    State& state = State::Get();
    // Declared before the lock and so destroyed after its release; destructors of cached objects
    // may then call back into the cache without deadlock. Objects held elsewhere live on.
    decltype(state.cache) gone;
    std::lock_guard lock(state.mutex);
    gone.swap(state.cache);
}

void Resources::RegisterErased(std::type_index type, std::vector<std::string> extensions, ErasedLoader loader) {
    State& state = State::Get();
    std::lock_guard lock(state.mutex);
    // A later loader for the same type replaces the earlier one; objects already cached stay.
    state.loaders.insert_or_assign(type, State::RegisteredLoader{std::move(extensions), std::move(loader)});
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, std::string_view path, std::string* error,
                                            FailureLog log) {
    State& state = State::Get();
    // The key has no added extension: "ui//a" and "ui/a" share an entry, but "ui/a" and
    // "ui/a.json" do not, even if both lead to one file.
    const std::string key = Normalize(path);
    State::RegisteredLoader loader;
    {
        std::lock_guard lock(state.mutex);
        if (auto cached = state.cache.find({type, key}); cached != state.cache.end()) {
            cached->second.lastUse = ++state.uses;
            return cached->second.object;
        }
        auto registered = state.loaders.find(type);
        if (registered == state.loaders.end()) {
            const std::string reason = std::string("no loader is registered for ") + type.name();
            if (log == FailureLog::Write) LogFailure(path, reason);
            SetError(error, reason);
            return {};
        }
        // Copied because the loader runs after the lock is released; it may call LoadErased
        // itself, which takes the same non-recursive mutex.
        loader = registered->second;
    }
    std::string reason;
    const auto file = Resolve(path, loader.extensions, &reason);
    Loaded loaded;
    if (file) {
        // The files this loader reads itself: what nested loads read counts for their own objects.
        const std::size_t readBefore = t_BytesRead;
        try {
            loaded = loader.load(*file, key, reason);
        } catch (const std::exception& e) {
            loaded = {};
            reason = e.what();
        }
        // Resetting the counter keeps nested loads apart. A loader that reads 2 KB, loads a 500 KB
        // dependency and reads 1 KB more finds the counter back at 2 after the dependency, so it
        // is charged 3 and the dependency 500.
        const std::size_t read = t_BytesRead - readBefore;
        t_BytesRead = readBefore;
        if (loaded.object) {
            std::shared_ptr<void> object;
            std::vector<std::shared_ptr<void>> gone;
            {
                std::lock_guard lock(state.mutex);
                // Two threads may load the same key at once. The first to arrive fills the entry;
                // the other drops its own object and returns the cached one.
                auto [it, added] = state.cache.try_emplace({type, key});
                if (added) it->second = {std::move(loaded.object), loaded.bytes ? loaded.bytes : read, 0, false};
                it->second.lastUse = ++state.uses;
                // Taken before Trim: this second reference keeps the entry from counting as unused
                // and being dropped at once.
                object = it->second.object;
                gone = state.Trim();
            }
            return object;
        }
        if (reason.empty()) reason = "the loader failed without a reason";
    }
    // Failures are not cached, so the next call tries again.
    if (log == FailureLog::Write) LogFailure(path, reason);
    SetError(error, reason);
    return {};
}

bool Resources::UnloadErased(std::type_index type, std::string_view path) {
    State& state = State::Get();
    // Outlives the lock, as in ClearCache. Other holders keep the object, and the next load makes
    // a new one.
    std::shared_ptr<void> gone;
    std::lock_guard lock(state.mutex);
    const auto it = state.cache.find({type, Normalize(path)});
    if (it == state.cache.end()) return false;
    gone = std::move(it->second.object);
    state.cache.erase(it);
    return true;
}

void Resources::PutErased(std::type_index type, std::string_view path, std::shared_ptr<void> object) {
    State& state = State::Get();
    std::lock_guard lock(state.mutex);
    // The path needs no file behind it. Being pinned, the object stays until it is unloaded,
    // replaced or the cache is cleared.
    state.cache.insert_or_assign({type, Normalize(path)}, State::CachedObject{std::move(object), 0, ++state.uses, true});
}

Resources::CacheUse Resources::cacheUse() {
    State& state = State::Get();
    std::lock_guard lock(state.mutex);
    CacheUse use;
    // Includes pinned objects and those in use; the other two figures cover only what Trim may
    // drop.
    use.objects = state.cache.size();
    for (const auto& [key, cached] : state.cache)
        if (cached.unused()) {
            ++use.unusedObjects;
            use.unusedBytes += cached.bytes;
        }
    return use;
}

}  // namespace nf
