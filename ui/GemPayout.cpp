/*
 * Splits a gem amount into whole flights for ReferenceManager; Pay adds the sound and the save,
 * which happen even if no flight starts.
 */
#include "ui/GemPayout.h"

#include "audio/AudioManager.h"
#include "data/ReferenceManager.h"
#include "data/User.h"
#include "engine/core/Log.h"
#include "ui/GemBoard.h"

namespace nf {

bool GemPayout::Fly(int amount, Transform* from, GemBoard* board, int gemsPerFlight, int scatter) {
    // Counts as success before the lookup is needed, so Pay logs no error here.
    if (amount < gemsPerFlight) return true;
    ReferenceManager* references = ReferenceManager::instance.Get();
    if (!references) return false;
    // Integer division: 37 gems at 10 a flight start 3 flights.
    for (int i = 0; i < amount / gemsPerFlight; ++i) references->GemFlyAnimation(from, board, scatter, gemsPerFlight);
    return true;
}

void GemPayout::Pay(int amount, Transform* from, GemBoard* board) {
    if (AudioManager* audio = AudioManager::instance.Get()) audio->PlaySfx(kPrizeSfx, 1, true, false);
    if (!Fly(amount, from, board, kGemsPerFlight, kScatter))
        Log::Error("Gem reward of {}: no content lookup to fly the gems", amount);
    User::Save();
}

}  // namespace nf
