/*
 * Hashes text into a seed and scales raw 32-bit engine output into ranges, one draw per value.
 */
#include "tools/content/generator/DeterministicRandom.h"

namespace nf::content {

uint32_t DeterministicRandom::SeedOf(std::string_view text) {
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char c : text) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

// Dividing by 2^32 keeps the result below 1.
double DeterministicRandom::Unit() { return static_cast<double>(m_Engine()) / 4294967296.0; }

float DeterministicRandom::Range(float min, float max) { return min + static_cast<float>(Unit()) * (max - min); }

int DeterministicRandom::Range(int min, int maxExclusive) {
    // An empty range uses no draw, so the values that follow do not shift.
    if (maxExclusive <= min) return min;
    return min + static_cast<int>(Unit() * (maxExclusive - min));
}

}  // namespace nf::content
