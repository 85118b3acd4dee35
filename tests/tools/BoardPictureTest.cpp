#include <gtest/gtest.h>

#include "ContentJson.h"

#include <cstdint>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace nf::content {
namespace {

struct PixelSize {
    int width = 0, height = 0;
};

// Width and height from a PNG's header chunk.
PixelSize PngSize(const std::string& resource) {
    std::ifstream in(std::string(NF_CONTENT_DIR) + "/" + resource, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    const auto big = [&](int at) {
        return static_cast<int>(static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
                                static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3]);
    };
    return {big(16), big(20)};
}

// Texels per world unit along x and z over the mesh's first and third corners (a flat quad).
struct Density {
    double x, z;
};

Density TexelDensity(const nlohmann::json& mesh, PixelSize texture, int a, int b) {
    const auto& p = mesh["vertices"];
    const auto& uv = mesh["uv"];
    const double dx = p[b * 3].get<double>() - p[a * 3].get<double>();
    const double dz = p[b * 3 + 2].get<double>() - p[a * 3 + 2].get<double>();
    const double du = uv[b * 2].get<double>() - uv[a * 2].get<double>();
    const double dv = uv[b * 2 + 1].get<double>() - uv[a * 2 + 1].get<double>();
    return {du * texture.width / dx, dv * texture.height / dz};
}

// The board shows each saw's picture unstretched, inside the picture (no tiling, so paint laid by
// texture coordinate lands where it was painted).
TEST(BoardPictureTest, TheBoardKeepsEverySawPicturesProportions) {
    const nlohmann::json board = ReadContentJson("Meshes/Stage/Board");
    for (const char* saw : {"Wood", "Metal", "Gold"}) {
        SCOPED_TRACE(saw);
        const nlohmann::json material = ReadContentJson(std::string("Materials/Saw/") + saw + "Raw");
        const PixelSize texture = PngSize(material["mainTexture"].get<std::string>());
        ASSERT_GT(texture.width, 0);
        const Density d = TexelDensity(board, texture, 0, 2);
        EXPECT_NEAR(d.x / d.z, 1.0, 0.01);
    }
    for (const auto& value : board["uv"]) {
        EXPECT_GE(value.get<double>(), 0.0);
        EXPECT_LE(value.get<double>(), 1.0);
    }
}

// The lifted shape's top shows the piece of the board picture it was cut from.
TEST(BoardPictureTest, TheCutShapeTopMatchesTheBoardUnderIt) {
    const nlohmann::json board = ReadContentJson("Meshes/Stage/Board");
    const auto& bp = board["vertices"];
    const auto& buv = board["uv"];
    const auto boardUv = [&](double x, double z, int axis) {
        const double x0 = bp[0].get<double>(), z0 = bp[2].get<double>(), x1 = bp[6].get<double>(), z1 = bp[8].get<double>();
        const double t = axis == 0 ? (x - x0) / (x1 - x0) : (z - z0) / (z1 - z0);
        return buv[axis].get<double>() + t * (buv[4 + axis].get<double>() - buv[axis].get<double>());
    };
    const nlohmann::json stage = ReadContentJson("Series_Main/Collection_1/Stage 1");
    nlohmann::json cut;
    for (const auto& child : stage["children"])
        if (child["name"] == "CutObject") cut = child;
    ASSERT_FALSE(cut.is_null());
    const nlohmann::json position = cut["transform"].value("position", nlohmann::json::array({0, 0, 0}));
    std::string meshPath;
    for (const auto& component : cut["components"])
        if (component["type"] == "MeshFilter") meshPath = component["fields"]["mesh"].get<std::string>();
    const nlohmann::json mesh = ReadContentJson(meshPath);
    const auto& p = mesh["vertices"];
    const auto& uv = mesh["uv"];
    // The top cap comes first: its vertices lie at the highest y.
    const double top = p[1].get<double>();
    for (std::size_t i = 0; i * 3 < p.size() && p[i * 3 + 1].get<double>() == top; ++i) {
        const double x = p[i * 3].get<double>() + position[0].get<double>();
        const double z = p[i * 3 + 2].get<double>() + position[2].get<double>();
        EXPECT_NEAR(uv[i * 2].get<double>(), boardUv(x, z, 0), 0.002);
        EXPECT_NEAR(uv[i * 2 + 1].get<double>(), boardUv(x, z, 1), 0.002);
    }
}

}  // namespace
}  // namespace nf::content
