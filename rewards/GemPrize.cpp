/*
 * Shows a gem amount and pays it in portions of five, either as flying icons or in a single
 * credit. Both ways target the chest room's counter.
 */
#include "rewards/GemPrize.h"

#include <string>

#include "data/GemFlight.h"
#include "data/ReferenceManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "rewards/KeyManager.h"

namespace nf {

NF_REGISTER_COMPONENT(GemPrize)

namespace {

// Gives null when there is no room or it has no counter.
GemBoard* RoomGemBoard() {
    KeyManager* room = KeyManager::instance.Get();
    return room ? room->gemBoard.Get() : nullptr;
}

}  // namespace

void GemPrize::Fields(FieldVisitor& v) { v.Field("m_Amount", m_Amount); }

void GemPrize::SetupPrize(int data) {
    Prize::SetupPrize(data);
    if (m_Amount) m_Amount->text = std::to_string(data);
}

void GemPrize::GetPrize() {
    ReferenceManager* references = ReferenceManager::instance.Get();
    if (m_Data < kGemsPerFlight) return;
    // Without the reference manager no icon can fly, so the gems are credited directly.
    if (!references) {
        GetPrizeAtOnce();
        return;
    }
    GemBoard* board = RoomGemBoard();
    // An amount of 25 launches five flights of 5.
    for (int i = 0; i < m_Data / kGemsPerFlight; ++i)
        references->GemFlyAnimation(&transform(), board, kRandomPosition, kGemsPerFlight);
}

// Integer division rounds down to a multiple of 5, matching what the flights would pay: 27 would
// give 25.
void GemPrize::GetPrizeAtOnce() { GemFlight::Credit(m_Data / kGemsPerFlight * kGemsPerFlight, RoomGemBoard()); }

}  // namespace nf
