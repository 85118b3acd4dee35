#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/paint/PaintableTexture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"

namespace nf {

// A world with helpers to make paintable objects.
class PaintFixture : public ::testing::Test {
protected:
    // An object showing `mesh` with a paint layer of width × height starting as `start`.
    PaintableTexture* Paintable(const std::string& name, std::shared_ptr<Mesh> mesh, int width, int height,
                                Color start = Color::White(), Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Lit"));
        PaintableTexture* p = go->AddComponent<PaintableTexture>();
        p->width = width;
        p->height = height;
        p->color = start;
        EXPECT_TRUE(p->Activate());
        return p;
    }
    static Color32 Texel(const PaintableTexture& p, int x, int y) { return p.current()->Texel(x, y); }
    World world;
};

}  // namespace nf
