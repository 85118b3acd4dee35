/*
 * Checks the static Resources store against a small directory tree that the fixture builds for
 * each test. A typed load involves path checks, a cache keyed by type and normalized path, and a
 * loader registered for the type; the tests separate these by giving bad paths, putting objects in
 * by hand and breaking files. Root, loaders and cache outlive a single test, so the fixture sets
 * the root and loader first and empties the cache last. Pointer comparisons and load counters
 * together tell a cached object from a newly loaded one.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace nf;
namespace fs = std::filesystem;

namespace {

// What the test loader returns. `path` keeps the string the loader was handed, so a test can see
// that it is "Notes/hello", without the extension.
struct Note {
    std::string text;
    std::string path;
};

// Has no loader, so a load succeeds only for an object that was put in; it also serves as a second
// type under a path a Note uses.
struct Unregistered {};

// Counts loader runs, failed ones included. Atomic because the concurrent test may run the loader
// on several threads at once.
std::atomic<int> g_NoteLoads{0};

// Makes the parent folders first, as std::ofstream does not. The temporary stream closes at the
// end of its statement, so the text is in the file on return; an existing file is replaced.
void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A content root with a few files, a symlink that leads out of it and one that stays inside.
class ResourcesRoot : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep trees apart when tests run in parallel processes.
        base = fs::path(::testing::TempDir()) / ("nf_resources_" + std::to_string(getpid())) / info->name();
        // Creating a symlink that already exists throws, so a tree left by an earlier run has to
        // go first.
        fs::remove_all(base);
        root = base / "content";
        WriteFile(root / "Data" / "Collection.json", "{\"collections\":[]}");
        WriteFile(root / "a" / "b.json", "b");
        WriteFile(root / "a.json", "a");
        WriteFile(root / "Notes" / "hello.note", "hello");
        // An empty file makes the loader below report an error and return null; the next one makes
        // it throw.
        WriteFile(root / "Notes" / "broken.note", "");
        WriteFile(root / "Notes" / "throws.note", "throw");
        WriteFile(root / "Series_Main" / "Collection_3" / "Stage 2.json", "stage");
        WriteFile(base / "outside" / "secret.json", "secret");
        // The link itself sits under the root, so checking the text of the path is not enough to
        // notice that "escape/secret.json" leads out.
        fs::create_directory_symlink(base / "outside", root / "escape");
        fs::create_symlink(root / "a.json", root / "alias.json");
        Resources::SetRoot(root);
        Resources::RegisterLoader<Note>(
            {".note"}, [](const fs::path& file, const std::string& path, std::string& error) -> std::shared_ptr<Note> {
                // Counted before the failure branches, so a refused note still counts as a load.
                ++g_NoteLoads;
                std::ifstream in(file);
                std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (text.empty()) {
                    error = "empty note";
                    return nullptr;
                }
                if (text == "throw") throw std::runtime_error("bad note format");
                return std::make_shared<Note>(Note{text, path});
            });
        g_NoteLoads = 0;
    }
    void TearDown() override {
        Resources::ClearCache();
        // Removes the folder named after the process id, one level above `base`. Tests in one
        // process run one after another, so no other test's tree is in it.
        fs::remove_all(base.parent_path());
    }

    // `base` holds both the root and its sibling "outside", which gives the escaping link a real
    // target.
    fs::path base, root;
};

}  // namespace

TEST_F(ResourcesRoot, PathsThatLeaveTheRootAreRefused) {
    // "a/../a.json" would end inside the root and is refused all the same: a ".." part is enough.
    // Backslash and drive forms are refused on POSIX too, and "escape/secret" reaches the outside
    // file only once ".json" is added, so the check has to cover the completed name.
    for (const char* path : {"../x", "a/../../x", "a/../a.json", "/etc/passwd", "C:\\x", "c:x.json",
                             "a\\..\\..\\x", "\\\\server\\share\\x", "escape/secret.json", "escape/secret", ""}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(Resources::Resolve(path, {".json"}, &error).has_value());
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(Resources::LoadText(path).has_value());
    }
}

TEST_F(ResourcesRoot, PathsInsideTheRootResolve) {
    struct Case {
        const char* path;
        const char* file;  // relative to the root
    };
    // An extension is added where the path lacks one: "a//./b" becomes "a/b" and then finds
    // "a/b.json". The alias is a link too, but its target is inside the root.
    for (const Case& c : {Case{"Data/Collection.json", "Data/Collection.json"},
                          {"Data/Collection", "Data/Collection.json"}, {"a\\b.json", "a/b.json"}, {"./a.json", "a.json"}, {"a//./b", "a/b.json"},
                          {"Series_Main/Collection_3/Stage 2", "Series_Main/Collection_3/Stage 2.json"},
                          {"alias.json", "a.json"}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        const auto file = Resources::Resolve(c.path, {".json"}, &error);
        ASSERT_TRUE(file.has_value()) << error;
        // Compares the files themselves and not their spelling, so it holds whether Resolve
        // returns the link or its target.
        EXPECT_TRUE(fs::equivalent(*file, root / c.file));
    }
}

TEST_F(ResourcesRoot, MissingFileNamesWhatWasTried) {
    std::string error;
    EXPECT_FALSE(Resources::Resolve("Data/Nope", {".json", ".txt"}, &error).has_value());
    EXPECT_NE(error.find("Data/Nope.json"), std::string::npos) << error;
    EXPECT_NE(error.find("Data/Nope.txt"), std::string::npos) << error;
    EXPECT_FALSE(Resources::Resolve("Data", {".json"}, &error).has_value());  // a folder is not a resource
}

TEST(Resources, NormalizeUsesForwardSlashesAndDropsDotParts) {
    struct Case {
        const char* in;
        const char* out;
    };
    // ".." is kept: "a/./b/../c" loses only its "." part. Collapsing it here would hide it from
    // the check that refuses such paths.
    for (const Case& c : {Case{"a\\b.json", "a/b.json"}, {"./a//b/", "a/b"}, {"a/./b/../c", "a/b/../c"},
                          {"Stage 2", "Stage 2"}, {"", ""}}) {
        EXPECT_EQ(Resources::Normalize(c.in), c.out) << c.in;
    }
}

TEST_F(ResourcesRoot, LoadTextReadsWholeFilesAndTriesJsonThenTxt) {
    // "?" stands for a failed load, which keeps it distinct from the empty text that an empty file
    // gives at the end of this test.
    EXPECT_EQ(Resources::LoadText("Data/Collection").value_or("?"), "{\"collections\":[]}");
    // No readme.json exists, so the load gets to the second extension.
    WriteFile(root / "readme.txt", "line 1\nline 2\n");
    EXPECT_EQ(Resources::LoadText("readme").value_or("?"), "line 1\nline 2\n");
    EXPECT_EQ(Resources::LoadText("Notes/hello.note").value_or("?"), "hello");
    EXPECT_EQ(Resources::LoadText("Notes/broken.note").value_or("?"), "");
}

TEST_F(ResourcesRoot, TypedLoadsAreCachedByTypeAndNormalizedPath) {
    auto first = Resources::Load<Note>("Notes/hello");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "hello");
    EXPECT_EQ(first->path, "Notes/hello");
    EXPECT_EQ(Resources::Load<Note>("Notes\\hello"), first);
    EXPECT_EQ(Resources::Load<Note>("./Notes/hello"), first);
    EXPECT_EQ(g_NoteLoads, 1);
    Resources::ClearCache();
    // `first` still owns the old object, so its address cannot be reused and a different pointer
    // proves a new load.
    EXPECT_NE(Resources::Load<Note>("Notes/hello"), first);
    EXPECT_EQ(g_NoteLoads, 2);
}

TEST_F(ResourcesRoot, PutObjectsAreFoundWithoutAFile) {
    auto generated = std::make_shared<Note>(Note{"generated", "Generated/one"});
    // Put normalizes its path as Load does: stored with a backslash, found with a slash.
    Resources::Put<Note>("Generated\\one", generated);
    EXPECT_EQ(Resources::Load<Note>("Generated/one"), generated);
    EXPECT_EQ(g_NoteLoads, 0);
}

TEST_F(ResourcesRoot, FailedLoadsReturnNullAndLogThePathAndReason) {
    struct Case {
        const char* path;
        const char* reason;
    };
    // Four ways to fail: the loader returns null with a message, the loader throws and its what()
    // becomes the reason, no file exists, and the path is refused.
    for (const Case& c : {Case{"Notes/broken", "empty note"}, {"Notes/throws", "bad note format"},
                          {"Notes/missing", "not found"}, {"../Notes/hello", "leaves the content root"}}) {
        SCOPED_TRACE(c.path);
        // Taken just before the load, so that LinesSince returns the lines of this load and none
        // from earlier cases.
        const uint64_t since = Log::NextIndex();
        std::string error;
        EXPECT_EQ(Resources::Load<Note>(c.path, &error), nullptr);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        const auto lines = Log::LinesSince(since);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Error);
        EXPECT_EQ(lines[0].text, "Resources: " + std::string(c.path) + ": " + error);

        // The quiet form gives the same reason and writes nothing.
        const uint64_t quietSince = Log::NextIndex();
        std::string quietError;
        EXPECT_EQ(Resources::LoadQuiet<Note>(c.path, &quietError), nullptr);
        EXPECT_EQ(quietError, error);
        EXPECT_TRUE(Log::LinesSince(quietSince).empty());
    }
    // A failure is not cached: the file fixed, the load works.
    WriteFile(root / "Notes" / "broken.note", "fixed");
    ASSERT_NE(Resources::Load<Note>("Notes/broken"), nullptr);
}

TEST_F(ResourcesRoot, TypeWithoutALoaderIsAnError) {
    std::string error;
    // a.json exists, so the missing loader is what fails here and not the path.
    EXPECT_EQ(Resources::Load<Unregistered>("a.json", &error), nullptr);
    EXPECT_NE(error.find("no loader"), std::string::npos);

    const uint64_t since = Log::NextIndex();
    std::string quietError;
    EXPECT_EQ(Resources::LoadQuiet<Unregistered>("a.json", &quietError), nullptr);
    EXPECT_EQ(quietError, error);
    EXPECT_TRUE(Log::LinesSince(since).empty());
}

TEST_F(ResourcesRoot, QuietLoadsShareTheCacheWithLoads) {
    auto loaded = Resources::LoadQuiet<Note>("Notes/hello");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Resources::Load<Note>("Notes/hello"), loaded);
    EXPECT_EQ(Resources::LoadQuiet<Note>("Notes\\hello"), loaded);
    EXPECT_EQ(g_NoteLoads, 1);
}

TEST_F(ResourcesRoot, UnloadDropsOnlyThatTypeAndPath) {
    auto hello = Resources::Load<Note>("Notes/hello");
    ASSERT_NE(hello, nullptr);
    auto generated = std::make_shared<Note>(Note{"generated", "Generated/one"});
    Resources::Put<Note>("Generated/one", generated);
    auto other = std::make_shared<Unregistered>();
    // Same path as the note but another type, so the two must be separate cache entries.
    Resources::Put<Unregistered>("Notes/hello", other);

    EXPECT_TRUE(Resources::Unload<Note>("Notes\\hello"));  // the normalized path
    EXPECT_FALSE(Resources::Unload<Note>("Notes/hello"));    // nothing left to drop
    EXPECT_FALSE(Resources::Unload<Note>("Notes/never_loaded"));
    EXPECT_EQ(hello->text, "hello");  // a holder keeps its object

    // Found although the type has no loader: a cached object is enough.
    EXPECT_EQ(Resources::Load<Unregistered>("Notes/hello"), other);
    EXPECT_EQ(Resources::Load<Note>("Generated/one"), generated);
    auto reloaded = Resources::Load<Note>("Notes/hello");
    ASSERT_NE(reloaded, nullptr);
    EXPECT_NE(reloaded, hello);
    // The first load and the reload. Objects that were put in do not run the loader.
    EXPECT_EQ(g_NoteLoads, 2);

    EXPECT_TRUE(Resources::Unload<Note>("Generated/one"));
    EXPECT_EQ(Resources::Load<Note>("Generated/one"), nullptr);  // no file behind it
}

TEST_F(ResourcesRoot, ConcurrentLoadsShareOneCachedObject) {
    // Sized before the threads start, and each thread writes its own element, so the vector needs
    // no lock; the joins come before the first read.
    std::vector<std::shared_ptr<Note>> results(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < results.size(); ++t)
        threads.emplace_back([&results, t] { results[t] = Resources::Load<Note>("Notes/hello"); });
    for (auto& thread : threads) thread.join();
    ASSERT_NE(results[0], nullptr);
    // The load count is left unchecked on purpose of scope: the rule tested is that all callers
    // get one object, however many threads ran the loader.
    for (const auto& result : results) EXPECT_EQ(result, results[0]);
    EXPECT_EQ(Resources::Load<Note>("Notes/hello"), results[0]);
}

TEST_F(ResourcesRoot, ChangingTheRootForgetsCachedObjects) {
    auto first = Resources::Load<Note>("Notes/hello");
    ASSERT_NE(first, nullptr);
    const fs::path other = base / "other";
    WriteFile(other / "Notes" / "hello.note", "other hello");
    Resources::SetRoot(other);
    // The same path as before; an entry kept from the old root would give "hello" here.
    auto second = Resources::Load<Note>("Notes/hello");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text, "other hello");
    EXPECT_EQ(Resources::Root(), other);
    // An empty path leaves no root. The note loaded a moment ago is not returned either, so this
    // change drops the cache as well.
    Resources::SetRoot({});
    std::string error;
    EXPECT_EQ(Resources::Load<Note>("Notes/hello", &error), nullptr);
    EXPECT_NE(error.find("no content root"), std::string::npos) << error;
}

namespace {

// An asset whose size in memory its file gives.
struct Blob {
    std::size_t bytes = 0;
    // The cache adds up these figures for its unused total. Nothing of that size is allocated, so
    // the test can pass the budget cheaply.
    std::size_t memoryBytes() const { return bytes; }
};
std::atomic<int> g_BlobLoads{0};

}  // namespace

// Of the objects nothing else holds, the cache keeps the most recently used within its budget (judged
// when it loads another); held and put objects always stay.
TEST_F(ResourcesRoot, UnusedObjectsGoLeastRecentlyUsedFirstOnceOverTheBudget) {
    Resources::RegisterLoader<Blob>({".blob"}, [](const fs::path& file, const std::string&, std::string& error) {
        ++g_BlobLoads;
        std::string text;
        if (const auto read = Resources::ReadFile(file, error)) text = *read;
        return std::make_shared<Blob>(Blob{std::stoul(text)});
    });
    g_BlobLoads = 0;
    // With an even budget B, two halves make B + 2; with an odd one, B + 1.
    const std::size_t half = Resources::kUnusedBudgetBytes / 2 + 1;  // two of them are over the budget
    for (const char* name : {"held", "b", "c", "d"}) WriteFile(root / "Blobs" / (std::string(name) + ".blob"), std::to_string(half));
    std::weak_ptr<Blob> put;
    {
        // Twice the budget, and released at the end of this block so that the cache alone holds
        // it. Were put objects counted as unused, it would be over the limit by itself.
        const auto generated = std::make_shared<Blob>(Blob{Resources::kUnusedBudgetBytes * 2});
        Resources::Put<Blob>("Blobs/generated", generated);
        put = generated;
    }

    const std::shared_ptr<Blob> held = Resources::Load<Blob>("Blobs/held");
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->bytes, half);
    // A weak pointer watches the object without holding it: the returned shared pointer dies with
    // the statement, which leaves b unused. The same goes for c.
    const std::weak_ptr<Blob> b = Resources::Load<Blob>("Blobs/b");
    const std::weak_ptr<Blob> c = Resources::Load<Blob>("Blobs/c");
    // This hit also makes b the more recently used of the two, so c is the one to go later.
    EXPECT_EQ(Resources::Load<Blob>("Blobs/b"), b.lock()) << "within the budget, an unused object stays";
    // Already over the budget, yet both remain, since trimming waits for the next real load. The
    // held and put objects are not in the sum.
    EXPECT_EQ(Resources::cacheUse().unusedBytes, 2 * half);
    EXPECT_EQ(g_BlobLoads, 3);

    // The next load finds the unused ones over the budget: the least recently used (c) goes.
    const std::shared_ptr<Blob> d = Resources::Load<Blob>("Blobs/d");
    EXPECT_TRUE(c.expired());
    EXPECT_FALSE(b.expired());
    // With c gone, b alone is left unused, at one half.
    EXPECT_LE(Resources::cacheUse().unusedBytes, Resources::kUnusedBudgetBytes);
    EXPECT_EQ(Resources::Load<Blob>("Blobs/held"), held) << "an object in use stays";
    EXPECT_FALSE(put.expired()) << "a put object stays";
    // One load each for held, b, c and d; the repeated requests were hits.
    EXPECT_EQ(g_BlobLoads, 4);

    // One that went is loaded again when asked for.
    ASSERT_NE(Resources::Load<Blob>("Blobs/c"), nullptr);
    EXPECT_EQ(g_BlobLoads, 5);
}
