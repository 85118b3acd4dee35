/*
 * Counts the chests opened in one visit and switches the room's key icons and buttons to match.
 * UseKey advances the count and calls RefreshUI, which reads the keys held from User and, at zero,
 * starts CoOutOfKeys to bring up the video offer. An earned video runs Get3Keys, which saves the
 * new keys and takes that offer down again.
 */
#include "rewards/KeyManager.h"

#include <string>

#include "data/ShowCollectionSceneData.h"
#include "data/User.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/navigation/ScreenNavigator.h"
#include "rewards/GameLogic.h"
#include "rewards/RewardScreen.h"
#include "rewards/RewardedOffer.h"
#include "services/FirebaseManager.h"
#include "ui/GemBoard.h"

namespace nf {

NF_REGISTER_COMPONENT(KeyManager)

namespace {

void SetShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void KeyManager::Fields(FieldVisitor& v) {
    v.Field("m_Keys", m_Keys);
    v.Field("m_KeyBoard", m_KeyBoard);
    v.Field("m_Title", m_Title);
    v.Field("m_SkipButton", m_SkipButton);
    v.Field("m_GetKeyButton", m_GetKeyButton);
    v.Field("m_NextButton", m_NextButton);
    v.Field("topPrize", topPrize);
    v.Field("gemBoard", gemBoard);
}

void KeyManager::Awake() {
    // The early return keeps the first manager in `instance` and leaves the copy's buttons
    // unbound.
    if (instance && instance.Get() != this) {
        world().Destroy(&gameObject());
        return;
    }
    instance.Reset(this);
    RewardScreen::BindButton(m_GetKeyButton, *this, [this] { OnGetKeyButtonTap(); });
    RewardScreen::BindButton(m_NextButton, *this, [this] { OnNextButtonTap(); });
    RewardScreen::BindButton(m_SkipButton, *this, [this] { OnSkipButtonTap(); });
}

void KeyManager::UseKey() {
    ++m_KeyUsed;
    // The eighth chest gives 8 < 9, so the visit goes on; the ninth gives 9 < 9, which is false,
    // and RefreshUI shows the next button.
    m_haveChest = m_KeyUsed < GameLogic::kChestCount;
    RefreshUI();
}

void KeyManager::RefreshUI() {
    SetShown(m_NextButton, !m_haveChest);
    if (!m_haveChest) {
        SetShown(m_KeyBoard, false);
        SetShown(m_Title, false);
        return;
    }
    const int keys = User::data().keys;
    // With two keys, icons 0 and 1 are shown and icon 2 is hidden.
    for (std::size_t i = 0; i < m_Keys.size(); ++i) SetShown(m_Keys[i], static_cast<int>(i) < keys);
    if (keys == 0) StartSequence(CoOutOfKeys());
}

Sequence KeyManager::CoOutOfKeys() {
    co_await Wait(kGetKeysDelay);
    SetShown(m_KeyBoard, false);
    SetShown(m_Title, false);
    SetShown(m_GetKeyButton, true);
    co_await Wait(kSkipDelay);
    SetShown(m_SkipButton, true);
}

void KeyManager::OnGetKeyButtonTap() { ShowRewardVideo(); }

void KeyManager::ShowRewardVideo() {
    RewardedOffer::Watch(*this, [this] { Get3Keys(); });
}

void KeyManager::Get3Keys() {
    UserData& user = User::data();
    user.Add3Keys();
    // Keys won by a video are kept even if the player quits before the next chest pays out.
    User::Save();
    RefreshUI();
    // Cancels a CoOutOfKeys that is still waiting, which would otherwise hide the key board again
    // and bring up the skip button; the calls below undo what it has already changed.
    StopAllSequences();
    SetShown(m_KeyBoard, true);
    SetShown(m_Title, true);
    SetShown(m_GetKeyButton, false);
    SetShown(m_SkipButton, false);
    FirebaseManager::LogGameEvent("add_3keys", "Top Prize " + std::to_string(topPrize));
}

void KeyManager::OnNextButtonTap() { LeaveToHub(); }

void KeyManager::OnSkipButtonTap() { LeaveToHub(); }

void KeyManager::LeaveToHub() { ScreenNavigator::Of(world()).Load(ShowCollectionSceneData::SHOWCOlLECTION_SCENE_NAME); }

}  // namespace nf
