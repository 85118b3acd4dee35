#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace nf {

// Stored JSON (the preferences file, the progress record) is used only when it is whole and sane: valid
// JSON, no object holding the same member twice (a reader would silently keep one of the copies), and
// nested no deeper than a real record ever is, so nothing that walks it later recurses without bound.
constexpr int kStoredJsonMaxDepth = 64;

// Whether arrays and objects in `text` nest deeper than `limit` (brackets inside strings do not count).
bool NestsDeeperThan(std::string_view text, int limit);

// `text` parsed, or nullopt with `reason` set ("not valid JSON", "nested deeper than 64 levels",
// "member \"gems\" appears twice in one object").
template <class JsonType>
std::optional<JsonType> ParseStoredJson(std::string_view text, std::string& reason) {
    if (NestsDeeperThan(text, kStoredJsonMaxDepth)) {
        reason = "nested deeper than " + std::to_string(kStoredJsonMaxDepth) + " levels";
        return std::nullopt;
    }
    using Event = typename JsonType::parse_event_t;
    std::vector<std::set<std::string>> openObjects;  // the member names met so far in each open object
    std::string duplicate;
    const auto checkMembers = [&](int, Event event, JsonType& parsed) {
        if (event == Event::object_start) {
            openObjects.emplace_back();
        } else if (event == Event::object_end) {
            if (!openObjects.empty()) openObjects.pop_back();
        } else if (event == Event::key && !openObjects.empty() && parsed.is_string()) {
            const auto& name = parsed.template get_ref<const std::string&>();
            if (!openObjects.back().insert(name).second && duplicate.empty()) duplicate = name;
        }
        return true;
    };
    JsonType document = JsonType::parse(text, checkMembers, false);
    if (document.is_discarded()) {
        reason = "not valid JSON";
        return std::nullopt;
    }
    if (!duplicate.empty()) {
        reason = "member \"" + duplicate + "\" appears twice in one object";
        return std::nullopt;
    }
    return document;
}

}  // namespace nf
