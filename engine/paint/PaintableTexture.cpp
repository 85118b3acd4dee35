#include "engine/paint/PaintableTexture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/paint/IPaintHandler.h"
#include "engine/paint/SurfaceMap.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"

namespace nf {

NF_REGISTER_COMPONENT(PaintableTexture)

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// Takes `a` (strength × colour alpha) off the texel's alpha.
void LowerAlpha(Color32& dst, float a) {
    const int lowered = dst.a - static_cast<int>(a * 255.0f + 0.5f);
    dst.a = static_cast<uint8_t>(lowered < 0 ? 0 : lowered);
}

// Paints the colour over the texel by `a` (strength × colour alpha).
void AlphaBlend(Color32& dst, const Color& color, float a) {
    dst.r = ToByte(dst.r + (color.r * 255.0f - dst.r) * a);
    dst.g = ToByte(dst.g + (color.g * 255.0f - dst.g) * a);
    dst.b = ToByte(dst.b + (color.b * 255.0f - dst.b) * a);
    dst.a = ToByte(dst.a + (255.0f - dst.a) * a);
}

// Whether every point of the tile's box, under the linear map plus `shift`, is within the squared
// distance `reach2` of the origin (the farthest point of a box is one of its corners).
bool WithinBall(const SurfaceMap::Tile& tile, const glm::mat3& linear, const Vector3& shift, float reach2) {
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 local((corner & 1) ? tile.max.x : tile.min.x, (corner & 2) ? tile.max.y : tile.min.y,
                            (corner & 4) ? tile.max.z : tile.min.z);
        const Vector3 d = linear * local + shift;
        if (glm::dot(d, d) > reach2) return false;
    }
    return true;
}

bool Overlaps(const Vector3& aMin, const Vector3& aMax, const Vector3& bMin, const Vector3& bMax) {
    return aMin.x <= bMax.x && aMax.x >= bMin.x && aMin.y <= bMax.y && aMax.y >= bMin.y && aMin.z <= bMax.z &&
           aMax.z >= bMin.z;
}
}  // namespace

void PaintableTexture::Fields(FieldVisitor& v) {
    v.Field("slot", slot);
    v.Field("textureName", textureName);
    v.Field("texture", m_SourcePath, "Texture2D");
    v.Field("color", color);
    v.Field("width", width);
    v.Field("height", height);
    v.Field("clearUnusedTexels", clearUnusedTexels);
}

void PaintableTexture::OnLoaded() {
    if (!m_SourcePath.empty()) m_Source = Resources::Load<Texture2D>(m_SourcePath.path);
}

void PaintableTexture::Start() {
    if (!activated()) Activate();
}

void PaintableTexture::SetTexture(std::shared_ptr<Texture> source) {
    m_Source = std::move(source);
    if (activated()) FillStart();
}

Renderer* PaintableTexture::renderer() const { return GetComponent<Renderer>(); }

std::shared_ptr<Mesh> PaintableTexture::mesh() const {
    MeshFilter* f = GetComponent<MeshFilter>();
    return f ? f->sharedMesh() : nullptr;
}

Bounds PaintableTexture::bounds() const {
    Renderer* r = renderer();
    return r ? r->bounds() : Bounds(transform().position(), Vector3(0));
}

bool PaintableTexture::Activate() {
    Renderer* r = renderer();
    if (!r) {
        Log::Error("PaintableTexture on \"{}\": no renderer to paint", gameObject().name);
        return false;
    }
    m_Current = std::make_shared<RenderTexture>(1, 1);
    m_Current->name = gameObject().name + " paint";
    FillStart();
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block, slot);
    block.SetTexture(textureName, m_Current);
    r->SetPropertyBlock(block, slot);
    return true;
}

