/*
 * Plays one clip on an object and the objects below it. The constructor binds each curve to its
 * target once; Advance then moves the time on, Sample writes the pose, and FireEvents sends the
 * events the step passed over. m_Time keeps growing across passes, and the wrap mode turns it into
 * a clip time or into ranges of events. Event handlers may destroy the object or change what is
 * playing, so firing checks after each event whether to go on.
 */
#include "engine/animation/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/FloatFieldWriter.h"
#include "engine/core/Log.h"

namespace nf {

namespace {
WrapMode Resolve(WrapMode requested, WrapMode clip) {
    if (requested != WrapMode::Default) return requested;
    // A clip that is Default as well plays once.
    return clip == WrapMode::Default ? WrapMode::Once : clip;
}

Component* ComponentNamed(GameObject& go, const std::string& type) {
    for (const auto& c : go.components())
        if (c->IsAlive() && type == c->TypeName()) return c.get();
    return nullptr;
}
}  // namespace

// The clip must not be null. m_Wrap reads m_Clip, as the parameter has been moved from, so m_Clip
// has to be declared first. Curves that find no target are skipped with a warning and the rest
// still play.
ClipPlayback::ClipPlayback(std::shared_ptr<const AnimationClip> clip, GameObject& root, WrapMode wrap)
    : m_Clip(std::move(clip)), m_Root(&root), m_Wrap(Resolve(wrap, m_Clip->wrapMode())) {
    const std::string where = "Animation " + m_Clip->name() + " on " + root.name + ": ";
    for (const AnimationCurveBinding& b : m_Clip->curves()) {
        Transform* t = b.path.empty() ? &root.transform() : root.transform().Find(b.path);
        if (!t) {
            Log::Warning("{}no object at \"{}\"", where, b.path);
            continue;
        }
        // Points at the binding inside the clip, which m_Clip keeps alive.
        BoundCurve bound{&b, Ref<Transform>(t), {}};
        if (b.property == CurveProperty::Field) {
            Component* c = ComponentNamed(t->gameObject(), b.component);
            if (!c) {
                Log::Warning("{}{} has no {}", where, t->gameObject().name, b.component);
                continue;
            }
            if (!FloatFieldWriter::Has(*c, b.field)) {
                Log::Warning("{}{} has no float field \"{}\"", where, b.component, b.field);
                continue;
            }
            bound.component.Reset(c);
        }
        m_Curves.push_back(bound);
    }
}

float ClipPlayback::localTime() const {
    const double length = m_Clip->length();
    // Without this, a clip of length 0 would make fmod return NaN.
    if (length <= 0) return 0;
    switch (m_Wrap) {
        case WrapMode::Loop: return static_cast<float>(std::fmod(m_Time, length));
        case WrapMode::PingPong: {
            // One cycle is there and back. With length 2 and time 3, m is 3 and the result 4 − 3 =
            // 1, on the way back.
            double m = std::fmod(m_Time, 2 * length);
            return static_cast<float>(m <= length ? m : 2 * length - m);
        }
        default: return static_cast<float>(std::min(m_Time, length));
    }
}

// Other modes never finish, even those that hold the last pose.
bool ClipPlayback::finished() const { return m_Wrap == WrapMode::Once && m_Time >= m_Clip->length(); }

void ClipPlayback::Rewind() { SetTime(0); }

void ClipPlayback::SetTime(double time) {
    m_Time = std::max(0.0, time);
    // Makes the next Advance fire events lying exactly at this time; ordinary steps leave their
    // start out, as the step before covered it.
    m_AtStart = true;
}

void ClipPlayback::Sample() {
    const float t = localTime();
    for (const BoundCurve& c : m_Curves) {
        Transform* transform = c.transform.Get();
        // Targets may be destroyed while the clip plays; their curves are then passed over.
        if (!transform) continue;
        const Vector3 v = c.binding->curve.Evaluate(t);
        switch (c.binding->property) {
            case CurveProperty::Position: transform->SetLocalPosition(v); break;
            case CurveProperty::Rotation: transform->SetLocalEulerAngles(v); break;
            case CurveProperty::Scale: transform->SetLocalScale(v); break;
            case CurveProperty::Field:
                if (Component* component = c.component.Get())
                    FloatFieldWriter::Write(*component, c.binding->field, v.x);
                break;
        }
    }
}

void ClipPlayback::Advance(double seconds, const std::function<bool()>& stillCurrent) {
    const double from = m_Time;
    m_Time += std::max(0.0, seconds);
    const bool includeFrom = m_AtStart;
    // Cleared before any handler runs, so that a handler calling SetTime can set it again for the
    // next step. The pose is sampled first, so handlers see the object at the new time.
    m_AtStart = false;
    Sample();
    FireEvents(from, m_Time, includeFrom, stillCurrent);
}

bool ClipPlayback::FireEvents(double from, double to, bool includeFrom, const std::function<bool()>& stillCurrent) {
    if (m_Clip->events().empty()) return true;
    const double length = m_Clip->length();
    const bool cyclic = (m_Wrap == WrapMode::Loop || m_Wrap == WrapMode::PingPong) && length > 0;
    if (!cyclic) {
        // The end is included once: with length 1, a step from 0.75 to 1.25 covers 0.75 to 1, and
        // later steps start past it.
        if (from > length) return true;
        return FireRange(from, includeFrom, std::min(to, length), true, false, stillCurrent);
    }
    const long long startPass = static_cast<long long>(std::floor(from / length));
    const long long endPass = static_cast<long long>(std::floor(to / length));
    // Caps the work of a very long step: only the last passes are played and the events of earlier
    // ones are dropped.
    for (long long pass = std::max(startPass, endPass - kMaxPassesPerStep); pass <= endPass; ++pass) {
        const double base = static_cast<double>(pass) * length;
        const bool first = pass == startPass;
        const double a = first ? from - base : 0;
        const double b = std::min(to - base, length);
        // Odd passes run backward. With length 2, a step from 1.5 to 3 covers 1.5 to 2 forward,
        // then 2 down to 1, leaving out the 2 already fired.
        const bool backward = m_Wrap == WrapMode::PingPong && pass % 2 == 1;
        // A new loop pass includes its start; a ping-pong turn does not repeat the event it turned on.
        const bool includeStart = first ? includeFrom : m_Wrap == WrapMode::Loop;
        bool go = backward ? FireRange(length - b, true, length - a, includeStart, true, stillCurrent)
                           : FireRange(a, includeStart, b, true, false, stillCurrent);
        if (!go) return false;
    }
    return true;
}

// Goes through the events in list order, or in reverse when descending, and returns false as soon
// as playback should stop. stillCurrent has to be callable, since an empty std::function throws.
bool ClipPlayback::FireRange(double lo, bool includeLo, double hi, bool includeHi, bool descending,
                             const std::function<bool()>& stillCurrent) {
    const auto& events = m_Clip->events();
    const std::size_t n = events.size();
    for (std::size_t i = 0; i < n; ++i) {
        const AnimationEvent& e = events[descending ? n - 1 - i : i];
        const double t = e.time;
        if (t < lo || (t == lo && !includeLo) || t > hi || (t == hi && !includeHi)) continue;
        Fire(e);
        if (!m_Root || !stillCurrent()) return false;
    }
    return true;
}

void ClipPlayback::Fire(const AnimationEvent& e) {
    GameObject* root = m_Root.Get();
    if (!root) return;
    // Without an object path the event's own argument is sent; an empty path means the root
    // itself.
    if (!e.objectPath) {
        AnimationEvents::Send(*root, e.functionName, e.arg);
        return;
    }
    Transform* target = e.objectPath->empty() ? &root->transform() : root->transform().Find(*e.objectPath);
    if (!target)
        Log::Warning("Animation event {} on {}: no object at \"{}\"", e.functionName, root->name, *e.objectPath);
    // A path that finds nothing still sends the event, with a null object.
    AnimationEvents::Send(*root, e.functionName, AnimationEventArg::OfObject(target ? &target->gameObject() : nullptr));
}

}  // namespace nf
