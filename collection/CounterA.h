#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/paint/IPaintHandler.h"
#include "engine/paint/LinkedBehaviour.h"

namespace nf {

class Mesh;
class PaintableTexture;
class RenderTexture;

// CounterA: the paint coverage counter of one part.
//
// The paint coverage of one raw part of a collection model: its mesh's surface area (at creation) and
// the share of its paint texture's texels that painting has cleared (alpha below 128), measured on a
// copy reduced 2^downsampleSteps times in each dimension after real (non-preview) strokes, at most once
// per 0.3 s of engine time. Enabled counters are listed in Instances().
//
// Template fields: "paintableTexture" (optional: else the texture of the first paint notification),
// "downsampleSteps".
class CounterA final : public LinkedBehaviour<CounterA>, public IPaintHandler {
    NF_COMPONENT(CounterA)
public:
    static constexpr float kThrottleSeconds = 0.3f;
    static constexpr uint8_t kClearedAlphaBelow = 128;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void HandlePaint(PaintableTexture& newPaintableTexture, bool preview) override;

    // Half the summed cross-product lengths of the mesh's triangles, in its own units (scale not applied).
    static float CalculateSurfaceArea(const Mesh& mesh);
    // Measures the bound texture now (nothing when it is unset or not activated).
    void Calculate();
    // The share of the render texture's texels with alpha below 128.
    static float Calculate(const RenderTexture& renderTexture);

    Ref<PaintableTexture> paintableTexture;
    int downsampleSteps = 3;

    float time() const { return m_Time; }
    float clearedRatio() const { return m_ClearedRatio; }
    float area() const { return m_Area; }

private:
    float m_Time = 0;
    float m_ClearedRatio = 0;
    float m_Area = 0;
};

}  // namespace nf
