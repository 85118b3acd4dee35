#pragma once
#include "engine/core/Ref.h"
#include "rewards/Prize.h"

namespace nf {

class Image;

// A special character won from a chest: shows its icon; paying unlocks it and saves at once, so a
// player who quits right after the reveal keeps it.
class BallPrize final : public Prize {
    NF_COMPONENT(BallPrize)
public:
    void Fields(FieldVisitor& v) override;
    void SetupPrize(int data) override;
    void GetPrize() override;

    Ref<Image> m_BallIcon;
};

}  // namespace nf
