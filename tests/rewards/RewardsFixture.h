#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/Characters.h"
#include "data/User.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"
#include "platform/OfflineAdNetwork.h"
#include "platform/OfflineAnalytics.h"
#include "platform/Platform.h"
#include "platform/ServiceEventLog.h"
#include "services/FirebaseManager.h"
#include "tests/ui/ShellFixture.h"

namespace nf::test {

// The shipped reward screens in the headless engine, with the persistent managers placed, analytics
// recorded in `events`, a quiet offline ad network (rewarded videos granted at once), and the hub and
// the level replaced by recording screens.
class RewardsFixture : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Platform::SetEventLog(events);
        Platform::Install(std::make_unique<OfflineAnalytics>(
            events, OfflineAnalytics::Settings{DependencyStatus::Available, std::chrono::milliseconds(0), false}));
        OfflineAdBehaviour quiet;
        quiet.off = true;  // a rewarded video is granted at once
        quiet.loadSeconds = 0;
        Platform::Install(std::make_unique<OfflineAdNetwork>(quiet));
        ASSERT_TRUE(Instantiate("Prefabs/Services", nullptr, world())) << "the persistent managers, the ads manager among them";
        for (int i = 0; i < 200 && !FirebaseManager::FirebaseReady.load(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        PutRecordingScene("ShowCollection");
        PutRecordingScene("Game");
    }
    // Frames with the ad network's time moving too, until `done` (at most `limit` frames); the network
    // answers on its own thread, so each frame leaves it a moment.
    template <class Done>
    bool RunUntil(Done done, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            if (OfflineAdNetwork* ads = OfflineAdNetwork::Installed()) ads->Advance(kFrameSeconds);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Frames(1);
        }
        return done();
    }

    // Replaces the shipped scene `name` with a copy whose `component` lacks the field `field`.
    static void PutSceneWithout(const std::string& name, const std::string& component, const std::string& field) {
        const std::string path = "Scenes/" + name;
        const std::optional<std::string> text = Resources::LoadText(path);
        ASSERT_TRUE(text) << path;
        TemplateJson scene = TemplateJson::parse(*text);
        ASSERT_TRUE(EraseField(scene, component, field)) << path << " has no " << component << "." << field;
        auto parsed = Template::Parse(scene, path + ".json");
        ASSERT_TRUE(parsed.ok()) << parsed.error().message;
        Resources::Put<Template>(path, parsed.value());
    }

    // Loads a screen and runs until it stands.
    void Open(const std::string& scene) {
        navigator().Load(scene);
        Settle();
        Frames(1);
    }
    // The stored progress document.
    nlohmann::json Stored() { return nlohmann::json::parse(prefs().GetString(User::USER_DATA, "{}"), nullptr, false); }
    // The game events ("game_event_release") logged so far, as {parameter: value}.
    std::vector<std::pair<std::string, std::string>> GameEvents() {
        for (auto& record : events->TakePending()) m_Records.push_back(std::move(record));
        std::vector<std::pair<std::string, std::string>> found;
        for (const nlohmann::json& r : m_Records)
            if (r.value("type", "") == "event" && r.value("name", "") == "game_event_release")
                found.emplace_back(r.value("parameter", ""), r.value("value", ""));
        return found;
    }
    nlohmann::json Rewards() { return Drive({{"op", "state"}})["rewards"]; }
    double RealClock() { return world().realClock(); }

    std::shared_ptr<ServiceEventLog> events = std::make_shared<ServiceEventLog>();

private:
    static bool EraseField(TemplateJson& node, const std::string& component, const std::string& field) {
        if (node.contains("components"))
            for (TemplateJson& c : node["components"])
                if (c.value("type", "") == component && c.contains("fields") && c["fields"].erase(field) > 0) return true;
        if (node.contains("children"))
            for (TemplateJson& child : node["children"])
                if (EraseField(child, component, field)) return true;
        return false;
    }

    std::vector<nlohmann::json> m_Records;
};

}  // namespace nf::test
