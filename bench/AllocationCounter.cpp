/*
 * Replaces the global allocation operators so that each call to new adds one to a tally kept per
 * thread. The new forms lead to Allocate, directly or through AllocateNoThrow, while the delete
 * forms only free the block and leave the tally as it is. Callers read the tally twice and take
 * the difference.
 */
#include "AllocationCounter.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Being thread-local, it needs no lock, and allocations on other threads do not disturb a
// measurement.
thread_local uint64_t t_Allocations = 0;

void* Allocate(std::size_t size, std::size_t alignment) {
    ++t_Allocations;
    // A request for zero bytes must still yield a non-null pointer, which malloc(0) does not
    // promise.
    if (size == 0) size = 1;
    // The plain forms pass alignment 0 and so take malloc. aligned_alloc gets a size rounded up to
    // a multiple of the alignment: 100 bytes at 64 become 128.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p) throw std::bad_alloc();
    return p;
}

void* AllocateNoThrow(std::size_t size, std::size_t alignment) noexcept {
    try {
        return Allocate(size, alignment);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace

namespace nf {
uint64_t AllocationCounter::count() { return t_Allocations; }
}  // namespace nf

void* operator new(std::size_t size) { return Allocate(size, 0); }
void* operator new[](std::size_t size) { return Allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return Allocate(size, static_cast<std::size_t>(a)); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return AllocateNoThrow(size, 0); }
void* operator new(std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size, static_cast<std::size_t>(a));
}
void* operator new[](std::size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    return AllocateNoThrow(size, static_cast<std::size_t>(a));
}
// Memory from both malloc and aligned_alloc is released with free, so the sized and aligned forms
// can ignore their extra arguments.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
