#pragma once

namespace nf {

// A key of the preferences store with the kind of value stored under it and the value read while it is
// absent. GamePreferences reads and writes them.
struct IntKey {
    const char* name;
    int defaultValue;
};

struct FloatKey {
    const char* name;
    float defaultValue;
};

// A text key; absent, it reads as the empty text.
struct TextKey {
    const char* name;
};

// Every key the game keeps in the preferences store.
namespace StoredKeys {

// The progress document and the one-time wipe marker, written by User.
inline constexpr TextKey ProgressDocument{"USER_DATA"};
inline constexpr IntKey ClearedData{"CLEARED_DATA", 0};
// The first-run flag and the day of the first start (TimeManager).
inline constexpr IntKey HasPlayed{"HasPlayed", 0};
inline constexpr TextKey FirstLoginDate{"FirstLoginDate"};
// 1: easy control (the default); any other value: drag control.
inline constexpr IntKey ControlMode{"ToggleMode", 1};
// The settings' vibration switch: 1 on.
inline constexpr IntKey Vibrate{"SettingVibrate", 1};
// The language the player chose in Settings (a catalogue's code); absent: the system's language.
inline constexpr TextKey Language{"SettingLanguage"};
// The audio volumes; the effect volume is the settings' sound switch.
inline constexpr FloatKey BgmVolume{"BGM_VOLUME", 1};
inline constexpr FloatKey SfxVolume{"SFX_VOLUME", 1};
inline constexpr FloatKey VoiceVolume{"VOICE_VOLUME", 1};
// The collection browser's scroll position per series (1 is the top).
inline constexpr FloatKey MainBrowserScroll{"MainVerticalNormalizedPosition", 1};
inline constexpr FloatKey DailyBrowserScroll{"DailyVerticalNormalizedPosition", 1};
// 1 once the hub has shown its rating popup.
inline constexpr IntKey RatingPopupShown{"RATING_POPUP", 0};
// The gems the bonus offer won, waiting for a daily hub to pay them.
inline constexpr IntKey DailyBonus{"DailyBonus", 0};
// The reminder switches: reminders on, the permission popup shown, the permission granted (never read).
inline constexpr IntKey LocalNotifications{"LOCAL_NOTI", 1};
inline constexpr IntKey NotificationPopupShown{"PROMPT_POPUP", 0};
inline constexpr IntKey NotificationsGranted{"NOTI_GRANTED", 0};

}  // namespace StoredKeys

}  // namespace nf
