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
        After(delay, [link = m_Link] {
            if (link) link->Show();
        });
    }
    void Hide(bool immediately) override {
        if (!immediately) {
            After(delay, [link = m_Link] {
                if (link) link->Hide(false);
            });
            return;
        }
        StopRunning();
        if (m_Link) m_Link->Hide(true);
    }

    Ref<Target> m_Link;
    float delay = 0;
};

}  // namespace nf
