#pragma once
#include <cstdint>

namespace nf {

// The full 128-bit product of two 64-bit words, in plain 64-bit arithmetic: no compiler's 128-bit
// integer, which 32-bit targets (armeabi-v7a, x86 Android) lack.
struct WideProduct {
    uint64_t high = 0;
    uint64_t low = 0;
    bool operator==(const WideProduct&) const = default;
};

constexpr WideProduct MultiplyWide(uint64_t a, uint64_t b) {
    const uint64_t aLow = a & 0xffffffffu, aHigh = a >> 32;
    const uint64_t bLow = b & 0xffffffffu, bHigh = b >> 32;
    const uint64_t lowLow = aLow * bLow;
    const uint64_t highLow = aHigh * bLow;
    const uint64_t lowHigh = aLow * bHigh;
    const uint64_t highHigh = aHigh * bHigh;
    // The middle column with the carry out of the low one; it cannot overflow 64 bits.
    const uint64_t middle = (lowLow >> 32) + (highLow & 0xffffffffu) + (lowHigh & 0xffffffffu);
    return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xffffffffu)};
}

}  // namespace nf
