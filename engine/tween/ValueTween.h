#pragma once
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueTraits.h"

namespace nf {

// A tween of one value read and written through a getter and a setter. The start value is read when
// the tween starts (after its delay); the end value is fixed at creation (an offset when relative).
template <class T>
class ValueTween final : public TweenCore {
public:
    using Traits = TweenValueTraits<T>;
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter getter, Setter setter, T endValue, float duration)
        : m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_EndValue(endValue), m_Duration(duration) {}

    float Duration() const override { return m_Duration; }
    const char* KindName() const override { return "ValueTween"; }

    // Turns a running one-loop, absolute tween without a delay toward `endValue`, allocating nothing:
    // from its next step it plays its whole duration again, starting where its old course would have
    // been at that step. A value retargeted every frame thus moves as if a new tween were started from
    // it every frame. False, and nothing changes, when the tween has ended, loops, is relative or waits.
    bool Retarget(const T& endValue) {
        if (!IsActive() || LoopCount() != 1 || relative || delay > 0) return false;
        if (IsStarted()) {
            m_CarriedSeconds = timelinePosition();
            m_Carried = true;
            Rewind();
        }
        m_EndValue = endValue;
        return true;
    }

protected:
    void Startup() override {
        if (m_Carried) {
            m_Carried = false;
            const float t = m_Duration > 0 ? static_cast<float>((m_CarriedSeconds + timelinePosition()) / m_Duration) : 1.0f;
            m_Start = ValueAt(0, EaseValue(ease, t));
        } else {
            m_Start = m_Getter();
        }
        m_End = relative ? Traits::Offset(m_Start, m_EndValue) : m_EndValue;
        m_Change = Traits::Between(m_Start, m_End);
    }

    void Render(int loopIndex, float seconds) override {
        const float t = m_Duration > 0 ? seconds / m_Duration : 1.0f;
        const float eased = EaseValue(ease, PlaysBackwards(loopIndex) ? 1.0f - t : t);
        const float turns = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
        m_Setter(ValueAt(turns, eased));
    }

    void OnEnded(bool) override {
        m_Getter = nullptr;
        m_Setter = nullptr;
    }

private:
    T ValueAt(float turns, float eased) const {
        if (turns == 0 && eased == 0) return m_Start;
        if (turns == 0 && eased == 1) return m_End;  // lands exactly on the end value
        return Traits::At(m_Start, m_Change, turns + eased);
    }

    Getter m_Getter;
    Setter m_Setter;
    T m_EndValue;
    float m_Duration;
    T m_Start{};
    T m_End{};
    typename Traits::Change m_Change{};
    // Retargeted while running: the old course's seconds played, continued at the next start.
    double m_CarriedSeconds = 0;
    bool m_Carried = false;
};

}  // namespace nf
