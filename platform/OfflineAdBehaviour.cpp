/*
 * Turns JSON into the offline ad settings and back. Read loads a file, parses it and hands the
 * document to Apply on a default object. Apply checks member by member and returns the message for
 * the first one it refuses, which Read prefixes with the file's path. ToJson writes the same
 * members Apply knows.
 */
#include "platform/OfflineAdBehaviour.h"

#include <cmath>

#include "engine/core/GuardedFile.h"

namespace nf {

namespace {

// Both ends of the range are allowed: 0 and 600 pass, while -1, 600.5 and the text "5" give
// nullopt. The check is made on the double, before narrowing to float.
std::optional<float> Seconds(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double seconds = value.get<double>();
    if (!std::isfinite(seconds) || seconds < 0 || seconds > OfflineAdBehaviour::kMaxSeconds) return std::nullopt;
    return static_cast<float>(seconds);
}

std::string SecondsRule(const std::string& key) {
    // The cast to int makes the message say 600 rather than 600.000000.
    return key + " must be a number from 0 to " + std::to_string(static_cast<int>(OfflineAdBehaviour::kMaxSeconds));
}

}  // namespace

std::optional<std::string> OfflineAdBehaviour::Apply(const nlohmann::json& changes) {
    if (!changes.is_object()) return std::string("the ad behaviour must be a JSON object");
    // Changes collect in a copy that replaces this object only after the whole loop. With a valid
    // "fill" and a "videoSeconds" of 700, neither is applied.
    OfflineAdBehaviour next = *this;
    for (const auto& [key, value] : changes.items()) {
        if (key == "fill" || key == "off") {
            if (!value.is_boolean()) return key + " must be true or false";
            (key == "fill" ? next.fill : next.off) = value.get<bool>();
        } else if (key == "loadSeconds" || key == "videoSeconds") {
            const std::optional<float> seconds = Seconds(value);
            if (!seconds) return SecondsRule(key);
            (key == "loadSeconds" ? next.loadSeconds : next.videoSeconds) = *seconds;
        } else if (key == "lateRewardSeconds") {
            // Here nullopt has two meanings, so the next line tests for null again: null is a
            // valid setting that clears the delay, while -1 also gives nullopt but is an error.
            const std::optional<float> seconds = value.is_null() ? std::nullopt : Seconds(value);
            if (!value.is_null() && !seconds) return SecondsRule(key) + ", or null";
            next.lateRewardSeconds = seconds;
        } else {
            return "unknown member \"" + key + "\" (known: fill, loadSeconds, videoSeconds, lateRewardSeconds, off)";
        }
    }
    *this = next;
    return std::nullopt;
}

nlohmann::json OfflineAdBehaviour::ToJson() const {
    // An unset late reward is written as null rather than left out, so applying this output to
    // another object clears its delay too.
    return {{"fill", fill},
            {"loadSeconds", loadSeconds},
            {"videoSeconds", videoSeconds},
            {"lateRewardSeconds", lateRewardSeconds ? nlohmann::json(*lateRewardSeconds) : nlohmann::json(nullptr)},
            {"off", off}};
}

OfflineAdBehaviour OfflineAdBehaviour::Read(const std::filesystem::path& file, std::string& error) {
    error.clear();
    OfflineAdBehaviour behaviour;
    std::string text;
    const GuardedFile::Result read = GuardedFile::Read(file, text, kMaxFileBytes);
    // Having no file is normal: error stays empty, which is how a caller tells this from a refused
    // file.
    if (read.status == GuardedFile::Status::Missing) return behaviour;
    if (!read.ok()) {
        error = read.problem;
        return behaviour;
    }
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = file.string() + ": not JSON";
        return behaviour;
    }
    // A failed Apply leaves the object untouched, so it still holds the defaults when returned.
    if (const std::optional<std::string> wrong = behaviour.Apply(json)) error = file.string() + ": " + *wrong;
    return behaviour;
}

}  // namespace nf