void PaintableTexture::FillStart() {
    std::shared_ptr<Texture> source = m_Source;
    if (!source)
        if (auto m = renderer() ? renderer()->MaterialForSlot(slot) : nullptr) source = m->GetTexture(textureName);
    if (source && source->width() > 0 && source->height() > 0) {
        m_Current->CopyFrom(*source);
        if (color != Color::White())
            for (Color32& p : m_Current->pixelData())
                p = {ToByte(p.r * color.r), ToByte(p.g * color.g), ToByte(p.b * color.b), ToByte(p.a * color.a)};
    } else {
        auto blank = Texture2D(std::clamp(width, 1, kMaxSize), std::clamp(height, 1, kMaxSize), color);
        m_Current->CopyFrom(blank);
    }
    if (clearUnusedTexels) {
        std::vector<uint8_t> used(m_Current->pixels().size(), 0);
        if (auto map = surfaceMap())
            for (std::size_t t = 0; t < map->tiles().size(); ++t) {
                const SurfaceMap::Tile& tile = map->Built(t);
                for (uint32_t i = tile.first; i < tile.first + tile.count; ++i)
                    used[static_cast<std::size_t>(map->TexelY(tile, i)) * m_Current->width() + map->TexelX(tile, i)] = 1;
            }
        auto& px = m_Current->pixelData();
        for (std::size_t i = 0; i < px.size(); ++i)
            if (!used[i]) px[i].a = 0;
    }
    m_Current->MarkChanged();
}

void PaintableTexture::Clear() {
    if (activated()) FillStart();
}

std::shared_ptr<const SurfaceMap> PaintableTexture::surfaceMap() {
    auto m = mesh();
    if (!m || !m_Current) return nullptr;
    if (!m_Map || m_Map->width() != m_Current->width() || m_Map->height() != m_Current->height() ||
        m_MapMeshId != m->id() || m_MapMeshVersion != m->version()) {
        m_Map = SurfaceMap::For(*m, m_Current->width(), m_Current->height());
        m_MapMeshId = m->id();
        m_MapMeshVersion = m->version();
    }
    return m_Map;
}

std::size_t PaintableTexture::BuildSurfaceAhead(std::size_t maxTiles) {
    if (!activated()) return 0;
    const std::shared_ptr<const SurfaceMap> map = surfaceMap();
    return map ? map->BuildAhead(maxTiles) : 0;
}

int PaintableTexture::Paint(const PaintBrush& brush) { return PaintStroke({&brush, 1}); }

