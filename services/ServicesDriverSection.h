#pragma once

namespace nf {

// The services' part of the automation driver: the "services" state section (banner, full-screen ad,
// ad clock and pacing stamp, reward answers, notification channel and reminders, debug mode) and the
// "ads" request that sets the offline ad network's behaviour or presses the close button of its
// full-screen ad (protocol in AutomationDriver.h).
void RegisterServicesDriverSection();

}  // namespace nf
