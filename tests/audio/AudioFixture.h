#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Resources.h"
#include "engine/core/StateReset.h"
#include "engine/core/World.h"
#include "engine/template/Instantiate.h"
#include "engine/template/Template.h"

namespace nf::test {

// A world at 50 frames per second with a (recording) audio system, an in-memory preferences store,
// an empty content root whose clips the test puts into the resource cache, and an audio manager placed
// from a template with its three sources.
class AudioFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;
    static constexpr const char* kManagerTemplate = R"({
      "name": "Audio",
      "components": [ { "type": "AudioManager",
                        "fields": { "m_BgmSource": "Bgm", "m_SfxSource": "Sfx", "m_VoiceSource": "Voice" } } ],
      "children": [
        { "name": "Bgm", "components": [ { "type": "AudioSource", "fields": { "playOnAwake": false } } ] },
        { "name": "Sfx", "components": [ { "type": "AudioSource", "fields": { "playOnAwake": false } } ] },
        { "name": "Voice", "components": [ { "type": "AudioSource", "fields": { "playOnAwake": false } } ] }
      ] })";

    void SetUp() override {
        Log::SetConsole(false);
        Preferences::Install(std::make_unique<Preferences>());
        m_Root = std::filesystem::temp_directory_path() / "nf-audio-empty-content";
        std::filesystem::create_directories(m_Root);
        Resources::SetRoot(m_Root);
        ResetProcessState();
        m_LogMark = Log::NextIndex();
    }
    void TearDown() override {
        ResetProcessState();
    }

    // A silent clip of `seconds` put into the resource cache under `path`, as if loaded from there; its
    // name is the last part.
    std::shared_ptr<AudioClip> PutClip(const std::string& path, float seconds = 1) {
        constexpr int rate = 1000;
        auto clip = std::make_shared<AudioClip>(std::filesystem::path(path).filename().string(), 1, rate,
                                                std::vector<int16_t>(static_cast<std::size_t>(seconds * rate)));
        clip->SetPath(Resources::Normalize(path));
        Resources::Put<AudioClip>(path, clip);
        return clip;
    }
    AudioManager& PlaceManager() {
        auto parsed = Template::ParseText(kManagerTemplate, "AudioManager.json");
        EXPECT_TRUE(parsed.ok());
        GameObject* root = Instantiate(*parsed.value(), nullptr, world);
        return *root->GetComponent<AudioManager>();
    }
    AudioSource& Source(const char* name) { return *world.Find(name)->GetComponent<AudioSource>(); }
    std::vector<AudioPlayRecord> Plays() { return audio.TakePlays(); }
    // Whether the resource cache still holds a clip under `path` (nothing is on disk behind it).
    static bool ClipAssetCached(const std::string& path) { return Resources::LoadQuiet<AudioClip>(path) != nullptr; }
    std::vector<std::string> Errors() const { return ErrorsSince(m_LogMark); }
    static std::vector<std::string> ErrorsSince(uint64_t mark) {
        std::vector<std::string> texts;
        for (const LogLine& line : Log::LinesSince(mark))
            if (line.level == LogLevel::Error) texts.push_back(line.text);
        return texts;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.Frame();
    }

    World world{std::make_unique<FixedStepClock>(kStep)};
    AudioSystem& audio = world.AddSystem<AudioSystem>();

private:
    std::filesystem::path m_Root;
    uint64_t m_LogMark = 0;
};

}  // namespace nf::test
