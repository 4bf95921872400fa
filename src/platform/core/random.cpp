/*
 * Random numbers drawn from one shared generator, so the order and number of calls decide what
 * later calls return. InitState restarts the sequence.
 */
#include "platform/core/random.h"

#include <random>

namespace lt {
namespace {

std::mt19937& Generator() {
    // The fixed seed makes runs repeat even without InitState.
    static std::mt19937 generator(1);
    return generator;
}

// 24 bits of the generator mapped to [0, 1); the same on every standard library.
float Unit() { return static_cast<float>(Generator()() >> 8) * (1.0f / 16777216.0f); }

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

float Random::value() { return static_cast<float>(Generator()() >> 8) * (1.0f / 16777215.0f); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

int Random::Range(int min, int max) {
    // An empty range takes no draw, so the sequence does not advance.
    if (max <= min) return min;
    uint32_t span = static_cast<uint32_t>(max - min);
    return min + static_cast<int>(Generator()() % span);
}

Vector3 Random::insideUnitSphere() {
    for (;;) {
        // Points in the cube are redrawn until one falls inside the sphere, which keeps them
        // uniform.
        Vector3 p(Unit() * 2 - 1, Unit() * 2 - 1, Unit() * 2 - 1);
        if (SqrMagnitude(p) <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    for (;;) {
        Vector3 p = insideUnitSphere();
        float m = Magnitude(p);
        // Very short vectors are redrawn rather than divided by a tiny length.
        if (m > 1e-4f) return p / m;
    }
}

}  // namespace lt
