#pragma once
#include <functional>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

namespace nf {

// Moves a Vector3 value along a TweenPath of offsets from the value it had when the tween started
// (shakes and punches). The value is back at that rest value exactly when the tween ends. Incremental
// loops play like restarting ones.
class PathTween final : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // snapping: the values written are rounded to whole numbers.
    PathTween(Getter getter, Setter setter, TweenPath path, bool snapping);

    float Duration() const override { return m_Duration; }
    const char* KindName() const override { return "PathTween"; }

protected:
    void Startup() override;
    void Render(int loopIndex, float seconds) override;
    void OnEnded(bool killed) override;

private:
    Getter m_Getter;
    Setter m_Setter;
    TweenPath m_Path;
    float m_Duration;
    bool m_Snapping;
    Vector3 m_Rest{0};
};

}  // namespace nf
