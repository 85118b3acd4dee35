#pragma once

namespace nf {

// Adds "user" to the driver's state answer: the progress document stored in preference "USER_DATA",
// parsed, or null when there is none or it is not JSON (the raw text stays visible under "prefs").
void RegisterProgressStateSection();

}  // namespace nf
