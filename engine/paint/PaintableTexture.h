#pragma once
// engine/paint: mesh painting: paintable textures, painters and brushes, surface maps and paint
// coverage, the painting's finger input. Uses engine/core, engine/input and engine/render.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/paint/LinkedBehaviour.h"
#include "engine/paint/PaintBrush.h"
#include "engine/render/Bounds.h"

namespace nf {

class Mesh;
class Renderer;
class RenderTexture;
class SurfaceMap;
class Texture;

// A paint layer on its object's renderer: a CPU RGBA8 render texture that replaces one texture of one
// material slot (through the renderer's property block for that slot, so material swaps keep it).
// Activated at Start, or by the first paint, whichever comes first: the layer starts as the source
// texture (set with SetTexture, or the field `texture`, else the slot material's texture) tinted by
// `color`, or as `color` alone at width × height when there is no source.
// Painting needs the object's MeshFilter mesh with texture coordinates (see SurfaceMap).
class PaintableTexture final : public LinkedBehaviour<PaintableTexture> {
    NF_COMPONENT(PaintableTexture)
public:
    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;
    void Start() override;

    static constexpr int kMaxSize = 4096;  // width and height are clamped to 1..kMaxSize

    int slot = 0;
    std::string textureName = "_MainTex";
    Color color = Color::White();
    int width = 512;
    int height = 512;
    // At activation, make texels that no triangle reaches fully transparent.
    bool clearUnusedTexels = false;

    std::shared_ptr<Texture> texture() const { return m_Source; }
    // The source texture; when already activated the layer starts over from it.
    void SetTexture(std::shared_ptr<Texture> source);

    bool activated() const { return m_Current != nullptr; }
    // False (and logged) when the object has no renderer.
    bool Activate();
    std::shared_ptr<RenderTexture> current() const { return m_Current; }
    // Back to the starting pixels.
    void Clear();

    Renderer* renderer() const;
    std::shared_ptr<Mesh> mesh() const;
    Bounds bounds() const;  // world bounds of what it covers
    std::shared_ptr<const SurfaceMap> surfaceMap();
    // Builds up to `maxTiles` more tiles of the surface map before a brush reaches them (nothing before
    // it is activated); returns how many it built.
    std::size_t BuildSurfaceAhead(std::size_t maxTiles);

    // Paints one stamp (activating first when needed); returns how many texels it changed (a blend: the
    // texels it painted; lowering alpha: the texels it took alpha from).
    int Paint(const PaintBrush& brush);
    // Paints stamps in order (the dabs of a stroke) in one pass over the tiles they reach, every texel
    // ending as if they were painted one by one; returns the sum of what each changed.
    int PaintStroke(std::span<const PaintBrush> brushes);
    // Tells the IPaintHandler components of this object and its ancestors, nearest first.
    void NotifyPainted(bool preview);

private:
    // A brush as this texture's tiles are tested against it: its reach in the mesh's local space.
    struct Stamp {
        const PaintBrush* brush;
        Vector3 lo, hi;  // box
        Vector3 localCentre;
        float localReach;  // ball around the centre, under a similarity transform
    };
    void FillStart();

    AssetPath m_SourcePath;
    std::shared_ptr<Texture> m_Source;
    std::shared_ptr<RenderTexture> m_Current;
    std::shared_ptr<const SurfaceMap> m_Map;
    uint64_t m_MapMeshId = 0;
    uint64_t m_MapMeshVersion = 0;
    // Storage kept from one paint to the next.
    std::vector<Stamp> m_Stamps;
    std::vector<uint64_t> m_Visits;  // tile << 32 | stamp
    // Per tile of m_Map: every texel's alpha is 0, as this layer last painted it (version
    // m_SpentVersion), so lowering alpha there changes nothing and needs no look at its texels.
    std::vector<uint8_t> m_SpentTiles;
    const SurfaceMap* m_SpentMap = nullptr;
    uint64_t m_SpentVersion = 0;
    std::vector<Ref<Component>> m_Handlers;
};

}  // namespace nf
