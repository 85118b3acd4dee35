/*
 * Shows a chest's gem amount and pays it into the chest room's gem counter, by icon flights when
 * GemPayout::Fly accepts them and by one direct credit otherwise.
 */
#include "rewards/GemPrize.h"

#include <string>

#include "data/GemFlight.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "rewards/KeyManager.h"
#include "ui/GemBoard.h"
#include "ui/GemPayout.h"

namespace nf {

NF_REGISTER_COMPONENT(GemPrize)

namespace {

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
    // Without a content lookup to fly them the gems are credited at once.
    if (!GemPayout::Fly(m_Data, &transform(), RoomGemBoard(), kGemsPerFlight, kRandomPosition)) GetPrizeAtOnce();
}

// Integer division drops a remainder below kGemsPerFlight: 50 gives 10 * 5 = 50, while 52 would
// also give 50.
void GemPrize::GetPrizeAtOnce() { GemFlight::Credit(m_Data / kGemsPerFlight * kGemsPerFlight, RoomGemBoard()); }

}  // namespace nf
