/*
 * Computes repeating noise by hashing lattice corners and blending between them. At and Fractal
 * both go through AtPeriod, which reads four corners from Lattice; the result depends on just the
 * seed, the period and the coordinates.
 */
#include "tools/content/generator/ValueNoise.h"

#include <cmath>

namespace nf::content {

float ValueNoise::Lattice(int x, int y, int period) const {
    // The second modulo brings negative coordinates into range: with period 8, -1 gives -1, then
    // 7, so the left neighbour of cell 0 is cell 7.
    x = ((x % period) + period) % period;
    y = ((y % period) + period) % period;
    uint32_t h = m_Seed ^ (static_cast<uint32_t>(x) * 374761393u) ^ (static_cast<uint32_t>(y) * 668265263u) ^
                 (static_cast<uint32_t>(period) * 2246822519u);
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

float ValueNoise::AtPeriod(float x, float y, int period) const {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Lattice(x0, y0, period), b = Lattice(x0 + 1, y0, period);
    const float c = Lattice(x0, y0 + 1, period), d = Lattice(x0 + 1, y0 + 1, period);
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

float ValueNoise::At(float x, float y) const { return AtPeriod(x, y, m_Period); }

float ValueNoise::Fractal(float x, float y, int octaves) const {
    float sum = 0, weight = 0, amplitude = 1, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        // The period grows with the frequency, for example 4, 8, 16, so each layer still repeats
        // over the same input distance and the sum stays tileable.
        sum += amplitude * AtPeriod(x * frequency, y * frequency, m_Period * static_cast<int>(frequency));
        weight += amplitude;
        amplitude *= 0.5f;
        frequency *= 2;
    }
    return sum / weight;
}

}  // namespace nf::content
