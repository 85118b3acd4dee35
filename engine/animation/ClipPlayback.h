#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace nf {

// One clip playing on an object: its curves bound to the objects and fields they drive, and the play
// time. Advancing samples the curves and fires every event whose time was reached since the previous
// step, also when a step jumps over several events or over the end of a loop (each pass fires its
// events; at most kMaxPassesPerStep passes per step). The first step after Rewind includes time 0.
class ClipPlayback {
public:
    static constexpr int kMaxPassesPerStep = 1000;

    // Resolves the curve targets below `root`; a missing object, component or field is a warning and
    // that curve is skipped.
    ClipPlayback(std::shared_ptr<const AnimationClip> clip, GameObject& root, WrapMode wrap);

    const std::shared_ptr<const AnimationClip>& clip() const { return m_Clip; }
    WrapMode wrap() const { return m_Wrap; }
    // Play time in clip seconds since the start (not wrapped).
    double time() const { return m_Time; }
    // The time within the clip that the wrap mode maps the play time to.
    float localTime() const;
    // A non-looping clip has played to its end.
    bool finished() const;

    void Rewind();
    void SetTime(double time);
    // Moves the play time on by `seconds` (≥ 0), samples, and fires the events passed. An event may stop
    // or replace this playback: after each one `stillCurrent` is asked, and false ends the step.
    void Advance(double seconds, const std::function<bool()>& stillCurrent);
    // Applies the curves at the current time without firing events.
    void Sample();

private:
    struct BoundCurve {
        const AnimationCurveBinding* binding;
        Ref<Transform> transform;
        Ref<Component> component;
    };
    bool FireEvents(double from, double to, bool includeFrom, const std::function<bool()>& stillCurrent);
    // Fires events with time in [lo, hi] (bounds included as asked), ascending or descending.
    bool FireRange(double lo, bool includeLo, double hi, bool includeHi, bool descending,
                   const std::function<bool()>& stillCurrent);
    void Fire(const AnimationEvent& e);

    std::shared_ptr<const AnimationClip> m_Clip;
    Ref<GameObject> m_Root;
    WrapMode m_Wrap;
    std::vector<BoundCurve> m_Curves;
    double m_Time = 0;
    bool m_AtStart = true;  // the next step includes events at the start time
};

}  // namespace nf
