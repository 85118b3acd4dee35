// The SDL_RWops content file system (the one an Android package needs) reads the shipped content as
// the desktop one does.
#include <gtest/gtest.h>

#include "engine/backend/sdl_gl/SdlContentFileSystem.h"
#include "engine/core/DesktopContentFileSystem.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"

namespace nf {
namespace {

// Uses the desktop reader as the reference, so the test needs no expected contents of its own. A
// text table, an image and a font are compared byte for byte, which would show any newline
// translation or cut at a zero byte.
TEST(SdlContentFileSystem, ReadsTheContentAsTheDesktopDoes) {
    const SdlContentFileSystem sdl;
    const DesktopContentFileSystem desktop;
    // Each file system turns the content directory into its own root, so the two roots are not
    // interchangeable and each is used with its own reader.
    const std::filesystem::path root = sdl.Root(NF_CONTENT_DIR);
    for (const char* file : {"Data/Collection.json", "Textures/AppIcon.png", "Fonts/DejaVuSans-Bold.ttf"}) {
        EXPECT_EQ(sdl.Find(root, file), ContentFileSystem::Entry::File) << file;
        std::string sdlError, desktopError;
        const auto viaSdl = sdl.Read(root / file, sdlError);
        const auto viaDesktop = desktop.Read(desktop.Root(NF_CONTENT_DIR) / file, desktopError);
        ASSERT_TRUE(viaSdl) << sdlError;
        ASSERT_TRUE(viaDesktop) << desktopError;
        // Without this, two empty results would pass as equal.
        EXPECT_GT(viaSdl->size(), 0u);
        EXPECT_TRUE(*viaSdl == *viaDesktop) << file;
    }
    EXPECT_EQ(sdl.Find(root, "Data/NoSuchTable.json"), ContentFileSystem::Entry::Missing);
    std::string error;
    EXPECT_FALSE(sdl.Read(root / "Data/NoSuchTable.json", error));
    EXPECT_NE(error.find("Data/NoSuchTable.json"), std::string::npos) << error;
}

// The file system and the root are process-wide, so the test puts both back before its first
// ASSERT; a failure then cannot leave later tests reading through SDL. The loaded text and the
// error are locals and outlive the reset.
TEST(SdlContentFileSystem, ResourcesLoadThroughIt) {
    ResetProcessState();
    Resources::SetFileSystem(std::make_shared<SdlContentFileSystem>());
    Resources::SetRoot(NF_CONTENT_DIR);
    std::string error;
    const auto text = Resources::LoadText("Data/Collection", &error);
    Resources::SetFileSystem(std::make_shared<DesktopContentFileSystem>());
    Resources::SetRoot({});
    ResetProcessState();
    ASSERT_TRUE(text) << error;
    EXPECT_EQ(text->front(), '[');
}

}  // namespace
}  // namespace nf
