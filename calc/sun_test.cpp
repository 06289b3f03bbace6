#include "calc/sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace mv::kelvo {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;

// Reference sun position from NOAA's general solar position equations
// (fractional year), in double precision. Longitude and time zone positive
// east. Gives the altitude and the azimuth from south, positive toward east,
// both in degrees.
void NoaaSun(double lat, double lon_east, double tz_east, int doy, double hour, double& alt,
             double& azi) {
    const double g = 2.0 * kPi / 365.0 * (doy - 1 + (hour - 12.0) / 24.0);
    const double eqtime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                    0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
    const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                        0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                        0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    const double tst = hour * 60.0 + eqtime + 4.0 * lon_east - 60.0 * tz_east;
    const double ha = (tst / 4.0 - 180.0) * kRad;  // positive after noon
    const double phi = lat * kRad;
    const double sinalt =
        std::sin(phi) * std::sin(decl) + std::cos(phi) * std::cos(decl) * std::cos(ha);
    alt = std::asin(sinalt) / kRad;
    // Azimuth from south, positive toward west.
    const double west =
        std::atan2(std::sin(ha), std::cos(ha) * std::sin(phi) - std::tan(decl) * std::cos(phi));
    azi = -west / kRad;
}

double AngleDiff(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d < -180.0) d += 360.0;
    return d;
}

TEST(SunPos, DayOfYear) {
    EXPECT_EQ(DAYOFYEAR(1, 1), 1);
    EXPECT_EQ(DAYOFYEAR(3, 1), 60);
    EXPECT_EQ(DAYOFYEAR(12, 31), 365);
    EXPECT_EQ(DAYOFYEAR(7, 15), 196);
}

TEST(SunPos, SouthernHemisphereCheckValue) {
    // 15 January, 09:00, latitude -33.9, longitude 151.2 east (time zone 10
    // east): the model gives both positive to the west.
    int up = 0;
    float alt = 0, azi = 0;
    SUNPOS(-33.9f, -151.2f, -10, 1, 9.0f, up, alt, azi, 15);
    ASSERT_EQ(up, 1);
    EXPECT_NEAR(alt / kRad, 47.8, 0.5);
    EXPECT_NEAR(azi / kRad, 95.0, 1.0);
}

struct Site {
    const char* name;
    float lat, lon_west;
    int tz_west;
};

TEST(SunPos, AgreesWithReferenceForBothHemispheres) {
    const Site sites[] = {
        {"alpine", 46.5f, -6.0f, -1},         {"northern west", 40.7f, 74.0f, 5},
        {"sydney", -33.9f, -151.2f, -10},     {"southern west", -34.6f, 58.4f, 3},
        {"tropic south", -20.0f, -57.5f, -4}, {"equator", 0.5f, -36.8f, -2},
        {"far north", 64.1f, 21.9f, 0},       {"far south", -54.8f, 68.3f, 3},
    };
    int compared = 0;
    for (const Site& s : sites) {
        for (int month = 1; month <= 12; ++month) {
            for (float hour = 4.0f; hour <= 20.0f; hour += 1.5f) {
                double ralt = 0, razi = 0;
                NoaaSun(s.lat, -s.lon_west, -s.tz_west, DAYOFYEAR(month, 15), hour, ralt, razi);
                int up = -1;
                float alt = -99, azi = -99;
                SUNPOS(s.lat, s.lon_west, s.tz_west, month, hour, up, alt, azi, 15);
                if (std::fabs(ralt) < 1.0) continue;  // refraction-free horizon band
                ASSERT_EQ(up, ralt > 0 ? 1 : 0)
                    << s.name << " month " << month << " hour " << hour << " ref alt " << ralt;
                if (!up) continue;
                EXPECT_NEAR(alt / kRad, ralt, 0.5)
                    << s.name << " month " << month << " hour " << hour;
                // The two directions agree within half a degree; the azimuth on
                // its own wherever the sun is not close to the zenith.
                const double a1 = alt, z1 = azi, a2 = ralt * kRad, z2 = razi * kRad;
                const double cosd =
                    std::sin(a1) * std::sin(a2) + std::cos(a1) * std::cos(a2) * std::cos(z1 - z2);
                EXPECT_LT(std::acos(std::min(1.0, cosd)) / kRad, 0.5)
                    << s.name << " month " << month << " hour " << hour;
                if (ralt < 80.0) {
                    EXPECT_NEAR(AngleDiff(azi / kRad, razi), 0.0, 0.5)
                        << s.name << " month " << month << " hour " << hour << " ref " << razi
                        << " got " << azi / kRad;
                }
                ++compared;
            }
        }
    }
    EXPECT_GT(compared, 500);
}

