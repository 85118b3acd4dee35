#pragma once
#include <cstdint>

namespace nf {

// Counts the heap allocations of the bench binary (its global operator new is replaced by one that
// counts, then allocates as usual).
class AllocationCounter {
public:
    // Allocations made on this thread so far.
    static uint64_t count();

    // Allocations made on this thread between construction and now.
    class Scope {
    public:
        Scope() : m_Start(count()) {}
        uint64_t allocations() const { return count() - m_Start; }

    private:
        uint64_t m_Start;
    };
};

}  // namespace nf
