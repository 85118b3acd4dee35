#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "ui/MyIntEvent.h"

namespace nf {

class PageScrollSnap;

// Forwards the page changes of a page-snapping scroll view (m_ScrollSnap, or the one on its object) to
// intEvent with the new page index.
class AddListenerPageScrollSnap final : public Behaviour {
    NF_COMPONENT(AddListenerPageScrollSnap)
public:
    void Fields(FieldVisitor& v) override;
    void Awake() override;

    MyIntEvent intEvent;
    Ref<PageScrollSnap> m_ScrollSnap;
};

}  // namespace nf
