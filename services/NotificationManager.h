#pragma once
#include <cstdint>
#include <string>

#include "data/StoredKeys.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "platform/LocalNotification.h"

namespace nf {

// Return reminders through the device's notification service (Platform::Notifications()). Nothing is
// scheduled in the foreground: going to the background schedules, once per stay there, a daily series
// of reminders at m_Hour naming the daily collections still to open; coming back removes every
// reminder, shown or pending. The hub clears `autoNotify` once the player has run out of content.
//
// One instance lives across screen changes; later copies destroy themselves.
class NotificationManager : public Behaviour {
    NF_COMPONENT(NotificationManager)
public:
    static constexpr const char* LOCAL_NOTI = StoredKeys::LocalNotifications.name;
    static constexpr const char* PROMPT_POPUP = StoredKeys::NotificationPopupShown.name;
    static constexpr const char* NOTI_GRANTED = StoredKeys::NotificationsGranted.name;
    static constexpr const char* kSmallIcon = "icon_0";
    static constexpr const char* kLargeIcon = "icon_1";
    static constexpr int64_t kSecondsPerDay = 86400;

    static inline Ref<NotificationManager> instance;
    // Reminders are allowed in this run (true at every start).
    static inline bool autoNotify = true;

    std::string m_ChannelId = "nf_default_channel";
    std::string m_GameName = "Nimbus Fold";
    // Catalogue ids of the reminders' texts: the daily one names the toy that unlocks ("{0}").
    std::string m_NotificationDailyContent = "reminder.daily";
    std::string m_NotificationContent = "reminder.general";
    double m_NextDays = 1.0;
    double m_Hour = 20.0;
    bool m_Repeat = true;
    int m_RepeatCount = 12;

    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

    std::string GetNotificationContent(int index) const;
    virtual void CreateNotifications();
    void CreateNotification(int64_t delaySeconds);
    void CreateWeeklyNotification(int64_t delaySeconds);
    LocalNotification GetAndroidNotification(int64_t delaySeconds, int index) const;
    void ClearNotifications();
    void CancelNotifications();

    // Preferences "LOCAL_NOTI", "PROMPT_POPUP", "NOTI_GRANTED", each written with an immediate save.
    static bool localNotification();
    static void SetLocalNotification(bool on);
    static bool promptedPopup();
    static void SetPromptedPopup(bool prompted);
    static bool granted() { return true; }
    static void SetGranted(bool granted);

    bool scheduled() const { return m_Scheduled; }

    static void ResetForTests();

private:
    bool m_Scheduled = true;
};

}  // namespace nf
