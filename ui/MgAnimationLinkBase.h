#pragma once
#include "engine/core/Ref.h"
#include "ui/MgAnimation.h"

namespace nf {

// Shows and hides a linked Target (an animation or a whole element) `delay` seconds later; an immediate
// hide reaches it at once. The delayed calls are lost if this object goes first.
template <class Target>
class MgAnimationLinkBase : public MgAnimation {
public:
    void Fields(FieldVisitor& v) override {
        v.Field("m_Link", m_Link);
        v.Field("delay", delay);
    }
    void Show() override {
        After(delay, [this] { Forward([](Target& link) { link.Show(); }); });
    }
    void Hide(bool immediately) override {
        if (!immediately) {
            After(delay, [this] { Forward([](Target& link) { link.Hide(false); }); });
            return;
        }
        StopRunning();
        Forward([](Target& link) { link.Hide(true); });
    }

    Ref<Target> m_Link;
    float delay = 0;

private:
    // Calls the link now. Links that lead back here without a delay (to itself, its own element, or a
    // ring of elements) are reported and cut instead of calling each other without end.
    template <class Call>
    void Forward(Call call) {
        Target* link = m_Link.Get();
        if (!link) return;
        if (m_Forwarding) {
            ReportOnce("its link leads back to it without a delay");
            return;
        }
        m_Forwarding = true;
        Ref<MgAnimation> self(this);
        call(*link);
        if (self) m_Forwarding = false;
    }

    bool m_Forwarding = false;
};

}  // namespace nf
