#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/paint/IHitHandler.h"

namespace nf::test {

// A painter that remembers every hit it receives.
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
    }
    std::vector<Hit> hits;
};

}  // namespace nf::test
