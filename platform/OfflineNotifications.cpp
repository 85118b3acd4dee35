/*
 * Keeps notification channels and reminders in memory and mirrors them to a JSON file. Each
 * registration, accepted send or cancel changes a list and then calls Persist, which rewrites the
 * whole file from both lists. A channel has to be registered before a notification is sent to it,
 * or the notification is dropped with a warning. Nothing here reads the file back, so a new object
 * starts empty.
 */
#include "platform/OfflineNotifications.h"

#include <algorithm>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/GuardedFile.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace nf {

OfflineNotifications::OfflineNotifications(std::optional<std::filesystem::path> dataDir) {
    // Without a folder m_File stays empty, which makes Persist return at once.
    if (dataDir) m_File = *dataDir / kFileName;
}

OfflineNotifications* OfflineNotifications::Installed() {
    // The pointer form of dynamic_cast gives null for another implementation instead of throwing.
    return dynamic_cast<OfflineNotifications*>(&Platform::Notifications());
}

void OfflineNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Ids stay unique: registering one again overwrites its entry in place, so the channel keeps
    // its position.
    const auto same = std::find_if(m_Channels.begin(), m_Channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (same != m_Channels.end())
        *same = channel;
    else
        m_Channels.push_back(channel);
    Persist();
}

void OfflineNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    const bool known = std::any_of(m_Channels.begin(), m_Channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == channelId; });
    if (!known) {
        Log::Warning("Notification dropped: channel \"{}\" is not registered", channelId);
        return;
    }
    // A fire time past the years a stored date can hold would be written as one no reader takes.
    if (!IsInLocalTimeRange(notification.fireTime)) {
        Log::Warning("Notification dropped: its fire time {} is not {}", FormatIsoLocalTime(notification.fireTime),
                     LocalTimeRangeText());
        return;
    }
    m_Notifications.push_back({channelId, notification});
    Persist();
}

void OfflineNotifications::CancelAllDisplayedNotifications() {
    const LocalTime now = LocalClock::Now();
    // A reminder due exactly now counts as displayed; the scheduled cancel uses the opposite test,
    // so each reminder falls to one of the two.
    std::erase_if(m_Notifications, [now](const Scheduled& s) { return s.notification.fireTime <= now; });
    Persist();
}

void OfflineNotifications::CancelAllScheduledNotifications() {
    const LocalTime now = LocalClock::Now();
    std::erase_if(m_Notifications, [now](const Scheduled& s) { return s.notification.fireTime > now; });
    Persist();
}

void OfflineNotifications::Persist() {
    if (!m_File) return;
    nlohmann::json channels = nlohmann::json::array(), reminders = nlohmann::json::array();
    for (const NotificationChannel& c : m_Channels)
        channels.push_back({{"id", c.id},
                            {"title", c.title},
                            {"description", c.description},
                            {"importance", static_cast<int>(c.importance)},
                            {"lockScreenVisibility", c.lockScreenVisibility}});
    for (const Scheduled& s : m_Notifications)
        reminders.push_back({{"channel", s.channelId},
                             {"title", s.notification.title},
                             {"text", s.notification.text},
                             {"fireTime", FormatIsoLocalTime(s.notification.fireTime)},
                             {"smallIcon", s.notification.smallIcon},
                             {"largeIcon", s.notification.largeIcon}});
    std::error_code ec;
    // The error code keeps a failed folder creation from throwing; only the result of the write
    // below is examined.
    std::filesystem::create_directories(m_File->parent_path(), ec);
    const GuardedFile::Result written =
        GuardedFile::Replace(*m_File, nlohmann::json{{"channels", channels}, {"reminders", reminders}}.dump(2) + '\n');
    if (!written.ok() && written.problem != m_LoggedProblem)
        Log::Error("Reminders could not be written: {}", written.problem);
    // Updated on every write, so problem A twice in a row logs once, while A, then B, then A logs
    // three times.
    m_LoggedProblem = written.problem;
}

}  // namespace nf
