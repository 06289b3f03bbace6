#include "calc/numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/model_state.h"

namespace mv::kelvo {
namespace {

TEST(Random, FirstValuesFromTheStartSeed) {
    int32_t seed = 123456;
    const double expected[] = {0.9662122433, 0.1291730027, 0.0106569100, 0.1106867414,
                               0.3120619568};
    for (double e : expected) EXPECT_NEAR(RANDOM(seed), e, 1e-6);
    EXPECT_EQ(seed, 670147949);
}

TEST(Random, StaysInsideTheOpenInterval) {
    int32_t seed = 2147483646;  // largest state: the product needs 64 bits
    for (int i = 0; i < 10000; ++i) {
        float r = RANDOM(seed);
        ASSERT_GT(r, 0.0f);
        ASSERT_LE(r, 1.0f);
        ASSERT_GT(seed, 0);
    }
}

// A rectangle 4 x 2 in the plane z = 1 with its normal up (+z), corner at
// (1, 1, 1); and a trapezoid (X2 = 1, X3 = 3 at the top) as surface 2.
class RayRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        m = std::make_unique<ModelState>();
        SurfGeom& r = m->SURF_GEOM(1, 1);
        r = SurfGeom::Rectangle({1, 1, 1}, 4, 2, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
        SurfGeom& t = m->SURF_GEOM(1, 2);
        t = r;
        t.X2 = 1;
        t.X3 = 3;
    }
    std::unique_ptr<ModelState> m;
};

TEST_F(RayRectTest, LineTestCases) {
    float a1 = 0, a2 = 0;
    // From above, going down onto the front side: hit, in-plane coordinates.
    EXPECT_EQ(RAYRECT(*m, Vec3{2, 2, 5}, Vec3{0, 0, -1}, 1, 1, &a1, &a2), 1);
    EXPECT_NEAR(a1, 1.0f, 1e-4);
    EXPECT_NEAR(a2, 1.0f, 1e-4);
    // An oblique ray.
    EXPECT_EQ(RAYRECT(*m, Vec3{0, 2, 3}, Vec3{0.6f, 0, -0.8f}, 1, 1, &a1, &a2), 1);
    EXPECT_NEAR(a1, 0.5f, 1e-4);
    // Going up: meets the back side: no hit.
    EXPECT_EQ(RAYRECT(*m, Vec3{2, 2, 0}, Vec3{0, 0, 1}, 1, 1), 0);
    // The sign of the ray parameter is not tested: the plane behind the
    // start still counts.
    EXPECT_EQ(RAYRECT(*m, Vec3{2, 2, 0}, Vec3{0, 0, -1}, 1, 1), 1);
    // Outside the rectangle along u and along v.
    EXPECT_EQ(RAYRECT(*m, Vec3{5.5f, 2, 5}, Vec3{0, 0, -1}, 1, 1), 0);
    EXPECT_EQ(RAYRECT(*m, Vec3{2, 3.5f, 5}, Vec3{0, 0, -1}, 1, 1), 0);
    // Trapezoid: at the top only 1..3 along u belongs to it.
    EXPECT_EQ(RAYRECT(*m, Vec3{1.5f, 2.9f, 5}, Vec3{0, 0, -1}, 1, 2), 0);
    EXPECT_EQ(RAYRECT(*m, Vec3{2.5f, 2.9f, 5}, Vec3{0, 0, -1}, 1, 2), 1);
    EXPECT_EQ(RAYRECT(*m, Vec3{1.5f, 1.1f, 5}, Vec3{0, 0, -1}, 1, 2), 1);
    // A ray parallel to the plane: finite, and a miss off the plane.
    EXPECT_EQ(RAYRECT(*m, Vec3{2, 2, 3}, Vec3{1, 0, 0}, 1, 1, &a1, &a2), 0);
    EXPECT_FALSE(std::isnan(a1));
}

TEST_F(RayRectTest, SegmentTestChecksSignAndLength) {
    float a1 = 0, a2 = 0;
    // Segment through the plane from above and from below: both sides count.
    EXPECT_EQ(RAYSEG(*m, Vec3{2, 2, 3}, Vec3{0, 0, -4}, 1.0f, 1, 1, &a1, &a2), 1);
    EXPECT_NEAR(a1, 1.0f, 1e-4);
    EXPECT_NEAR(a2, 1.0f, 1e-4);
    EXPECT_EQ(RAYSEG(*m, Vec3{2, 2, -1}, Vec3{0, 0, 4}, 1.0f, 1, 1), 1);
    // Too short to reach the plane.
    EXPECT_EQ(RAYSEG(*m, Vec3{2, 2, 3}, Vec3{0, 0, -1}, 1.0f, 1, 1), 0);
    // The plane behind the start.
    EXPECT_EQ(RAYSEG(*m, Vec3{2, 2, 0}, Vec3{0, 0, -1}, 1e30f, 1, 1), 0);
    // A ray (huge length) meets it; outside the shape it does not.
    EXPECT_EQ(RAYSEG(*m, Vec3{2, 2, 8}, Vec3{0, 0, -1}, 1e30f, 1, 1), 1);
    EXPECT_EQ(RAYSEG(*m, Vec3{9, 2, 8}, Vec3{0, 0, -1}, 1e30f, 1, 1), 0);
    // Segments that end on the plane or start on it do not hit it.
    EXPECT_EQ(RAYSEG(*m, Vec3{2, 2, 3}, Vec3{0, 0, -2}, 1.0f, 1, 1), 0);
    EXPECT_EQ(RAYSEG(*m, Vec3{2, 2, 1}, Vec3{0, 0, 2}, 1.0f, 1, 1), 0);
    // Parallel to the plane: never.
    EXPECT_EQ(RAYSEG(*m, Vec3{2, 2, 1}, Vec3{1, 0, 0}, 1e30f, 1, 1), 0);
}

Table2<float> Matrix(int n, int cols, std::initializer_list<float> v) {
    Table2<float> t(n, cols);
    auto it = v.begin();
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= cols; ++j) t(i, j) = *it++;
    return t;
}

