#include "calc/sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/model_state.h"

namespace mv::kelvo {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Sky state of a step as the availability module sets it.
void SetSky(ModelState& m, int sky_model, float zenith, float azimuth, float ground_refl) {
    m.SKY_MODEL = sky_model;
    m.SUN_DIR = Vec3{std::sin(zenith) * std::cos(azimuth), std::sin(zenith) * std::sin(azimuth),
                     std::cos(zenith)};
    const float c = std::cos(zenith);
    m.CLEAR_NORM = (0.91f + 10.0f * std::exp(-3.0f * zenith) + 0.45f * c * c) * 0.27385f;
    const float k = sky_model == 1 ? 5.0f * (3.0f - 2.0f * ground_refl) / 7.0f : 0.0f;
    m.OVC_C0 = 1.0f / (1.0f + k);
    m.OVC_C1 = k / (1.0f + k);
    m.GROUND_RATIO = 0.0f;
}

// (1 / pi) * integral of L / Lz * cos(theta) over the upper hemisphere, by
// the midpoint rule on a fine grid in cos(theta) and azimuth.
double HemisphereIntegral(const ModelState& m, int sky_model) {
    const int nmu = 1200, nphi = 720;
    double sum = 0.0;
    for (int i = 0; i < nmu; ++i) {
        const double mu = (i + 0.5) / nmu;
        const double sigma = std::sqrt(1.0 - mu * mu);
        for (int j = 0; j < nphi; ++j) {
            const double phi = 2.0 * kPi * (j + 0.5) / nphi;
            const Vec3 d{static_cast<float>(sigma * std::cos(phi)),
                         static_cast<float>(sigma * std::sin(phi)), static_cast<float>(mu)};
            sum += SKYLUM(m, sky_model, d) * mu;
        }
    }
    return sum * (1.0 / nmu) * (2.0 * kPi / nphi) / kPi;
}

TEST(SkyLum, ZenithIsOneAndTheHorizonBandIsGround) {
    auto m = std::make_unique<ModelState>();
    for (int sky = 1; sky <= 4; ++sky) {
        SetSky(*m, sky, 0.7f, 0.3f, 0.2f);
        m->GROUND_RATIO = 0.37f;
        EXPECT_NEAR(SKYLUM(*m, sky, Vec3{0, 0, 1}), 1.0f, 1e-4) << "sky " << sky;
        EXPECT_EQ(SKYLUM(*m, sky, Vec3{0.99999f, 0, 0.004f}), 0.37f) << "sky " << sky;
        EXPECT_NE(SKYLUM(*m, sky, Vec3{0.99999f, 0, 0.0041f}), 0.37f) << "sky " << sky;
        EXPECT_EQ(SKYLUM(*m, sky, Vec3{0, 0, -1}), 0.37f);
    }
    // Any other sky model value is the overcast sky.
    SetSky(*m, 1, 0.7f, 0.3f, 0.2f);
    EXPECT_FLOAT_EQ(SKYLUM(*m, 7, Vec3{0.6f, 0, 0.8f}), SKYLUM(*m, 1, Vec3{0.6f, 0, 0.8f}));
}

TEST(SkyLum, ClearSkyIsBrightestNearTheSun) {
    auto m = std::make_unique<ModelState>();
    SetSky(*m, 2, 0.8f, 0.0f, 0.2f);
    const Vec3 toward{std::sin(0.8f), 0, std::cos(0.8f)};
    const Vec3 away{-std::sin(0.8f), 0, std::cos(0.8f)};
    EXPECT_GT(SKYLUM(*m, 2, toward), 5.0f * SKYLUM(*m, 2, away));
    EXPECT_FLOAT_EQ(SKYLUM(*m, 2, toward), SKYLUM(*m, 4, toward));
}

TEST(SkyInteg, IntegralsOfEverySkyModelAgreeWithAFineNumericalIntegral) {
    auto m = std::make_unique<ModelState>();
    // Overcast: (1 + 2k/3) / (1 + k); uniform: 1.
    for (float rho : {0.0f, 0.2f, 0.8f}) {
        SetSky(*m, 1, 0.5f, 0.0f, rho);
        const double k = 5.0 * (3.0 - 2.0 * rho) / 7.0;
        EXPECT_NEAR(HemisphereIntegral(*m, 1), (1.0 + 2.0 * k / 3.0) / (1.0 + k), 2e-3);
    }
    SetSky(*m, 3, 0.5f, 0.0f, 0.2f);
    EXPECT_NEAR(HemisphereIntegral(*m, 3), 1.0, 2e-3);
    // Clear skies: SKYINTEG is the integral of the clear distribution.
    for (float zenith : {0.1f, 0.5f, 0.9f, 1.2f, 1.45f}) {
        for (int sky : {2, 4}) {
            SetSky(*m, sky, zenith, 0.4f, 0.2f);
            const double fine = HemisphereIntegral(*m, sky);
            EXPECT_NEAR(SKYINTEG(zenith) / fine, 1.0, 0.01) << "zenith " << zenith;
        }
    }
}

TEST(ZenithLum, ContinuousAtSixtyDegreesAndGrowsWithAltitude) {
    const float h60 = 60.0f * 3.14159265f / 180.0f;
    float below = 0, above = 0;
    ZENITHLUM(SKYINTEG(1.5707963f - (h60 - 1e-4f)), 2.0f, 0.1f, h60 - 1e-4f, below);
    ZENITHLUM(SKYINTEG(1.5707963f - h60), 2.0f, 0.1f, h60, above);
    EXPECT_NEAR(above / below, 1.0, 2e-3);
    float low = 0, high = 0;
    ZENITHLUM(SKYINTEG(1.2f), 2.0f, 0.1f, 1.5707963f - 1.2f, low);
    ZENITHLUM(SKYINTEG(0.2f), 2.0f, 0.1f, 1.5707963f - 0.2f, high);
    EXPECT_GT(low, 0.0f);
    EXPECT_GT(high, low);
}

TEST(GlazTrans, OpeningsClampAndOrder) {
    auto m = std::make_unique<ModelState>();
    m->N_CLEAR_WINDOWS = 1;
    m->WIN_TAU(1) = 0.99f;
    m->WIN_MAINT(1) = 1.0f;
    m->WIN_TAU(2) = 0.6f;  // a diffusing window after the clear one
    m->WIN_MAINT(2) = 0.5f;
    m->WIN_TAU(3) = 1.0f;  // an opening
    float ci = 1.3f;
    // 1.018 * 0.99 > 1: never above 1; the caller's cosine is set to 1.
    EXPECT_EQ(GLAZTRANS(*m, 1, ci), 1.0f);
    EXPECT_EQ(ci, 1.0f);
    ci = 0.5f;
    EXPECT_NEAR(GLAZTRANS(*m, 1, ci), 1.018 * 0.99 * 0.5 * (1.0 + std::pow(0.75, 1.5)), 1e-5);
    ci = 0.0f;
    EXPECT_EQ(GLAZTRANS(*m, 1, ci), 0.0f);
    ci = 0.3f;
    EXPECT_EQ(GLAZTRANS(*m, 2, ci), 0.6f);
    ci = 0.2f;
    EXPECT_EQ(GLAZTRANS(*m, 3, ci), 1.0f);
}

// Outside enclosure 2 of a 10 x 10 ground square (surface 1) and a second
// surface `other` of the given area, under a uniform sky with a black ground
// beyond the square; each surface may see the other.
std::unique_ptr<ModelState> GroundAnd(const SurfGeom& other, float other_area) {
    auto m = std::make_unique<ModelState>();
    m->PI = 3.14159265f;
    m->SEED = 123456;
    m->N_RAYS = 2000;
    SetSky(*m, 3, 0.5f, 0.0f, 0.2f);
    m->GROUND_RATIO = 0.0f;
    m->SURF_GEOM(2, 1) = SurfGeom::Rectangle({0, 0, 0}, 10, 10, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    m->SURF_GEOM(2, 2) = other;
    m->SURF_AREA(2, 1) = 100.0f;
    m->SURF_AREA(2, 2) = other_area;
    for (int s = 1; s <= 2; ++s)
        for (int t = 1; t <= 2; ++t) m->N_OBST(2, s, t) = s == t ? -1 : 0;
    return m;
}

// A ground square 10 x 10 and a wall 10 x 10 standing on its far edge,
// facing the ground: the view factor between them is 0.20004 both ways.
TEST(SkyView, PerpendicularSquaresAndTheSky) {
    auto m = GroundAnd(SurfGeom::Rectangle({10, 10, 0}, 10, 10, {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}),
                       100.0f);
    SKYVIEW(*m, 2, 2);
    EXPECT_NEAR(m->EXCH_F(2, 1, 2), 0.20004, 0.03);
    EXPECT_NEAR(m->EXCH_F(2, 2, 1), 0.20004, 0.03);
    EXPECT_FLOAT_EQ(m->EXCH_F(2, 1, 2), m->EXCH_F(2, 2, 1));  // equal areas: averaged
    EXPECT_EQ(m->EXCH_F(2, 1, 1), 0.0f);
    // Uniform sky of relative luminance 1: the rest of the ground's view is
    // sky; the wall sees sky in its upper half only (the ground beyond the
    // square is given a luminance of 0 here).
    EXPECT_NEAR(m->EXCH_F(2, 1, 3), 1.0 - 0.20004, 0.03);
    EXPECT_NEAR(m->EXCH_F(2, 2, 3), 0.5, 0.03);
}

// A square below the ground, facing down, lies behind every ray the ground
// sends up (and the ground behind every ray it sends down): neither takes a
// ray, and the ground sees only sky.
TEST(SkyView, SurfacesBehindTheRayStartDoNotBlockIt) {
    auto m = GroundAnd(
        SurfGeom::Rectangle({-10, -10, -5}, 30, 30, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}), 900.0f);
    SKYVIEW(*m, 2, 2);
    EXPECT_EQ(m->EXCH_F(2, 1, 2), 0.0f);
    EXPECT_EQ(m->EXCH_F(2, 2, 1), 0.0f);
    EXPECT_NEAR(m->EXCH_F(2, 1, 3), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace mv::kelvo
