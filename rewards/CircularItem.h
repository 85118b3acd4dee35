#pragma once
#include <memory>

#include "rewards/RouletteCard.h"

namespace nf {

// A card of the circular card ring: it stays upright wherever the ring turns it, flashes without sound,
// and its flip only sets the icon (the toggle is left as it is).
class CircularItem final : public RouletteCard {
    NF_COMPONENT(CircularItem)
public:
    void Fields(FieldVisitor& v) override;
    void Start() override;

    void SetUp(std::shared_ptr<const CharacterData> data);
    void Select(bool on);
    void OnClick() {}

    Ref<Transform> m_Card;
    Ref<Image> m_FlashRouletteBackground;
    int m_Id = 0;

protected:
    void SetFlashOpacity(float alpha) override;
    void ShowUnlockedFace(const CharacterData& data) override;
};

}  // namespace nf