TEST(LinSolve, OneByOne) {
    Table2<float> a = Matrix(1, 1, {4.0f});
    Table2<float> b = Matrix(1, 1, {2.0f});
    float det = 0;
    LINSOLVE(a, 1, b, 1, det);
    EXPECT_FLOAT_EQ(a(1, 1), 0.25f);
    EXPECT_FLOAT_EQ(b(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(det, 4.0f);
}

TEST(LinSolve, RowSwapsGiveInverseSolutionAndDeterminant) {
    // A zero first pivot forces row exchanges; det = 25.
    const Table2<float> orig = Matrix(3, 3, {0, 2, 1, 1, 0, 3, 4, 1, 0});
    Table2<float> a = orig;
    // Right-hand sides for the solutions (1, 2, 3) and (-1, 0, 2).
    Table2<float> b = Matrix(3, 2, {7, 2, 10, 5, 6, -4});
    float det = 0;
    LINSOLVE(a, 3, b, 2, det);
    EXPECT_NEAR(det, 25.0f, 1e-4);
    const float x1[] = {1, 2, 3}, x2[] = {-1, 0, 2};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(b(i, 1), x1[i - 1], 1e-5);
        EXPECT_NEAR(b(i, 2), x2[i - 1], 1e-5);
    }
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            float s = 0;
            for (int k = 1; k <= 3; ++k) s += orig(i, k) * a(k, j);
            EXPECT_NEAR(s, i == j ? 1.0f : 0.0f, 1e-5) << i << "," << j;
        }
    }
}

TEST(LinSolve, NegativeDeterminantAfterOneExchange) {
    Table2<float> a = Matrix(2, 2, {1, 3, 2, 1});  // det = -5
    Table2<float> b = Matrix(2, 1, {5, 5});        // x = (2, 1)
    float det = 0;
    LINSOLVE(a, 2, b, 1, det);
    EXPECT_NEAR(det, -5.0f, 1e-5);
    EXPECT_NEAR(b(1, 1), 2.0f, 1e-5);
    EXPECT_NEAR(b(2, 1), 1.0f, 1e-5);
}

TEST(LinSolve, SingularMatrixGivesZeroDeterminant) {
    Table2<float> a = Matrix(3, 3, {1, 2, 3, 2, 4, 6, 1, 0, 1});
    Table2<float> b = Matrix(3, 1, {1, 2, 3});
    float det = 7;
    LINSOLVE(a, 3, b, 1, det);
    EXPECT_EQ(det, 0.0f);
}

}  // namespace
}  // namespace mv::kelvo
