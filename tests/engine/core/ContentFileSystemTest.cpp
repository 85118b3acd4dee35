// Resources reads the content only through the installed content file system.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/DesktopContentFileSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"

namespace nf {
namespace {

// Content held in memory, as a package's assets are to the game: no folder on disk behind it.
class PackedContent final : public ContentFileSystem {
public:
    // Keys are paths relative to the root, with forward slashes and the extension.
    std::map<std::string, std::string> files;
    // Mutable because Read is const. A path is noted before the lookup, so failed reads are listed
    // too.
    mutable std::vector<std::string> reads;

    std::filesystem::path Root(const std::filesystem::path& given) const override { return given; }
    // "Data" is reported as a folder, which lets a test tell "not a file" from "not there".
    // Another root than "pack" finds nothing.
    Entry Find(const std::filesystem::path& root, const std::string& relative) const override {
        if (root != "pack") return Entry::Missing;
        if (relative == "Data") return Entry::NotAFile;
        return files.count(relative) ? Entry::File : Entry::Missing;
    }
    std::optional<std::string> Read(const std::filesystem::path& file, std::string& error) const override {
        reads.push_back(file.generic_string());
        // Takes the root off again to get the map's key: "pack/Data/Table.json" becomes
        // "Data/Table.json".
        const auto found = files.find(file.lexically_relative("pack").generic_string());
        if (found == files.end()) {
            error = "cannot open " + file.generic_string();
            return std::nullopt;
        }
        return found->second;
    }
};

class ContentFileSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        m_Packed = std::make_shared<PackedContent>();
        // The empty file is there to show that empty content counts as a successful read.
        m_Packed->files = {{"Data/Table.json", R"({"rows":3})"}, {"Notes.txt", "hello"}, {"Data/Empty.json", ""}};
        Resources::SetRoot("pack");
        Resources::SetFileSystem(m_Packed);
    }
    void TearDown() override {
        // The file system and the root are process-wide, so the desktop one is put back for later
        // tests.
        Resources::SetFileSystem(std::make_shared<DesktopContentFileSystem>());
        Resources::SetRoot({});
        ResetProcessState();
    }
    std::shared_ptr<PackedContent> m_Packed;
};

TEST_F(ContentFileSystemTest, ResolvesAndReadsThroughTheInstalledFileSystem) {
    // The names carry no extension: the same kind of call finds a .json file here and a .txt file
    // on the next line.
    EXPECT_EQ(Resources::LoadText("Data/Table"), R"({"rows":3})");
    EXPECT_EQ(Resources::LoadText("Notes"), "hello");
    EXPECT_EQ(Resources::LoadText("Data/Empty"), "");
    // One read for each load, in order. Trying out extensions must go through Find and not through
    // Read.
    EXPECT_EQ(m_Packed->reads, (std::vector<std::string>{"pack/Data/Table.json", "pack/Notes.txt", "pack/Data/Empty.json"}));

    std::string error;
    EXPECT_FALSE(Resources::Resolve("Data", {}, &error));
    EXPECT_NE(error.find("Data is not a file"), std::string::npos) << error;
    EXPECT_FALSE(Resources::LoadText("Data/Missing", &error));
    EXPECT_NE(error.find("Data/Missing.json"), std::string::npos) << error;
    // The pack does hold a Notes.txt, but a path that climbs above the root is refused.
    EXPECT_FALSE(Resources::Resolve("../Notes.txt", {}, &error));
    EXPECT_NE(error.find("leaves the content root"), std::string::npos) << error;
}

TEST_F(ContentFileSystemTest, LoadersReadTheirFilesThroughItAndANewOneDropsTheCache) {
    struct Table {
        std::string text;
    };
    // Reads through Resources, so the loader gets its bytes from whichever file system is
    // installed. On failure it returns null and leaves the reason in e.
    Resources::RegisterLoader<Table>({".json"}, [](const std::filesystem::path& file, const std::string&, std::string& e) {
        auto text = Resources::ReadFile(file, e);
        return text ? std::make_shared<Table>(Table{*text}) : nullptr;
    });
    const auto table = Resources::Load<Table>("Data/Table");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->text, R"({"rows":3})");
    // Another file system drops what the first one loaded.
    auto other = std::make_shared<PackedContent>(*m_Packed);
    // The map was copied with the object, so the first pack still says 3. The name and the root
    // stay the same, so a 4 can come just from loading the file again.
    other->files["Data/Table.json"] = R"({"rows":4})";
    Resources::SetFileSystem(other);
    // The first table is still held here, and even so the cache must not hand it out again.
    const auto reloaded = Resources::Load<Table>("Data/Table");
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->text, R"({"rows":4})");
}

}  // namespace
}  // namespace nf
