#pragma once
#include "data/SeriesType.h"

namespace nf {

// Process-wide session state, not persisted: which series and collection are being played or shown
// on the hub, and which series the collection browser shows. Every launch starts at Main / 1.
class SessionManager {
public:
    static inline SeriesType PlayingSeries = SeriesType::Main;
    static inline SeriesType ViewingSeries = SeriesType::Main;
    static inline int PlayingCollection = 1;

    // Back to the launch defaults.
    static void ResetForTests();
};

}  // namespace nf