int PaintableTexture::PaintStroke(std::span<const PaintBrush> brushes) {
    if (brushes.empty()) return 0;
    if (!activated() && !Activate()) return 0;
    const SurfaceMap* map = surfaceMap().get();  // held by m_Map
    if (!map) return 0;

    const Matrix4& toWorld = transform().localToWorldMatrix();
    const glm::mat3 linear(toWorld);
    const Vector3 offset(toWorld[3]);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    const Matrix4 toLocal = glm::inverse(toWorld);
    // Under a rotation and uniform scale, local distances are world distances over the scale, so a tile
    // can be tested against the ball around the brush's reach.
    const float scale = glm::length(linear[0]);
    const bool similar = scale > 0 && std::abs(glm::length(linear[1]) - scale) < 1e-4f * scale &&
                         std::abs(glm::length(linear[2]) - scale) < 1e-4f * scale &&
                         std::abs(glm::dot(linear[0], linear[1])) < 1e-4f * scale * scale &&
                         std::abs(glm::dot(linear[1], linear[2])) < 1e-4f * scale * scale &&
                         std::abs(glm::dot(linear[0], linear[2])) < 1e-4f * scale * scale;

    // Whether a stamp can reach a tile's bounds.
    auto reaches = [similar](const SurfaceMap::Tile& tile, const Stamp& s) {
        if (!Overlaps(tile.min, tile.max, s.lo, s.hi)) return false;
        const Vector3 nearest = glm::clamp(s.localCentre, tile.min, tile.max);
        return !similar || glm::dot(nearest - s.localCentre, nearest - s.localCentre) <= s.localReach * s.localReach;
    };
    // The spent tiles are known while nothing but this layer's own painting changed the pixels.
    if (m_SpentMap != map || m_SpentVersion != m_Current->version() || m_SpentTiles.size() != map->tiles().size()) {
        m_SpentTiles.assign(map->tiles().size(), 0);
        m_SpentMap = map;
    }
    // A stroke that only takes alpha away leaves spent tiles spent: its erasers need not visit them.
    const bool onlyErasers = std::all_of(brushes.begin(), brushes.end(), [](const PaintBrush& b) {
        return b.blend == PaintBlend::LowerAlpha && b.shape != PaintBrush::Shape::Decal && b.color.a >= 0;
    });
    // Every (tile, stamp) pair that may meet, tile by tile and in stroke order within a tile: each texel
    // lies in one tile, so it sees the stamps in the order they were given.
    m_Stamps.clear();
    m_Visits.clear();
    for (const PaintBrush& brush : brushes) {
        const Vector3 c = brush.position, n = brush.normal;
        const float r = std::max(brush.radius, 0.0f), depth = std::max(brush.depth, 0.0f);
        const bool decal = brush.shape == PaintBrush::Shape::Decal;
        // The brush's reach, as a box in the mesh's local space.
        Vector3 reach(r);
        if (decal)
            for (int i = 0; i < 3; ++i) reach[i] = r * std::sqrt(std::max(0.0f, 1 - n[i] * n[i])) + depth * std::abs(n[i]);
        const Bounds local = Bounds(c, reach * 2.0f).Transformed(toLocal);
        const Stamp stamp{&brush, local.min(), local.max(), Vector3(toLocal * Vector4(c, 1)),
                          (decal ? std::sqrt(r * r + depth * depth) : r) / (scale > 0 ? scale : 1)};
        const uint64_t index = m_Stamps.size();
        m_Stamps.push_back(stamp);
        map->grid().ForEachNear(stamp.lo, stamp.hi, [&](uint32_t tile) {
            // Unbuilt tiles have wider bounds; tested again once built.
            if (!(onlyErasers && m_SpentTiles[tile]) && reaches(map->tiles()[tile], stamp))
                m_Visits.push_back(static_cast<uint64_t>(tile) << 32 | index);
        });
    }
    std::sort(m_Visits.begin(), m_Visits.end());

    auto& px = m_Current->pixelData();
    const int w = m_Current->width();
    constexpr int kTileTexels = SurfaceMap::kTileSize * SurfaceMap::kTileSize;
    float spread2[kTileTexels];  // squared distance the brush measures; above r2 when out of reach
    // Lowering alpha by a and then by b, clamped at 0 each time, is lowering it by a + b once: a run of
    // such stamps on one tile sums its amounts here and applies them together. A stamp lowers a texel
    // (and counts it as changed) while its alpha at the run's start is above what the run took so far.
    int lowering[kTileTexels];
    int amounts[kTileTexels];  // of one stamp
    int startAlpha[kTileTexels];
    uint64_t loweringTile = std::numeric_limits<uint64_t>::max();  // the tile of the pending run, if any
    bool loweringClears = false;  // a stamp of the run clears every texel of the tile
    bool loweringSpent = false;   // no texel of the tile had alpha left at the run's start
    Color32* loweringPixels = nullptr;
    const uint8_t* loweringOffsets = nullptr;
    std::size_t loweringCount = 0;
    auto texelOf = [w](Color32* tilePixels, const uint8_t* offsets, std::size_t k) -> Color32& {
        return tilePixels[static_cast<std::size_t>(offsets[k] / SurfaceMap::kTileSize) * w + offsets[k] % SurfaceMap::kTileSize];
    };
    auto startLowering = [&](uint64_t tile, Color32* tilePixels, const uint8_t* offsets, std::size_t count) {
        loweringTile = tile;
        loweringPixels = tilePixels;
        loweringOffsets = offsets;
        loweringCount = count;
        loweringClears = false;
        loweringSpent = m_SpentTiles[tile] != 0;
        if (loweringSpent) return;
        std::fill_n(lowering, count, 0);
        int any = 0;
        for (std::size_t k = 0; k < count; ++k) any |= startAlpha[k] = texelOf(tilePixels, offsets, k).a;
        loweringSpent = any == 0;
        m_SpentTiles[tile] = loweringSpent;
    };
    auto applyLowering = [&] {
        if (loweringTile == std::numeric_limits<uint64_t>::max()) return;
        if (loweringSpent) {
        } else if (loweringClears) {
            for (std::size_t k = 0; k < loweringCount; ++k)
                if (startAlpha[k]) texelOf(loweringPixels, loweringOffsets, k).a = 0;
            m_SpentTiles[loweringTile] = 1;
        } else {
            int left = 0;
            for (std::size_t k = 0; k < loweringCount; ++k) {
                const int lowered = startAlpha[k] - lowering[k];
                left |= lowered > 0 ? lowered : 0;
                if (lowering[k] && startAlpha[k])
                    texelOf(loweringPixels, loweringOffsets, k).a = static_cast<uint8_t>(lowered < 0 ? 0 : lowered);
            }
            m_SpentTiles[loweringTile] = left == 0;
        }
        loweringTile = std::numeric_limits<uint64_t>::max();
    };
    int changed = 0;
    for (const uint64_t visit : m_Visits) {
        // A pending run is applied before another tile is built (which moves the map's texel arrays).
        if (visit >> 32 != loweringTile) applyLowering();
        const SurfaceMap::Tile& tile = map->Built(visit >> 32);
        const Stamp& stamp = m_Stamps[visit & 0xffffffffu];
        if (!reaches(tile, stamp)) continue;
        const PaintBrush& brush = *stamp.brush;
        const Vector3 c = brush.position, n = brush.normal;
        const float r = std::max(brush.radius, 0.0f), r2 = r * r, depth = std::max(brush.depth, 0.0f);
        const bool decal = brush.shape == PaintBrush::Shape::Decal;
        // Strength falls linearly from `opacity` at hardness × radius to 0 at the radius:
        // min(opacity, (1 − distance / radius) × fade).
        const float hardness = std::clamp(brush.hardness, 0.0f, 1.0f);
        const float inverseRadius = r > 0 ? 1 / r : 0;
        const float fade = hardness < 1 ? brush.opacity / (1 - hardness) : std::numeric_limits<float>::max();
        // A texel's offset from the brush centre in world space is base + Σ axis[i] × quantized[i];
        // computed for the whole tile first, in a loop the compiler can vectorise.
        const Vector3 base = linear * tile.min + offset - c;
        const Vector3 ax = linear[0] * tile.step.x, ay = linear[1] * tile.step.y, az = linear[2] * tile.step.z;
        const uint32_t first = tile.first;
        const std::size_t count = tile.count;
        // Everything the texel loops read is held in locals: their byte stores could alias any member.
        Color32* const tilePixels = px.data() + static_cast<std::size_t>(tile.y0) * w + tile.x0;
        const uint8_t* const offsets = map->offsets() + first;
        const float opacity = brush.opacity, alpha = brush.color.a;
        const bool lowers = brush.blend == PaintBlend::LowerAlpha && !decal && alpha >= 0;
        if (lowers) {
            if (loweringTile != visit >> 32) startLowering(visit >> 32, tilePixels, offsets, count);
            // Nothing left to lower on the tile: the stamp changes nothing there.
            if (loweringSpent || loweringClears) continue;
            // A tile wholly within the brush's core, where strength is `opacity` (less a margin for the
            // rounding of texel positions), takes the same amount at every texel: none is measured.
            const float core = r * hardness - (1e-3f * r + 1e-5f * (1 + std::max({std::abs(c.x), std::abs(c.y), std::abs(c.z)})));
            if (core > 0 && WithinBall(tile, linear, offset - c, core * core)) {
                const float lowered = opacity * alpha;
                const int amount = opacity > 0 ? static_cast<int>((lowered < 2.0f ? lowered : 2.0f) * 255.0f + 0.5f) : 0;
                if (amount <= 0) continue;
                int reached = 0;
                for (std::size_t k = 0; k < count; ++k) {
                    reached += startAlpha[k] > lowering[k];
                    lowering[k] += amount;
                }
                loweringClears = amount >= 255;
                changed += reached;
                if (reached) m_Current->MarkChanged(TexelRect{tile.x0, tile.y0, SurfaceMap::kTileSize, SurfaceMap::kTileSize});
                continue;
            }
        }
        const uint16_t *tx = map->quantized(0) + first, *ty = map->quantized(1) + first, *tz = map->quantized(2) + first;
        auto measure = [&, nx = n.x, ny = n.y, nz = n.z, depth2 = depth * depth, outside = r2 + 1](auto isDecal) {
            for (std::size_t k = 0; k < count; ++k) {
                const float fx = tx[k], fy = ty[k], fz = tz[k];
                const float dx = base.x + ax.x * fx + ay.x * fy + az.x * fz;
                const float dy = base.y + ax.y * fx + ay.y * fy + az.y * fz;
                const float dz = base.z + ax.z * fx + ay.z * fy + az.z * fz;
                const float d2 = dx * dx + dy * dy + dz * dz;
                if constexpr (isDecal) {
                    // Across the plane of the normal, and only within the depth.
                    const float along = dx * nx + dy * ny + dz * nz;
                    const float across = std::max(d2 - along * along, 0.0f);
                    spread2[k] = along * along <= depth2 ? across : outside;
                } else {
                    spread2[k] = d2;
                }
            }
        };
        if (decal)
            measure(std::true_type{});
        else
            measure(std::false_type{});
        if (lowers) {
            // Branch-free, so they vectorise; a is capped at 2, as any amount of 255 or more clears a texel.
            for (std::size_t k = 0; k < count; ++k) {
                const float falloff = (1 - std::sqrt(spread2[k]) * inverseRadius) * fade;
                const float strength = falloff < opacity ? falloff : opacity;
                const float lowered = strength * alpha;
                const float capped = lowered < 2.0f ? lowered : 2.0f;
                const bool paints = (spread2[k] <= r2) & (strength > 0);
                const float a = paints ? capped : 0.0f;
                amounts[k] = static_cast<int>(a * 255.0f + 0.5f);
            }
            int reached = 0;
            for (std::size_t k = 0; k < count; ++k) {
                reached += (amounts[k] > 0) & (startAlpha[k] > lowering[k]);
                lowering[k] += amounts[k];
            }
            changed += reached;
            if (reached) m_Current->MarkChanged(TexelRect{tile.x0, tile.y0, SurfaceMap::kTileSize, SurfaceMap::kTileSize});
            continue;
        }
        applyLowering();
        auto paint = [&](auto blendTexel) {
            for (std::size_t k = 0; k < count; ++k) {
                if (spread2[k] > r2) continue;
                if (decal && glm::dot(normalMatrix * map->LocalNormal(first + static_cast<uint32_t>(k)), n) <= 0) continue;
                const float strength = std::min(opacity, (1 - std::sqrt(spread2[k]) * inverseRadius) * fade);
                if (strength <= 0) continue;
                blendTexel(texelOf(tilePixels, offsets, k), strength);
                ++changed;
            }
        };
        const int changedBefore = changed;
        if (brush.blend == PaintBlend::LowerAlpha)
            paint([alpha](Color32& dst, float strength) { LowerAlpha(dst, strength * alpha); });
        else
            paint([color = brush.color](Color32& dst, float strength) { AlphaBlend(dst, color, strength * color.a); });
        if (changed != changedBefore) {
            m_Current->MarkChanged(TexelRect{tile.x0, tile.y0, SurfaceMap::kTileSize, SurfaceMap::kTileSize});
            if (brush.blend != PaintBlend::LowerAlpha) m_SpentTiles[visit >> 32] = 0;
        }
    }
    applyLowering();
    m_SpentVersion = m_Current->version();
    return changed;
}

void PaintableTexture::NotifyPainted(bool preview) {
    // Handlers may add or remove components: they are gathered first, into storage kept for the next call.
    std::vector<Ref<Component>> handlers = std::move(m_Handlers);
    handlers.clear();
    for (Transform* t = &transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components())
            if (ComponentCast<IPaintHandler>::From(c.get())) handlers.emplace_back(c.get());
    for (auto& ref : handlers)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) ComponentCast<IPaintHandler>::From(c)->HandlePaint(*this, preview);
    handlers.clear();
    m_Handlers = std::move(handlers);
}

}  // namespace nf
