/*
 * Shows each frame as the value captured at startup plus an offset looked up on the path, so
 * rounding never accumulates and a render may jump to any time.
 */
#include "engine/tween/PathTween.h"

#include <utility>

namespace nf {

// m_Duration reads the member m_Path, since the parameter has been moved from; m_Path must stay
// declared first.
PathTween::PathTween(Getter getter, Setter setter, TweenPath path, bool snapping)
    : m_Getter(std::move(getter)),
      m_Setter(std::move(setter)),
      m_Path(std::move(path)),
      m_Duration(m_Path.Duration()),
      m_Snapping(snapping) {}

void PathTween::Startup() { m_Rest = m_Getter(); }

void PathTween::Render(int loopIndex, float seconds) {
    const float at = PlaysBackwards(loopIndex) ? m_Duration - seconds : seconds;
    const Vector3 offset = m_Path.At(at, ease);
    if (offset == Vector3(0)) {
        m_Setter(m_Rest);  // exactly at rest, whatever the rounding
        return;
    }
    const Vector3 value = m_Rest + offset;
    m_Setter(m_Snapping ? glm::round(value) : value);
}

// Releases what the two functions captured, even while handles keep the tween alive.
void PathTween::OnEnded(bool) {
    m_Getter = nullptr;
    m_Setter = nullptr;
}

}  // namespace nf
