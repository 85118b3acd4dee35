#pragma once
#include <array>
#include <string_view>

#include "data/BuildSettings.h"
#include "data/SeriesType.h"
#include "data/StoredKeys.h"

namespace nf {

// The game's constants. Arrays are indexed by SeriesType (read them through
// FunctionHelper::GetIndexOrHighest). The build settings come from "Settings.json".
class Const {
public:
    static constexpr std::array<std::string_view, SeriesTypeCount> SERIES_NAME{"", "MAIN", "DAILY"};
    static constexpr std::array<int, SeriesTypeCount> NUM_TOTAL_STAGE{0, 38, 6};
    static constexpr const char* PREF_VIBRATE = StoredKeys::Vibrate.name;
    static constexpr const char* TOGGLE_MODE = StoredKeys::ControlMode.name;
    static constexpr int ADS_STAGE_INDEX = 2;
    static constexpr int RATING_POPUP_INDEX = 2;
    static constexpr float TIME_BETWEEN_ADS = 30.0f;
    static constexpr const char* SFX_TING = "ting";
    static constexpr const char* LAST_GAME_INFO = "LastGameInfo";

    static constexpr const char* SETTINGS_FILE_PATH = "Settings.json";
    // Loaded on first use; every member must be present as a non-empty text (ContentError otherwise).
    static const BuildSettings& Settings();

    static void ResetForTests();
};

}  // namespace nf
