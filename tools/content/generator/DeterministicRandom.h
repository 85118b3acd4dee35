#pragma once
#include <cstdint>
#include <random>
#include <string_view>

namespace nf::content {

// Random numbers that are the same on every platform and run: std::mt19937's raw output (its sequence
// is fixed by the standard) turned into ranges here, not through the library's distributions.
class DeterministicRandom {
public:
    explicit DeterministicRandom(uint32_t seed) : m_Engine(seed) {}
    // A seed from text, e.g. the resource path of what is generated.
    static uint32_t SeedOf(std::string_view text);

    float Range(float min, float max);          // [min, max)
    int Range(int min, int maxExclusive);        // [min, maxExclusive)

private:
    double Unit();
    std::mt19937 m_Engine;
};

}  // namespace nf::content
