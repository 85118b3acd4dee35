#pragma once
#include <cstdint>

namespace nf::content {

// Tileable value noise: smooth random values on a lattice that repeats every `period` cells.
class ValueNoise {
public:
    ValueNoise(uint32_t seed, int period) : m_Seed(seed), m_Period(period) {}
    // 0…1 at lattice coordinates (x, y).
    float At(float x, float y) const;
    // Sum of `octaves` layers, each of double frequency and half weight; 0…1.
    float Fractal(float x, float y, int octaves) const;

private:
    float Lattice(int x, int y, int period) const;
    float AtPeriod(float x, float y, int period) const;
    uint32_t m_Seed;
    int m_Period;
};

}  // namespace nf::content
