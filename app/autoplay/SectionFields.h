#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/SeriesType.h"
#include "engine/ui/Rect.h"

namespace nf::SectionFields {

// The boolean member `key`; false when it is missing or not a boolean.
inline bool Flag(const nlohmann::json& section, const char* key) {
    const auto it = section.find(key);
    return it != section.end() && it->is_boolean() && it->get<bool>();
}

// The section's "series"; Main unless it names the daily series.
inline SeriesType SeriesOf(const nlohmann::json& section) {
    const std::string name = section.value("series", std::string());
    return name == SeriesTypeName(SeriesType::Daily) ? SeriesType::Daily : SeriesType::Main;
}

// The toy's screen rectangle [x, y, width, height] of the hub's section.
inline std::optional<Rect> ToyRect(const nlohmann::json& hub) {
    const auto rect = hub.find("rect");
    if (rect == hub.end() || !rect->is_array() || rect->size() != 4) return std::nullopt;
    for (const nlohmann::json& v : *rect)
        if (!v.is_number()) return std::nullopt;
    return Rect{(*rect)[0].get<float>(), (*rect)[1].get<float>(), (*rect)[2].get<float>(), (*rect)[3].get<float>()};
}

}  // namespace nf::SectionFields
