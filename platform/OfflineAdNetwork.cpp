/*
 * Runs ads against a clock that moves only in Advance. Ad objects queue delayed work with After
 * and occupy the single full-screen slot through ShowFullScreen; Advance first ends the ad on show
 * when its length has passed, then runs the timers that are due. PressClose empties the slot and
 * reports back through onClose, while Display only derives a picture from the slot and the
 * registered banners.
 */
#include "platform/OfflineAdNetwork.h"

#include <algorithm>
#include <utility>

#include "platform/OfflineBannerView.h"
#include "platform/OfflineInterstitialAd.h"
#include "platform/OfflineRewardBasedVideoAd.h"
#include "platform/Platform.h"

namespace nf {

OfflineAdNetwork::OfflineAdNetwork(OfflineAdBehaviour behaviour) : m_Behaviour(behaviour) {
    m_Video = std::make_shared<OfflineRewardBasedVideoAd>(*this);  // after m_Alive, which it keeps
}

OfflineAdNetwork::~OfflineAdNetwork() = default;

OfflineAdNetwork* OfflineAdNetwork::Installed() { return dynamic_cast<OfflineAdNetwork*>(&Platform::Ads()); }

void OfflineAdNetwork::Initialize(const std::string& appId) { m_AppId = appId; }

std::shared_ptr<IRewardBasedVideoAd> OfflineAdNetwork::RewardBasedVideo() { return m_Video; }

std::unique_ptr<IInterstitialAd> OfflineAdNetwork::CreateInterstitial(const std::string& unitId) {
    return std::make_unique<OfflineInterstitialAd>(*this, unitId);
}

std::unique_ptr<IBannerView> OfflineAdNetwork::CreateBanner(const std::string& unitId) {
    return std::make_unique<OfflineBannerView>(*this, unitId);
}

void OfflineAdNetwork::After(float seconds, std::weak_ptr<void> owner, std::function<void()> fn) {
    // A negative delay counts as 0, and the rising number records the order of the calls.
    m_Timers.push_back({m_Clock + std::max(0.0f, seconds), m_NextTimer++, std::move(owner), std::move(fn)});
}

void OfflineAdNetwork::Advance(float realSeconds) {
    m_Worker.WaitIdle(kHandOverLimit);
    m_Clock += std::max(0.0f, realSeconds);
    if (m_Showing) {
        Showing& showing = *m_Showing;
        showing.elapsed += std::max(0.0f, realSeconds);
        if (!showing.ended && showing.elapsed >= showing.ad.length) {
            // Set before the callback, so onEnd runs once per showing and code it calls already
            // sees the ad as ended.
            showing.ended = true;
            if (showing.ad.onEnd) showing.ad.onEnd();
        }
    }
    // Due timers in the order they fall due; those they add wait for a later frame.
    std::vector<Timer> due;
    std::erase_if(m_Timers, [&](Timer& timer) {
        if (timer.due > m_Clock) return false;
        due.push_back(std::move(timer));
        return true;
    });
    // Timers due at the same moment run in the order they were added: with two due at 0.5, number
    // 3 goes before number 4.
    std::sort(due.begin(), due.end(),
              [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    // The owner is tested just before each call because an earlier timer in this loop may have
    // destroyed it.
    for (Timer& timer : due)
        if (!timer.owner.expired()) timer.fn();
}

OfflineAdDisplay OfflineAdNetwork::Display() const {
    OfflineAdDisplay display;
    for (const OfflineBannerView* banner : m_Banners) {
        display.bannerLoaded = display.bannerLoaded || banner->loaded();
        display.bannerVisible = display.bannerVisible || banner->visible();
    }
    // Switching the network off also hides a banner that loaded earlier; bannerLoaded stays true.
    if (m_Behaviour.off) display.bannerVisible = false;
    if (m_Showing) {
        const Showing& showing = *m_Showing;
        const bool rewarded = showing.ad.kind == OfflineAdDisplay::FullScreen::Rewarded;
        display.fullScreen = showing.ad.kind;
        display.secondsLeft = static_cast<float>(std::max(0.0, showing.ad.length - showing.elapsed));
        // A 5-second video after 2 seconds has 3 seconds left and progress 0.4. A length of 0
        // counts as complete, which avoids dividing by zero.
        display.progress = showing.ad.length > 0 ? static_cast<float>(std::min(1.0, showing.elapsed / showing.ad.length)) : 1.0f;
        display.closeEnabled = rewarded || showing.ended;
        display.videoFinished = rewarded && showing.ended;
    }
    return display;
}

bool OfflineAdNetwork::PressClose() {
    if (!m_Showing) return false;
    const bool rewarded = m_Showing->ad.kind == OfflineAdDisplay::FullScreen::Rewarded;
    if (!rewarded && !m_Showing->ended) return false;
    // The slot is emptied before onClose runs, so an ad shown from that callback is not wiped out
    // afterwards.
    Showing closed = std::move(*m_Showing);
    m_Showing.reset();
    if (closed.ad.onClose) closed.ad.onClose(closed.ended);
    return true;
}

// Replaces an ad already on show without calling its onClose, and starts again from zero elapsed
// time.
void OfflineAdNetwork::ShowFullScreen(FullScreenAd ad) { m_Showing = Showing{std::move(ad)}; }

void OfflineAdNetwork::DropFullScreen(const void* owner) {
    if (m_Showing && m_Showing->ad.owner == owner) m_Showing.reset();
}

// Only the address is kept and Display reads through it, so a banner must be removed before it is
// destroyed.
void OfflineAdNetwork::AddBanner(const OfflineBannerView& banner) { m_Banners.push_back(&banner); }

void OfflineAdNetwork::RemoveBanner(const OfflineBannerView& banner) { std::erase(m_Banners, &banner); }

}  // namespace nf
