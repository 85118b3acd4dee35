/*
 * Reminders follow the app's pause state: a pause builds the whole series from the clock, the
 * stored switch and the player's progress, and a return to the foreground wipes it, so the next
 * pause starts afresh. m_Scheduled lets one stay in the background schedule only once. It begins
 * as true and Start clears it after registering the channel, so a first pause that comes before
 * Start sends nothing.
 */
#include "services/NotificationManager.h"

#include <chrono>

#include "data/Collections.h"
#include "data/GamePreferences.h"
#include "data/User.h"
#include "data/UserData.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/locale/Localization.h"
#include "platform/Platform.h"

namespace nf {

NF_REGISTER_COMPONENT(NotificationManager)

namespace {

void WriteFlag(const IntKey& key, bool on) {
    GamePreferences::SetOn(key, on);
    GamePreferences::Save();
}

// A double field through the visitor's float (templates, the driver).
void DoubleField(FieldVisitor& v, const char* name, double& value) {
    // The value passes through float even when the visitor leaves it alone; 1.0 and 20.0 survive
    // exactly, while 0.1 comes back slightly changed.
    float asFloat = static_cast<float>(value);
    v.Field(name, asFloat);
    value = asFloat;
}


}  // namespace

void NotificationManager::Fields(FieldVisitor& v) {
    v.Field("m_ChannelId", m_ChannelId);
    v.Field("m_GameName", m_GameName);
    v.Field("m_NotificationDailyContent", m_NotificationDailyContent);
    v.Field("m_NotificationContent", m_NotificationContent);
    DoubleField(v, "m_NextDays", m_NextDays);
    DoubleField(v, "m_Hour", m_Hour);
    v.Field("m_Repeat", m_Repeat);
    v.Field("m_RepeatCount", m_RepeatCount);
}

void NotificationManager::Awake() {
    // Only the instance that wins the claim clears reminders; a later copy leaves them as they
    // are.
    if (!ClaimPersistentInstance(instance, *this)) return;
    ClearNotifications();
    CancelNotifications();
}

void NotificationManager::Start() {
    if (instance.Get() != this) return;  // a later copy, destroyed at the end of this frame
    NotificationChannel channel;
    channel.id = m_ChannelId;
    channel.title = m_GameName;
    channel.description = m_GameName + "'s notifications";
    channel.importance = NotificationChannel::Importance::High;
    Platform::Notifications().RegisterChannel(channel);
    Log::Info("{} - {} - {}", m_ChannelId, m_GameName, Localization::SourceText(m_NotificationContent));
    m_Scheduled = false;
}

void NotificationManager::OnApplicationPause(bool paused) {
    if (instance.Get() != this) return;
    if (!paused) {
        m_Scheduled = false;
        ClearNotifications();
        CancelNotifications();
        return;
    }
    if (m_Scheduled) return;
    // Set before the preference is checked, so a further pause without a return does nothing even
    // if reminders were off.
    m_Scheduled = true;
    if (localNotification()) CreateNotifications();
}

void NotificationManager::CreateNotifications() {
    if (!autoNotify) return;
    const LocalTime now = LocalClock::Now();
    const auto today = std::chrono::floor<std::chrono::days>(now);
    // Counted from local midnight: with the defaults, a pause at 21:30 aims at 20:00 tomorrow,
    // 22.5 hours or 81000 seconds away.
    const auto target = today + std::chrono::duration<double, std::ratio<86400>>(m_NextDays) +
                        std::chrono::duration<double, std::ratio<3600>>(m_Hour);
    const double seconds = std::chrono::duration<double>(target - now).count();
    const int64_t delay = static_cast<int32_t>(static_cast<int64_t>(seconds));
    if (m_Repeat)
        CreateWeeklyNotification(delay);
    else
        CreateNotification(delay);
}

void NotificationManager::CreateWeeklyNotification(int64_t delaySeconds) {
    // The cast keeps whole days only, so 1.5 would space reminders one day apart although the
    // first still waits the full 1.5. With the defaults, the twelfth comes 11 * 86400 = 950400
    // seconds after the first.
    const int64_t spacing = static_cast<int64_t>(m_NextDays) * kSecondsPerDay;
    for (int index = 0; index < m_RepeatCount; ++index)
        Platform::Notifications().SendNotification(GetAndroidNotification(delaySeconds + index * spacing, index),
                                                   m_ChannelId);
}

void NotificationManager::CreateNotification(int64_t delaySeconds) {
    Platform::Notifications().SendNotification(GetAndroidNotification(delaySeconds, 0), m_ChannelId);
}

LocalNotification NotificationManager::GetAndroidNotification(int64_t delaySeconds, int index) const {
    LocalNotification notification;
    notification.title = m_GameName;
    notification.text = GetNotificationContent(index);
    // The clock is read again for each reminder, so the delay counts from this call and not from
    // the moment CreateNotifications measured.
    notification.fireTime = LocalClock::Now() + std::chrono::seconds(delaySeconds);
    notification.smallIcon = kSmallIcon;
    notification.largeIcon = kLargeIcon;
    return notification;
}

std::string NotificationManager::GetNotificationContent(int index) const {
    // k is the one-based place of the collection this reminder names. With 3 available, index 0
    // gives k = 4 and reads daily[3]; if the list holds 5, index 2 gives k = 6 and gets the
    // general text.
    const int k = User::data().available_daily_collection + index + 1;
    const auto& daily = Collections::rawDataDailyCollection();
    if (k < 1 || static_cast<int>(daily.size()) < k) return Localization::Text(m_NotificationContent);
    // The name is translated first and then placed in the sentence. Both are fixed here, in the
    // language current at scheduling.
    return Localization::Text(m_NotificationDailyContent,
                              {Localization::Text(daily[static_cast<std::size_t>(k - 1)]->NameText())});
}

void NotificationManager::ClearNotifications() { Platform::Notifications().CancelAllDisplayedNotifications(); }

void NotificationManager::CancelNotifications() { Platform::Notifications().CancelAllScheduledNotifications(); }

bool NotificationManager::localNotification() { return GamePreferences::IsOn(StoredKeys::LocalNotifications); }
void NotificationManager::SetLocalNotification(bool on) { WriteFlag(StoredKeys::LocalNotifications, on); }
bool NotificationManager::promptedPopup() { return GamePreferences::IsOn(StoredKeys::NotificationPopupShown); }
void NotificationManager::SetPromptedPopup(bool prompted) { WriteFlag(StoredKeys::NotificationPopupShown, prompted); }
void NotificationManager::SetGranted(bool granted) { WriteFlag(StoredKeys::NotificationsGranted, granted); }

void NotificationManager::ResetForTests() {
    instance.Reset();
    // The flag is static and would otherwise carry over from one test to the next.
    autoNotify = true;
}

}  // namespace nf
