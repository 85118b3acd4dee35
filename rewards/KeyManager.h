#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace nf {

class GameObject;
class GemBoard;

// The chest room's keys and buttons for one visit: the key icons (one per key held), the get-keys
// button (three keys for a rewarded video) and, 1 s after it, the skip button once the keys run out
// with chests left, and the next button once all nine chests are open. Skip and next lead back to the
// hub. The first live instance is `instance`; a later copy destroys its own object.
class KeyManager final : public Behaviour {
    NF_COMPONENT(KeyManager)
public:
    static constexpr float kGetKeysDelay = 0.2f;
    static constexpr float kSkipDelay = 1.0f;

    static inline Ref<KeyManager> instance;

    void Fields(FieldVisitor& v) override;
    void Awake() override;

    // One more chest opened.
    void UseKey();
    void RefreshUI();
    void OnGetKeyButtonTap();
    // A rewarded video; when it is earned, three keys.
    void ShowRewardVideo();
    void OnNextButtonTap();
    void OnSkipButtonTap();

    int keyUsed() const { return m_KeyUsed; }
    bool haveChest() const { return m_haveChest; }

    std::vector<Ref<GameObject>> m_Keys;
    Ref<GameObject> m_KeyBoard;
    Ref<GameObject> m_Title;
    Ref<GameObject> m_SkipButton;
    Ref<GameObject> m_GetKeyButton;
    Ref<GameObject> m_NextButton;
    int topPrize = 0;
    Ref<GemBoard> gemBoard;

private:
    Sequence CoOutOfKeys();
    void Get3Keys();
    void LeaveToHub();

    int m_KeyUsed = 0;
    bool m_haveChest = true;
};

}  // namespace nf
