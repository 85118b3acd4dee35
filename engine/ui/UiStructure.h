#pragma once
#include <cstdint>

namespace nf {

// A counter bumped whenever a UI component is created or destroyed anywhere, so that what a
// RectTransform found on its object and around it can be kept until the next change.
class UiStructure {
public:
    static uint64_t version() { return s_Version; }
    static void Changed() { ++s_Version; }

private:
    static inline uint64_t s_Version = 1;
};

}  // namespace nf
