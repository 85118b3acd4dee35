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

protected:
    void Startup() override {
        m_Start = m_Getter();
        m_End = relative ? Traits::Offset(m_Start, m_EndValue) : m_EndValue;
        m_Change = Traits::Between(m_Start, m_End);
    }

    void Render(int loopIndex, float seconds) override {
        const float t = m_Duration > 0 ? seconds / m_Duration : 1.0f;
        const float eased = EaseValue(ease, PlaysBackwards(loopIndex) ? 1.0f - t : t);
        const float turns = loopType == LoopType::Incremental ? static_cast<float>(loopIndex) : 0.0f;
        if (turns == 0 && eased == 0) {
            m_Setter(m_Start);
        } else if (turns == 0 && eased == 1) {
            m_Setter(m_End);  // lands exactly on the end value
        } else {
            m_Setter(Traits::At(m_Start, m_Change, turns + eased));
        }
    }

    void OnEnded(bool) override {
        m_Getter = nullptr;
        m_Setter = nullptr;
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    T m_EndValue;
    float m_Duration;
    T m_Start{};
    T m_End{};
    typename Traits::Change m_Change{};
};

}  // namespace nf
