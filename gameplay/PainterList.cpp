/*
 * Collects the hit handlers of an object tree and passes paint positions on to them. Gather has to
 * run before Dab or Stroke and again when the tree changes, since the list is a snapshot. Each
 * entry pairs the raw handler pointer with a Ref to its component, and the pointer is used only
 * after that Ref is tested.
 */
#include "gameplay/PainterList.h"

#include "engine/core/GameObject.h"

namespace nf {

void PainterList::Gather(const GameObject& root) {
    m_Painters.clear();
    if (root.activeInHierarchy()) Collect(root);
}

// Gather has checked the root in the whole hierarchy, so each child needs just its own active
// flag; an inactive child cuts off its entire subtree.
void PainterList::Collect(const GameObject& go) {
    for (const auto& component : go.components())
        if (auto* painter = dynamic_cast<IHitHandler*>(component.get()); painter && component->IsAlive())
            m_Painters.push_back({Ref<Component>(component.get()), painter});
    for (const Transform* child : go.transform().children())
        if (child->gameObject().activeSelf()) Collect(child->gameObject());
}

namespace {
const Vector3 kUp(0, 1, 0);
}

void PainterList::Dab(const Vector3& position) const {
    for (const Entry& e : m_Painters)
        if (e.owner) e.painter->HandleHit(position, kUp, false, 0);
}

void PainterList::Stroke(std::span<const Vector3> positions) {
    if (m_Painters.size() != 1) {
        for (const Vector3& position : positions) Dab(position);
        return;
    }
    const Entry& e = m_Painters.front();
    if (!e.owner) return;
    // Emptying the vector keeps its capacity, so repeated strokes seldom allocate.
    m_Hits.clear();
    for (const Vector3& position : positions) m_Hits.push_back({position, kUp});
    e.painter->HandleStroke(m_Hits, false, 0);
}

}  // namespace nf
