#pragma once
#include <string>

namespace nf {

// The analytics SDK's default app handle, handed out once its dependency check succeeded.
struct AnalyticsApp {
    std::string name;
};

}  // namespace nf
