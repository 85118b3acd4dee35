#pragma once
#include <string_view>

namespace nf {

// The two series of collections; stored as its integer and used as an index into Const's arrays.
enum class SeriesType { Unset = 0, Main = 1, Daily = 2 };

inline constexpr int SeriesTypeCount = 3;

// The enumeration's name ("Unset", "Main", "Daily"), as log lines and resource paths write it.
constexpr std::string_view SeriesTypeName(SeriesType type) {
    switch (type) {
        case SeriesType::Unset:
            return "Unset";
        case SeriesType::Main:
            return "Main";
        case SeriesType::Daily:
            return "Daily";
    }
    return "Unset";
}

}  // namespace nf
