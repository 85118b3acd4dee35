// The surface program in both dialects through the reference GLSL compiler, when it is installed
// (Debian glslang-tools); the desktop dialect also compiles on the GPU in the desktop_gl cases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/backend/sdl_gl/GlSurfaceProgram.h"

namespace nf {
namespace {

namespace fs = std::filesystem;

TEST(ShaderDialects, BothDialectsPassTheReferenceCompiler) {
    // The shell's "command -v" exits with a non-zero status when the tool is not on the path, and
    // the test is then skipped, not failed.
    if (std::system("command -v glslangValidator >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "glslangValidator is not installed (Debian glslang-tools)";
    // The process id keeps test runs going on at the same time out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("nf-shaders-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    struct Case {
        const char* name;
        GlSurfaceProgram::Dialect dialect;
        const char* firstLine;
    };
    for (const Case& c : {Case{"gl33", GlSurfaceProgram::Dialect::Gl33Core, "#version 330 core"},
                          Case{"gles30", GlSurfaceProgram::Dialect::Gles30, "#version 300 es"}}) {
        for (const auto& [stage, source] : {std::pair{"vert", GlSurfaceProgram::VertexSource(c.dialect)},
                                            std::pair{"frag", GlSurfaceProgram::FragmentSource(c.dialect)}}) {
            // Searching backwards from position 0 can match just at the very start, so this checks
            // that the source begins with its version line.
            EXPECT_EQ(source.rfind(c.firstLine, 0), 0u) << c.name << " " << stage;
            // The extension matters: glslangValidator takes the shader stage from ".vert" or
            // ".frag".
            const fs::path file = dir / (std::string("surface-") + c.name + "." + stage);
            // The temporary stream closes at the end of this statement, so the source is on disk
            // before the compiler opens it.
            std::ofstream(file) << source;
            const fs::path log = dir / "log.txt";
            // Both output streams go to the log, which is overwritten for each of the four shaders
            // and shown if the compiler fails.
            const std::string command = "glslangValidator '" + file.string() + "' >'" + log.string() + "' 2>&1";
            const int status = std::system(command.c_str());
            std::ifstream in(log);
            const std::string output((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(status, 0) << file << ":\n" << output;
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace nf
