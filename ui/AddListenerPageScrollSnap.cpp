/*
 * Relays page changes from a scroll view to the component's own event, hooking up once at Awake.
 */
#include "ui/AddListenerPageScrollSnap.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/PageScrollSnap.h"

namespace nf {

NF_REGISTER_COMPONENT(AddListenerPageScrollSnap)

void AddListenerPageScrollSnap::Fields(FieldVisitor& v) { v.Field("m_ScrollSnap", m_ScrollSnap); }

void AddListenerPageScrollSnap::Awake() {
    // A reference set in the fields wins; the component's own object is searched only when there
    // is none.
    if (!m_ScrollSnap) m_ScrollSnap.Reset(GetComponent<PageScrollSnap>());
    if (!m_ScrollSnap) {
        Log::Error("AddListenerPageScrollSnap on {}: no page-snapping scroll view", gameObject().name);
        return;
    }
    m_ScrollSnap->onPageChanged.AddListener(*this, [this](int page) { intEvent.Invoke(page); });
}

}  // namespace nf
