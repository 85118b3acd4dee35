#pragma once
#include <string>

#include "platform/LocalNotification.h"
#include "platform/NotificationChannel.h"

namespace nf {

// The device's local notification service. Main thread.
class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules `notification` on a registered channel.
    virtual void SendNotification(const LocalNotification& notification, const std::string& channelId) = 0;
    // Removes the app's notifications already shown.
    virtual void CancelAllDisplayedNotifications() = 0;
    // Cancels the app's notifications not shown yet.
    virtual void CancelAllScheduledNotifications() = 0;
};

}  // namespace nf
