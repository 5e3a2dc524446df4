/*
 * Draws numbers, points and directions from one shared Mersenne Twister, so the sequence depends
 * on the seed and on the order of calls. The generator has no lock, so concurrent callers must
 * synchronize.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

#include "engine/core/Mathf.h"

namespace engine::Random {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(5489u);
    return generator;
}
}  // namespace

void InitState(uint32_t seed) {
    Generator().seed(seed);
}

float Value() {
    return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
}

float Range(float min, float max) {
    return min + (max - min) * Value();
}

int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uniform_int_distribution<int> d(min, maxExclusive - 1);
    return d(Generator());
}

Vector2 InsideUnitCircle() {
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    // The square root makes points uniform over the area; a plain radius would crowd the centre.
    float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 OnUnitSphere() {
    // Equal slices of z cover equal areas of a sphere, so a uniform z gives a uniform direction.
    float z = Range(-1.0f, 1.0f);
    float angle = Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

Vector3 InsideUnitSphere() {
    return OnUnitSphere() * std::cbrt(Value());
}

}  // namespace engine::Random
