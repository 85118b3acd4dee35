#pragma once
#include <cstdint>

namespace nf {

// Counts heap allocations made through operator new in this program (the benchmark binary replaces
// the global operator new to count them).
class AllocationCounter {
public:
    static uint64_t Count();
};

}  // namespace nf
