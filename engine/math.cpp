#include "engine/math.h"

#include <cstddef>
#include <limits>

namespace engine {

namespace {

constexpr float kDegToRad = kPi / 180.f;

// Taylor coefficients of sin(r) / r and cos(r) in r^2, highest first: for |r| <= pi/4 the terms
// left out are far below a float's last bit.
constexpr double kSine[] = {
    1 / 6227020800., -1 / 39916800., 1 / 362880., -1 / 5040., 1 / 120., -1 / 6., 1};
constexpr double kCosine[] = {-1 / 87178291200., 1 / 479001600., -1 / 3628800., 1 / 40320.,
                              -1 / 720.,         1 / 24.,        -1 / 2.,       1};

template <std::size_t N>
double series(const double (&coefficients)[N], double r2) {
    double sum = 0;
    for (double c : coefficients) sum = sum * r2 + c;
    return sum;
}

// sin(k * pi/2 + rest) for |rest| <= pi/4, in double.
float sineOfQuarters(int k, double rest) {
    double r2 = rest * rest;
    switch (k & 3) {
        case 0:
            return float(rest * series(kSine, r2));
        case 1:
            return float(series(kCosine, r2));
        case 2:
            return float(-rest * series(kSine, r2));
        default:
            return float(-series(kCosine, r2));
    }
}

// The angle as a count of quarter turns, modulo 4, and a rest in [-pi/4, pi/4]; pi/2 in two
// parts so that the rest stays exact for the angles a game meets.
struct Quarters {
    int turns;
    double rest;
};
Quarters quarters(float radians) {
    constexpr double kHalfPiHigh = 1.5707963267341256;  // 33 bits of pi/2
    constexpr double kHalfPiLow = 6.077100506506192e-11;
    constexpr double kTurn = 2 * std::numbers::pi;
    double x = radians;
    // Far out a float holds no fraction of a turn: fold it in (exactly), so the result stays a
    // sine.
    if (std::abs(x) > 0x1p19) x = std::fmod(x, kTurn);
    double k = std::nearbyint(x * (2 / std::numbers::pi));
    // k is a whole number and k / 4 exact, so its remainder by 4 is too.
    return {int(k - 4 * std::floor(k / 4)), (x - k * kHalfPiHigh) - k * kHalfPiLow};
}

}  // namespace

float sine(float radians) {
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    auto [turns, rest] = quarters(radians);
    return sineOfQuarters(turns, rest);
}

float cosine(float radians) {
    if (!std::isfinite(radians)) return std::numeric_limits<float>::quiet_NaN();
    auto [turns, rest] = quarters(radians);
    return sineOfQuarters(turns + 1, rest);
}

Quat Quat::axisAngle(Vec3 axis, float degrees) {
    float len = axis.length();
    if (len == 0) return {};
    float half = degrees * kDegToRad * 0.5f;
    float s = sine(half) / len;
    return {axis.x * s, axis.y * s, axis.z * s, cosine(half)};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
    return axisAngle({0, 1, 0}, yDeg) * axisAngle({1, 0, 0}, xDeg) * axisAngle({0, 0, 1}, zDeg);
}

Quat operator*(Quat a, Quat b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat nlerp(Quat a, Quat b, float t) {
    // q and -q are the same turn: take the one nearer a.
    float side = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.f : 1.f;
    Quat q{a.x + (side * b.x - a.x) * t, a.y + (side * b.y - a.y) * t, a.z + (side * b.z - a.z) * t,
           a.w + (side * b.w - a.w) * t};
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length <= 0) return b;
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Vec3 Quat::rotate(Vec3 v) const {
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.f;
    return v + t * w + cross(u, t);
}

}  // namespace engine
