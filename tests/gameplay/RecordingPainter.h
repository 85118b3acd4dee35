#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/paint/IHitHandler.h"

namespace nf::test {

// A painter that remembers every hit it receives, the size of each stroke, and (when `order` is set)
// itself in a log shared with other painters, once per hit.
class RecordingPainter final : public Component, public IHitHandler {
    NF_COMPONENT(RecordingPainter)
public:
    struct Hit {
        Vector3 position;
        Vector3 normal;
        bool preview;
        float pressure;
    };
    void HandleHit(const Vector3& position, const Vector3& normal, bool preview, float pressure) override {
        hits.push_back({position, normal, preview, pressure});
        if (order) order->push_back(this);
    }
    void HandleStroke(std::span<const SurfaceHit> stroke, bool preview, float pressure) override {
        strokes.push_back(stroke.size());
        IHitHandler::HandleStroke(stroke, preview, pressure);
    }
    std::vector<Hit> hits;
    std::vector<std::size_t> strokes;
    std::vector<const RecordingPainter*>* order = nullptr;
};

}  // namespace nf::test
