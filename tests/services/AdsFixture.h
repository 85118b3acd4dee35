#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "HostFixture.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/navigation/Controller.h"
#include "engine/navigation/ScreenNavigator.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "platform/OfflineAdNetwork.h"
#include "platform/Platform.h"
#include "services/AdsManager.h"
#include "ui/PopupController.h"

namespace nf::test {

// A bare screen standing in for the game's screens (the base screen and the loading indicator).
class AdsProbeScreen : public Controller {
    NF_COMPONENT(AdsProbeScreen)
public:
    void Fields(FieldVisitor& v) override { v.Field("scene", scene); }
    std::string SceneName() const override { return scene; }
    std::string scene;
};
inline const bool kAdsProbeScreenRegistered = ComponentRegistry::Register<AdsProbeScreen>();

// The engine with the shipped content, a base screen, a loading indicator, the offline ad network with
// `behaviour` and the game's ad overlay (which runs the network each frame), and an AdsManager that
// starts at the first frame. The network raises its events on its own thread.
class AdsFixture : public HostFixture {
protected:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr const char* kLoadingScene = "AdsTestLoading";

    void SetUp() override {
        StartHost();
        PutProbeScene("AdsTestBase");
        PutProbeScene(kLoadingScene);
        navigator().SetLoadingSceneName(kLoadingScene);
        navigator().Load("AdsTestBase");
        network = &Platform::Install(std::make_unique<OfflineAdNetwork>(behaviour));
        GameObject* overlay = Instantiate("Prefabs/AdOverlay", nullptr, host->world());
        ASSERT_NE(overlay, nullptr);
        host->world().DontDestroyOnLoad(overlay);
    }
    AdsManager& StartManager() { return StartComponent<AdsManager>("AdsManager"); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) host->Frame();
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrameSeconds + 0.5f)); }

    ScreenNavigator& navigator() { return host->navigator(); }
    bool loading() const { return host->navigator().isLoadingShown(); }
    bool popupShown() const {
        for (const std::string& name : host->navigator().stack())
            if (name == PopupController::POPUP_SCENE_NAME) return true;
        return false;
    }
    OfflineAdDisplay::FullScreen fullScreen() const { return network->Display().fullScreen; }
    void SetBehaviour(const char* changes) {
        OfflineAdBehaviour b = network->behaviour();
        ASSERT_EQ(b.Apply(nlohmann::json::parse(changes)), std::nullopt);
        network->SetBehaviour(b);
    }

    static void PutProbeScene(const std::string& name) {
        const std::string text = R"({ "name": ")" + name +
                                 R"(", "components": [ { "type": "AdsProbeScreen", "fields": { "scene": ")" + name +
                                 R"(" } } ] })";
        auto parsed = Template::ParseText(text, "Scenes/" + name + ".json");
        ASSERT_TRUE(parsed.ok()) << parsed.error().message;
        Resources::Put<Template>("Scenes/" + name, parsed.value());
    }

    // Plays until the ad clock reads `seconds` (the clock counts scaled game time outside ads). False,
    // with the reason, when it is still short a few seconds of frames later (an ad left on screen, a
    // stopped clock), so that a fault fails at once.
    ::testing::AssertionResult PlayUntilClock(const AdsManager& ads, float seconds) {
        const int frames = static_cast<int>((seconds - ads.time) * 60) + 5 * 60;
        for (int i = 0; i < frames && ads.time < seconds; ++i) host->Frame();
        if (ads.time >= seconds) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the ad clock stands at " << ads.time << " s after " << frames
                                             << " frames, short of " << seconds << " s (an ad still showing: "
                                             << ads.showingAds << ")";
    }
    static OfflineAdBehaviour ThreeSecondVideos() {
        OfflineAdBehaviour b;
        b.videoSeconds = 3;
        return b;
    }

    // Set before SetUp installs the network.
    OfflineAdBehaviour behaviour = ThreeSecondVideos();
    OfflineAdNetwork* network = nullptr;
};

}  // namespace nf::test
