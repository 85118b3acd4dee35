#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/INotifications.h"

namespace nf {

// The notification service on this machine: keeps the registered channels and the notifications sent,
// with their fire times, and writes them to "<dataDir>/reminders.json" after every change (atomically:
// a temporary file renamed over it; a folder or a FIFO at the name is left alone, never waited on). A
// problem writing the file is logged once, until a write succeeds again. A notification whose fire time
// has come counts as displayed. Nothing pops up on the desktop.
class OfflineNotifications final : public INotifications {
public:
    static constexpr const char* kFileName = "reminders.json";

    struct Scheduled {
        std::string channelId;
        LocalNotification notification;
    };

    // nullopt: kept in memory only.
    explicit OfflineNotifications(std::optional<std::filesystem::path> dataDir = std::nullopt);

    void RegisterChannel(const NotificationChannel& channel) override;
    void SendNotification(const LocalNotification& notification, const std::string& channelId) override;
    void CancelAllDisplayedNotifications() override;
    void CancelAllScheduledNotifications() override;

    const std::vector<NotificationChannel>& channels() const { return m_Channels; }
    const std::vector<Scheduled>& notifications() const { return m_Notifications; }

    // The installed notification service when it is this offline one, else null.
    static OfflineNotifications* Installed();

private:
    void Persist();

    std::optional<std::filesystem::path> m_File;
    std::vector<NotificationChannel> m_Channels;
    std::vector<Scheduled> m_Notifications;
    std::string m_LoggedProblem;  // the last write problem logged; empty after a good write
};

}  // namespace nf
