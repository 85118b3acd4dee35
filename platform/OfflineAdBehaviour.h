#pragma once
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace nf {

// How the offline ad network behaves: set by tests, by the automation driver ("ads" request) and by the
// player in "<dataDir>/offline-ads.json", as one JSON object with any of these members:
//   "fill"               bool: loads succeed (true) or fail with "No fill" (false)
//   "loadSeconds"        seconds from a load request to its answer
//   "videoSeconds"       length of a rewarded video
//   "lateRewardSeconds"  null: the reward comes at the end of the video; a number: it comes that long
//                        after the player closes a video watched to the end
//   "off"                bool: a quiet network: no banner and no interstitial fills, and a rewarded video
//                        is granted at once without being shown
// Times are real seconds, at most kMaxSeconds.
struct OfflineAdBehaviour {
    static constexpr float kMaxSeconds = 600.0f;
    static constexpr const char* kFileName = "offline-ads.json";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;  // a few members; anything longer is no behaviour

    bool fill = true;
    float loadSeconds = 0.5f;
    float videoSeconds = 5.0f;
    std::optional<float> lateRewardSeconds{};
    bool off = false;

    // Whether a load now answers filled: banners and interstitials need fill and the network on; a video
    // is granted unseen when the network is off.
    bool FillsDisplayAds() const { return fill && !off; }
    bool FillsVideos() const { return fill || off; }

    // Applies the members present in `changes`; on a wrong member nothing changes and the answer names
    // it ("videoSeconds must be a number from 0 to 600").
    std::optional<std::string> Apply(const nlohmann::json& changes);
    nlohmann::json ToJson() const;

    // The behaviour in `file`; the defaults when there is no such file. A file that cannot be read or
    // used (also a folder or a FIFO at the name, which is never waited on) is reported in `error`
    // (naming the file and the member) and the defaults are answered.
    static OfflineAdBehaviour Read(const std::filesystem::path& file, std::string& error);
};

}  // namespace nf