TEST(SunPos, SolarNoonAndNightLeaveValues) {
    // Solar noon: azimuth 0, altitude 90 - (latitude - declination).
    int up = 0;
    float alt = 0, azi = 1;
    // Longitude 0, time zone 0; noon shifted by the equation of time of 21
    // June (about -1.6 minutes): find the hour with hour angle 0.
    float best = 12.0f, best_az = 10.0f;
    for (float h = 11.8f; h <= 12.3f; h += 0.0005f) {
        SUNPOS(50.0f, 0.0f, 0, 6, h, up, alt, azi, 21);
        if (std::fabs(azi) < best_az) {
            best_az = std::fabs(azi);
            best = h;
        }
    }
    SUNPOS(50.0f, 0.0f, 0, 6, best, up, alt, azi, 21);
    EXPECT_NEAR(azi / kRad, 0.0, 0.05);
    EXPECT_NEAR(alt / kRad, 90.0 - (50.0 - 23.44), 0.3);
    // Before sunrise: flag 0, previous altitude and azimuth untouched.
    alt = 0.123f;
    azi = 0.456f;
    SUNPOS(50.0f, 0.0f, 0, 12, 3.0f, up, alt, azi, 21);
    EXPECT_EQ(up, 0);
    EXPECT_EQ(alt, 0.123f);
    EXPECT_EQ(azi, 0.456f);
}

TEST(SunPos, PolarDayAndNightAreClamped) {
    int up = -1;
    float alt = 0, azi = 0;
    // Midsummer midnight at 80 north: the sun stays up, low in the north.
    SUNPOS(80.0f, 0.0f, 0, 6, 0.0f, up, alt, azi, 21);
    EXPECT_EQ(up, 1);
    EXPECT_NEAR(alt / kRad, 23.44 - 10.0, 0.5);
    EXPECT_NEAR(std::fabs(AngleDiff(azi / kRad, 180.0)), 0.0, 1.0);
    // Midwinter noon at 80 north: no sun.
    SUNPOS(80.0f, 0.0f, 0, 12, 12.0f, up, alt, azi, 21);
    EXPECT_EQ(up, 0);
    // Midwinter (June) at 80 south likewise; December noon there is day.
    SUNPOS(-80.0f, 0.0f, 0, 6, 12.0f, up, alt, azi, 21);
    EXPECT_EQ(up, 0);
    SUNPOS(-80.0f, 0.0f, 0, 12, 12.0f, up, alt, azi, 21);
    EXPECT_EQ(up, 1);
    EXPECT_NEAR(std::fabs(AngleDiff(azi / kRad, 180.0)), 0.0, 1.0);
}

TEST(ClearSky, AirMassExtinctionAndBeam) {
    const float h90 = 1.5707963f;
    EXPECT_NEAR(AIRMASS(h90, 0.0f), 0.99949, 1e-5);
    EXPECT_NEAR(AIRMASS(h90, 1000.0f), 0.9 * 0.99949, 1e-5);
    // Coefficient sets switch above 0.075 and above 0.15.
    EXPECT_FLOAT_EQ(EXTINCTION(3.0f, 0.075f), 0.1512f - 0.0262f * 3.0f);
    EXPECT_FLOAT_EQ(EXTINCTION(3.0f, 0.0751f), 0.1656f - 0.0215f * 3.0f);
    EXPECT_FLOAT_EQ(EXTINCTION(3.0f, 0.15f), 0.1656f - 0.0215f * 3.0f);
    EXPECT_FLOAT_EQ(EXTINCTION(3.0f, 0.1501f), 0.2021f - 0.0193f * 3.0f);
    EXPECT_FLOAT_EQ(EXTRATERR(100.0f, 3), 128.8f);
    // The day series stays within about 3.5 % of the mean over the year.
    for (int j = 1; j <= 365; j += 7) {
        EXPECT_NEAR(EXTRATERR(static_cast<float>(j), 0), 128.8, 4.6);
    }
    EXPECT_GT(EXTRATERR(3.0f, 0), EXTRATERR(185.0f, 0));  // perihelion in January
    // Beam at 60 degrees altitude, clear air: physically a few thousand fc.
    const float beam = BEAMSUN(6, 15, 0.1f, 2.0f, 400.0f, 60.0f * 3.14159265f / 180.0f, 2);
    EXPECT_GT(beam, 4000.0f);
    EXPECT_LT(beam, 10000.0f);
    // Weather mode 3 uses the mean extraterrestrial value, whatever the date.
    EXPECT_EQ(BEAMSUN(1, 1, 0.1f, 2.0f, 0.0f, 0.8f, 3), BEAMSUN(7, 1, 0.1f, 2.0f, 0.0f, 0.8f, 3));
}

}  // namespace
}  // namespace mv::kelvo
