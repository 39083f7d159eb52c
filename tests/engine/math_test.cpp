#include "engine/math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Quat;
using engine::Vec3;

// Where a turn sends the forward axis (+z), seen from above.
Vec3 forward(Quat q) {
    return q.rotate({0, 0, 1});
}

void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(Quat, NlerpGoesTheShortWayAndStaysATurn) {
    Quat north = Quat::axisAngle({0, 1, 0}, 0), east = Quat::axisAngle({0, 1, 0}, 90);
    expectNear(forward(nlerp(north, east, 0)), forward(north));
    expectNear(forward(nlerp(north, east, 1)), forward(east));
    expectNear(forward(nlerp(north, east, 0.5f)), forward(Quat::axisAngle({0, 1, 0}, 45)));

    // -east is the same turn as east: halfway must still be 45 degrees, not the long way round.
    Quat minusEast{-east.x, -east.y, -east.z, -east.w};
    expectNear(forward(nlerp(north, minusEast, 0.5f)), forward(Quat::axisAngle({0, 1, 0}, 45)));

    Quat q = nlerp(north, Quat::axisAngle({1, 0, 0}, 170), 0.3f);
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1, 1e-5f);
}

}  // namespace

namespace {

// Our sine and cosine are built from the basic operations (the same bits everywhere); they must
// still be the float nearest the true value, over the angles the games use and far out.
TEST(Sine, IsTheNearestFloatAndNoneLeavesTheUnitRange) {
    int wrong = 0;
    for (int i = 0; i <= 200000; ++i) {
        for (float x : {-8.f + 16.f * float(i) / 200000, -5000.f + 10000.f * float(i) / 200000}) {
            wrong += engine::sine(x) != float(std::sin((long double)x));
            wrong += engine::cosine(x) != float(std::cos((long double)x));
        }
    }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(engine::sine(0), 0.f);
    EXPECT_EQ(engine::cosine(0), 1.f);
    for (float far : {1e7f, -3e20f, 3.4e38f}) {
        EXPECT_LE(std::abs(engine::sine(far)), 1.f) << far;
        EXPECT_LE(std::abs(engine::cosine(far)), 1.f) << far;
    }
    EXPECT_TRUE(std::isnan(engine::sine(INFINITY)));
    EXPECT_TRUE(std::isnan(engine::cosine(NAN)));
}

}  // namespace
