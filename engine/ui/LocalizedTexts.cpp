/*
 * Compares the version Localization reports with the one last handled and, when they differ,
 * refreshes the world's Text components, inactive ones included.
 */
#include "engine/ui/LocalizedTexts.h"

#include "engine/locale/Localization.h"
#include "engine/ui/Text.h"

namespace nf {

LocalizedTexts& LocalizedTexts::Of(World& world) {
    if (auto* system = world.GetSystem<LocalizedTexts>()) return *system;
    LocalizedTexts& system = world.AddSystem<LocalizedTexts>();
    // Starting at the current version keeps the next Refresh idle until the language really
    // changes.
    system.m_Version = Localization::version();
    return system;
}

void LocalizedTexts::Step(FramePhase phase) {
    if (phase == FramePhase::LateUpdate) Refresh();
}

void LocalizedTexts::Refresh() {
    const uint64_t version = Localization::version();
    if (version == m_Version || !ownerWorld()) return;
    m_Version = version;
    for (Text* text : ownerWorld()->FindObjectsOfType<Text>(true)) text->Refresh();
}

}  // namespace nf
