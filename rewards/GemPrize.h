#pragma once
#include "engine/core/Ref.h"
#include "rewards/Prize.h"

namespace nf {

class Text;

// Gems from a chest: shows the amount; paying flies one gem icon per 5 gems into the room's counter,
// each credited and saved as it lands.
class GemPrize final : public Prize {
    NF_COMPONENT(GemPrize)
public:
    static constexpr int kGemsPerFlight = 5;
    static constexpr int kRandomPosition = 55;

    void Fields(FieldVisitor& v) override;
    void SetupPrize(int data) override;
    void GetPrize() override;
    // Credits the whole amount and saves.
    void GetPrizeAtOnce() override;

    Ref<Text> m_Amount;
};

}  // namespace nf
