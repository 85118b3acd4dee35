/*
 * Holds the Component methods that need the full GameObject and World types, which the header only
 * forward-declares.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace nf {

const std::vector<std::unique_ptr<Component>>& Component::ComponentList() const {
    return m_GameObject->components();
}

World& Component::world() const { return m_GameObject->world(); }

void Component::SetEnabled(bool enabled) {
    // Setting the same value again does not notify the world; on a change the flag is stored
    // first, so the world sees the new state.
    if (enabled == m_Enabled) return;
    m_Enabled = enabled;
    m_GameObject->world().OnComponentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const { return m_Enabled && m_GameObject->activeInHierarchy(); }

}  // namespace nf
