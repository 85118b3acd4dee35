#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class CanvasGroup;
class GameObject;

// The chest room's top prize panel, once its character is the player's: the "WON!" stamp shows and the
// panel's content dims, so the room no longer offers a prize already taken. A gem top prize is never
// marked (it can be won again).
class TopPrizeWonMark final : public Behaviour {
    NF_COMPONENT(TopPrizeWonMark)
public:
    static constexpr float kDimmedAlpha = 0.45f;

    void Fields(FieldVisitor& v) override;
    void Update() override;
    bool shown() const { return m_Shown; }

    Ref<GameObject> stamp;      // inactive until the prize is won
    Ref<CanvasGroup> content;   // dimmed then

private:
    bool m_Shown = false;
};

}  // namespace nf
