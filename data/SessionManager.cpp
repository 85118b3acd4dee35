/*
 * Puts the session statics back to their declared initial values.
 */
#include "data/SessionManager.h"

namespace nf {

void SessionManager::ResetForTests() {
    PlayingSeries = SeriesType::Main;
    ViewingSeries = SeriesType::Main;
    PlayingCollection = 1;
}

}  // namespace nf
