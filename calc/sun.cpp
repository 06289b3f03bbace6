#include "calc/sun.h"

#include <algorithm>
#include <cmath>

namespace mv::kelvo {

namespace {
constexpr int kMonthLength[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr float kDeg = 0.01745329f;  // degrees to radians of the sun routines
}  // namespace

int DAYOFYEAR(int month, int day) {
    int j = day;
    for (int i = 1; i < month && i <= 12; ++i) j += kMonthLength[i - 1];
    return j;
}

void SUNPOS(float latitude, float longitude, int time_zone, int month, float hour, int& sun_up,
            float& altitude, float& azimuth, int day) {
    const float J = static_cast<float>(DAYOFYEAR(month, day));
    const float D = 360.0f * J / 365.0f;
    const float decl_deg = 0.3948f - 23.2559f * std::cos((D + 9.1f) * kDeg) -
                           0.3915f * std::cos((2.0f * D + 5.4f) * kDeg) -
                           0.1764f * std::cos((3.0f * D + 26.0f) * kDeg);
    const float decl = decl_deg * kDeg;
    const float eot = 0.0066f + 7.3525f * std::cos((D + 85.9f) * kDeg) +
                      9.9359f * std::cos((2.0f * D + 108.9f) * kDeg) +
                      0.3387f * std::cos((3.0f * D + 105.2f) * kDeg);
    const float phi = latitude * kDeg;
    // Polar day and night: the arc cosine is clamped (the sun then never
    // sets, or never rises).
    const float c = std::clamp(-std::tan(phi) * std::tan(decl), -1.0f, 1.0f);
    const float ws = std::acos(c);
    const float w =
        -(15.0f * (hour - 12.0f + static_cast<float>(time_zone) + eot / 60.0f) - longitude) * kDeg;
    // Hour angle within one turn of solar noon.
    float wn = std::remainder(w, 2.0f * 3.14159265f);
    if (std::fabs(wn) > std::fabs(ws)) {
        sun_up = 0;
        return;
    }
    sun_up = 1;
    const float s = std::cos(phi) * std::cos(decl) * std::cos(wn) + std::sin(phi) * std::sin(decl);
    const float k = std::cos(decl) * std::sin(wn);
    const float q = 1.0f - s * s + k * k;
    // The sun lies south of the east-west line when sin(alt) sin(phi) >
    // sin(decl), i.e. sin(phi) cos(w) > cos(phi) tan(decl): this test holds in
    // both hemispheres.
    const float ns = std::sin(phi) * std::cos(wn) - std::cos(phi) * std::tan(decl);
    float H;
    if (q <= 0.0f) {
        H = 0.0f;
    } else if (ns > 0.0f) {
        H = std::sqrt(q);
    } else {
        H = -std::sqrt(q);
    }
    altitude = std::asin(std::clamp(s, -1.0f, 1.0f));
    const float x = k / std::cos(altitude);
    float A;
    if (x >= 1.0f) {
        A = 1.5707963f;
    } else if (x <= -1.0f) {
        A = -1.5707963f;
    } else {
        A = std::asin(x);
    }
    azimuth = H > 0.0f ? A : 3.14159265f - A;
}

float EXTRATERR(float J, int mode) {
    if (mode == 3) return 128.8f;
    const float x = 0.01715f * J;
    return 128.82f + 4.248f * std::cos(x) + 0.0825f * std::cos(2.0f * x) -
           0.00043f * std::cos(3.0f * x) + 0.169f * std::sin(x) + 0.00914f * std::sin(2.0f * x) +
           0.01726f * std::sin(3.0f * x);
}

float TURBFACTOR(float h_deg, float W, float B) {
    return (h_deg + 85.0f) / (39.5f * std::exp(-W) + 47.4f) + 0.1f + (16.0f + 0.22f * W) * B;
}

float EXTINCTION(float T, float B) {
    if (B <= 0.075f) return 0.1512f - 0.0262f * T;
    if (B <= 0.15f) return 0.1656f - 0.0215f * T;
    return 0.2021f - 0.0193f * T;
}

float AIRMASS(float h, float z) {
    const float hd = 57.29578f * h;
    return (1.0f - 0.0001f * z) / (std::sin(h) + 0.15f * std::pow(hd + 3.885f, -1.253f));
}

float BEAMSUN(int month, int day, float B, float W, float z, float h, int mode) {
    const float hd = 57.2958f * h;
    const float T = TURBFACTOR(hd, W, B);
    const float a = EXTINCTION(T, B);
    const float m = AIRMASS(h, z);
    const int J = DAYOFYEAR(month, day);
    const float tau = std::exp(-a * m * T);
    return EXTRATERR(static_cast<float>(J), mode) * 92.904f * tau * std::sin(h);
}

}  // namespace mv::kelvo
