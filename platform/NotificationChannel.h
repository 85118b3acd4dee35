#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace nf {

// A notification channel as the notification service registers it.
struct NotificationChannel {
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    std::string id;
    std::string title;
    std::string description;
    Importance importance = Importance::Default;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    int lockScreenVisibility = 0;  // 0: private
    std::vector<int64_t> vibrationPattern;
};

}  // namespace nf
