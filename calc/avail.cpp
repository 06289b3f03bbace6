// Daylight availability of one time step: sun and sky, sunlit windows,
// direct sun on the room's nodes, sunlit parts and luminances of the
// outside surfaces.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/daylight_geometry.h"
#include "calc/field_format.h"
#include "calc/model_state.h"
#include "calc/modules.h"
#include "calc/numeric.h"
#include "calc/parallel.h"
#include "calc/sky.h"
#include "calc/stop.h"
#include "calc/sun.h"

namespace mv::kelvo {

namespace {

void Report(const ModelState& m, RunContext& run, const char* pattern,
            std::initializer_list<FieldValue> values) {
    if (m.REPORT_FLAG > 0 && run.REPORT.IsOpen()) run.REPORT.Write(FormatLines(pattern, values));
}

// Luminance is illuminance times reflectance; the ratio with a zero zenith
// luminance (no sky at all) is taken as 0.
float Ratio(float num, float den) { return den != 0.0f ? num / den : 0.0f; }

// Whether the sun reaches window w: one of its corners sees the sun past
// the surfaces of its surrounding.
bool WindowSunlit(const ModelState& m, int w) {
    const int e = m.WIN_ENCL(w);
    if (e <= 0) return true;
    const SurfGeom& g = m.SURF_GEOM(1, w);
    const Vec3 corners[4] = {g.Origin(), g.PlanePoint(g.X1, 0.0f), g.PlanePoint(g.X3, g.Y),
                             g.PlanePoint(g.X2, g.Y)};
    const int count = m.ENCL_COUNT(e);
    for (const Vec3& c : corners) {
        bool blocked = false;
        for (int t = 1; t <= count && !blocked; ++t) {
            if (m.N_OBST(e, 1, t) < 0) continue;
            if (Blocks(m, c, m.SUN_DIR, kRayLength, e, t)) blocked = true;
        }
        if (!blocked) return true;
    }
    return false;
}

// Direct sun through the clear and sheer-curtain windows onto every node.
void SunOnNodes(ModelState& m) {
    const Vec3 sun = m.SUN_DIR;
    for (int s = 1; s <= m.N_ROOM_SURF; ++s) {
        const float cs = Dot(sun, m.SURF_GEOM(1, s).W);
        if (!(cs > 0.0001f)) continue;
        std::vector<int> windows;
        std::vector<float> bases;
        for (int w = 1; w <= m.N_DIRECT_WINDOWS; ++w) {
            if (m.WIN_SUNLIT(w) != 1 || m.N_OBST(1, s, w) < 0) continue;
            const float cw = Dot(sun, m.SURF_GEOM(1, w).W);
            float ci = -cw;
            const float T = GLAZTRANS(m, w, ci);
            windows.push_back(w);
            bases.push_back(m.E_SUN_N * m.SURF_REFL(1, s) * cs * m.WIN_CLEAR(w) * T);
        }
        if (windows.empty()) continue;
        ParallelFor(
            static_cast<size_t>(m.N_NODES(s)), GrainFor(windows.size() * 200),
            [&](size_t b, size_t e_) {
                for (size_t i = b; i < e_; ++i) {
                    const int n = static_cast<int>(i) + 1;
                    const Vec3 P = m.NODE_XYZ(s, n);
                    for (size_t k = 0; k < windows.size(); ++k) {
                        const int w = windows[k];
                        if (!RaySees(m, P, sun, 1, w) || !RaySees(m, P, sun, 1, m.N_ROOM_SURF + w))
                            continue;
                        float f = bases[k];
                        bool blocked = false;
                        const int nobst = m.N_OBST(1, s, w);
                        const std::vector<int16_t>& list = m.OBST_LIST(s, w);
                        for (int j = 0; j < nobst && j < static_cast<int>(list.size()) && !blocked;
                             ++j) {
                            const int o = list[static_cast<size_t>(j)];
                            if (!Blocks(m, P, sun, kRayLength, 1, o)) continue;
                            if (o <= m.N_WINDOWS && m.WIN_ENCL(o) == 1)
                                f *= m.WIN_TAU(o);
                            else
                                blocked = true;
                        }
                        if (blocked) continue;
                        for (int c = m.OH_FIRST(w); c < m.OH_FIRST(w + 1); ++c) {
                            if (!Blocks(m, P, sun, kRayLength, m.OH_ENCL, c)) continue;
                            if (m.OH_KIND(w) == 1)
                                f *= m.OH_TAU(w);
                            else
                                blocked = true;
                            break;
                        }
                        if (blocked) continue;
                        const int e = m.WIN_ENCL(w);
                        if (e > 0) {
                            for (int t = 1; t <= m.ENCL_COUNT(e) && !blocked; ++t) {
                                if (m.N_OBST_ENC(e, s, t) < 0) continue;
                                if (!Blocks(m, P, sun, kRayLength, e, t)) continue;
                                if (e == 1 && t <= m.N_WINDOWS && m.WIN_ENCL(t) == 1)
                                    f *= m.WIN_TAU(t);
                                else
                                    blocked = true;
                            }
                        }
                        if (blocked) continue;
                        m.DAY_NODE(s, n) = f;
                    }
                }
            });
    }
    for (int j = 1; j <= m.N_WORK_SURFACES; ++j) {
        const int s = m.N_INDOOR + j;
        for (int n = 1; n <= m.N_NODES(s); ++n) m.WS_SUN(j, n) = m.DAY_NODE(s, n);
    }
}

// Scattered sun of the sheer-curtain and diffusing windows on their own nodes.
void ScatteredSun(ModelState& m) {
    const Vec3 sun = m.SUN_DIR;
    for (int w = m.N_CLEAR_WINDOWS + 1; w <= m.N_WINDOWS; ++w) {
        if (m.WIN_SUNLIT(w) != 1) continue;
        const float cw = Dot(sun, m.SURF_GEOM(1, w).W);
        float ci = -cw;
        const float f = -m.E_SUN_N * cw * (1.0f - m.WIN_CLEAR(w)) * GLAZTRANS(m, w, ci);
        for (int n = 1; n <= m.N_NODES(w); ++n) {
            float shade = 1.0f;
            for (int c = m.OH_FIRST(w); c < m.OH_FIRST(w + 1); ++c) {
                if (!Blocks(m, m.NODE_XYZ(w, n), sun, kRayLength, m.OH_ENCL, c)) continue;
                shade = m.OH_KIND(w) == 1 ? m.OH_TAU(w) : 0.0f;
                break;
            }
            m.DAY_NODE(w, n) = f * shade;
        }
    }
}

// Sunlit part of every outside surface facing the sun.
void SunOnOutside(ModelState& m) {
    const Vec3 sun = m.SUN_DIR;
    const float* wts = SIMPSON_WEIGHTS + 21;  // entries 22..32 as wts[1..11]
    int c = 0;
    for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e) {
        const int count = m.ENCL_COUNT(e);
        for (int s = 1; s <= count; ++s) {
            ++c;
            const SurfGeom& g = m.SURF_GEOM(e, s);
            const float cs = Dot(sun, g.W);
            if (!(cs > 0.0001f)) continue;
            std::vector<int> shading;
            for (int t = 1; t <= count; ++t)
                if (t != s && Dot(sun, m.SURF_GEOM(e, t).W) < -0.0001f) shading.push_back(t);
            float sum = 0.0f;
            for (int a = 1; a <= kSunGrid; ++a) {
                const float ta = static_cast<float>(a - 1) / 10.0f;
                const float width = g.X1 - (g.X1 - g.X3 + g.X2) * ta;
                for (int b = 1; b <= kSunGrid; ++b) {
                    const float tb = static_cast<float>(b - 1) / 10.0f;
                    const Vec3 P = g.PlanePoint(tb * width + ta * g.X2, ta * g.Y);
                    bool shaded = false;
                    for (int t : shading)
                        if (Blocks(m, P, sun, kRayLength, e, t)) {
                            shaded = true;
                            break;
                        }
                    if (shaded) continue;
                    m.OUT_SUN_GRID(c, a, b) = 1;
                    sum += wts[a] * wts[b] * width;
                }
            }
            if (sum > 0.0001f) {
                const float f = 2.0f * sum / (g.X1 + g.X3 - g.X2);
                m.OUT_SUN_RATIO(c) = (1.0f - f) / f;
                m.OUT_SUNLIT(e, s) = 1;
                m.OUT_SUN(e, s) = cs * f * m.E_SUN_N * m.SURF_REFL(e, s);
                m.OUT_ILL(e, s) = cs * f * m.E_SUN_N;  // the sun's part, completed below
            }
        }
    }
}

// Luminances of the outside surfaces from their exchange factors, the sky
// and their sun: B(s) = refl(s) (Lz F(s, sky) + sum_t F(s, t) B(t)) + OUT_SUN(s).
void OutsideLuminances(ModelState& m) {
    for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e) {
        const int n = m.ENCL_COUNT(e);
        if (n < 1) continue;
        SKYVIEW(m, e, n);
        // The equations are solved in the form (I - refl F) B = r, which a
        // black surface leaves well defined.
        Table2<float> A(n, n);
        Table2<float> B(n, 1);
        for (int s = 1; s <= n; ++s) {
            const float rho = m.SURF_REFL(e, s);
            for (int t = 1; t <= n; ++t) A(s, t) = (s == t ? 1.0f : 0.0f) - rho * m.EXCH_F(e, s, t);
            B(s, 1) = m.OUT_SUN(e, s) + rho * m.ZENITH_LUM * m.EXCH_F(e, s, n + 1);
        }
        std::vector<float> lum(static_cast<size_t>(n + 1), 0.0f);
        if (n == 1) {
            lum[1] = A(1, 1) != 0.0f ? B(1, 1) / A(1, 1) : B(1, 1);
        } else {
            Table2<float> A0 = A, B0 = B;
            float det = 0.0f;
            LINSOLVE(A, n, B, 1, det);
            for (int s = 1; s <= n; ++s)
                lum[static_cast<size_t>(s)] = det != 0.0f ? B(s, 1) : B0(s, 1);
        }
        for (int s = 1; s <= n; ++s) {
            m.OUT_LUM(e, s) = lum[static_cast<size_t>(s)];
            float ill = m.ZENITH_LUM * m.EXCH_F(e, s, n + 1);
            for (int t = 1; t <= n; ++t) ill += m.EXCH_F(e, s, t) * lum[static_cast<size_t>(t)];
            m.OUT_ILL(e, s) += ill;
        }
    }
}

}  // namespace

uint64_t AvailDraws(const ModelState& m) {
    uint64_t draws = 0;
    for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e)
        if (m.ENCL_COUNT(e) >= 1) draws += SkyViewDraws(m, m.ENCL_COUNT(e));
    return draws;
}

void AVAIL(ModelState& m, RunContext& run) {
    SHOWMODULE(run, kBlankModuleLine);
    SHOWMODULE(run, "DAYLIGHT AVAILABILITY MODULE INITIATED");
    const int month = m.CUR_MONTH;
    // 1. Hour of the step.
    if (m.WEATHER_MODE == 2) {
        m.HOUR_OF_STEP = m.FIRST_HOUR + static_cast<float>(m.CUR_STEP - 1) * m.HOUR_STEP;
        Report(m, run,
               "2/ 5X \"MONTH =\" I3 10X \"TIME =\" F5.1 \" HRS.\" / 5X "
               "\"====================================\"",
               {month, m.HOUR_OF_STEP});
    }
    // 2. Clear the values of the step.
    for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e)
        for (int s = 1; s <= m.ENCL_COUNT(e); ++s) {
            m.OUT_SUN(e, s) = 0.0f;
            m.OUT_ILL(e, s) = 0.0f;
        }
    for (int j = 1; j <= kMaxWorkSurfaces; ++j)
        for (int n = 1; n <= kMaxNodes; ++n) m.WS_SUN(j, n) = 0.0f;
    for (int s = 1; s <= m.N_ROOM_SURF; ++s)
        for (int n = 1; n <= kMaxNodes; ++n) m.DAY_NODE(s, n) = 0.0f;

    const bool clear = m.SKY_MODEL == 2 || m.SKY_MODEL == 4;
    if (!clear) {
        // 4. Overcast and uniform skies.
        const float k = m.SKY_MODEL == 1 ? (3.0f - 2.0f * m.GROUND_REFL) * 5.0f / 7.0f : 0.0f;
        m.OVC_C0 = 1.0f / (1.0f + k);
        m.OVC_C1 = k / (1.0f + k);
        m.E_SUN_H = 0.0f;
        if (m.WEATHER_MODE == 2 || m.WEATHER_MODE == 3) {
            if (m.WEATHER_MODE == 2) {
                SUNPOS(m.LATITUDE, m.LONGITUDE, m.SITE_TIME_ZONE, month, m.HOUR_OF_STEP, m.SUN_UP,
                       m.SUN_ALT_R, m.SUN_AZI_R, m.LOOP_DAY);
            }
            m.ZENITH_LUM = (8594.0f * std::sin(m.SUN_ALT_R) + 123.0f) * m.PI / 10.764f;
            m.E_SKY_H = (1.0f + 0.667f * k) / (1.0f + k) * m.ZENITH_LUM;
        } else {
            m.ZENITH_LUM = (1.0f + k) * m.E_SKY_H / (1.0f + 0.667f * k);
        }
        m.GROUND_RATIO = Ratio(m.E_SKY_H * m.GROUND_REFL, m.ZENITH_LUM);
        if (m.WEATHER_MODE == 2 && m.SUN_UP == 0) return;
    } else {
        // 5. Clear skies: the sun and the sky.
        if (m.WEATHER_MODE == 2) {
            SUNPOS(m.LATITUDE, m.LONGITUDE, m.SITE_TIME_ZONE, month, m.HOUR_OF_STEP, m.SUN_UP,
                   m.SUN_ALT_R, m.SUN_AZI_R, m.LOOP_DAY);
            if (m.SUN_UP == 0) return;
        }
        m.SUN_ZENITH = m.PI / 2.0f - m.SUN_ALT_R;
        m.SUN_ALT = m.SUN_ALT_R / m.DEGRAD;
        m.SUN_AZI = m.SUN_AZI_R / m.DEGRAD;
        Report(m, run,
               "5X \"SUN ALTITUDE ANGLE =\" F6.1 / 5X \"SUN AZIMUTH ANGLE =\" F6.1 1X "
               "\"DEG. OFF SOUTH TOWARDS EAST\"",
               {m.SUN_ALT, m.SUN_AZI});
        // The room's frame: the reader's and SUNPOS's azimuth is the world's.
        const float azimuth = m.SUN_AZI_R - m.DEGRAD * m.SUN_TURN;
        const float Z = m.SUN_ZENITH;
        m.SKY_RATIO = SKYINTEG(Z);
        const float cz = std::cos(Z);
        m.CLEAR_NORM = (0.45f * cz * cz + 10.0f * std::exp(-3.0f * Z) + 0.91f) * 0.27385f;
        // A sun on or below the horizon gives no beam on a normal plane.
        const float inv_cz = cz > 1e-6f ? 1.0f / cz : 0.0f;
        if (m.WEATHER_MODE != 2 && m.WEATHER_MODE != 3) {
            m.E_SUN_H = m.DIR_INSOL * m.DIR_EFFIC;
            m.E_SUN_N = m.E_SUN_H * inv_cz;
            m.ZENITH_LUM = Ratio(m.E_SKY_H, m.SKY_RATIO);
            if (m.E_SUN_H / (m.E_SUN_H + m.E_SKY_H) >= 0.9f) {
                Report(m, run,
                       "2X \"THERE IS TOO MUCH DIRECT SUNLIGHT\" / 2X \"AS COMPARED TO TOTAL "
                       "HEMISPHERICAL,\" / 2X \"EXECUTION TERMINATED\"",
                       {});
                if (run.REPORT.IsOpen()) run.REPORT.Flush();
                Stop(kStopTooMuchSun);
            }
        } else {
            const float W = m.COND_WATER(month), B = m.TURBIDITY(month);
            ZENITHLUM(m.SKY_RATIO, W, B, m.SUN_ALT_R, m.ZENITH_LUM);
            m.E_SUN_H = m.SKY_MODEL == 2 ? BEAMSUN(month, m.LOOP_DAY, B, W, m.STATION_ALT,
                                                   m.SUN_ALT_R, m.WEATHER_MODE)
                                         : 0.0f;
            m.E_SKY_H = m.ZENITH_LUM * m.SKY_RATIO;
        }
        m.E_SUN_N = m.E_SUN_H * inv_cz;
        m.GROUND_RATIO = Ratio((m.E_SKY_H + m.E_SUN_H) * m.GROUND_REFL, m.ZENITH_LUM);
        if (m.N_ENCLOSURES > 0) {
            for (int e = 2; e <= m.N_ENCLOSURES + 1; ++e)
                for (int s = 1; s <= m.ENCL_COUNT(e); ++s) m.OUT_SUNLIT(e, s) = 0;
            m.OUT_SUN_GRID.Fill(0);
        }
        const float sz = std::sin(Z);
        m.SUN_DIR = Vec3{sz * std::cos(azimuth), sz * std::sin(azimuth), cz};

        // 6. Sunlit windows.
        Report(m, run, "10X \"DIRECT-SUN TRANSMISSION FRACTION, ALPHA \"", {});
        for (int w = 1; w <= m.N_WINDOWS; ++w) {
            m.WIN_SUNLIT(w) = 0;
            const float cw = Dot(m.SUN_DIR, m.SURF_GEOM(1, w).W);
            if (!(cw < -0.0001f)) continue;
            if (!WindowSunlit(m, w)) continue;
            m.WIN_SUNLIT(w) = 1;
            Report(m, run, "15X \"WINDOW\" I3 \"  ALPHA=\" F5.3 /", {w, m.WIN_CLEAR(w)});
        }
        // 7. Direct and scattered sun on the nodes.
        if (m.N_DIRECT_WINDOWS > 0) SunOnNodes(m);
        if (m.N_CLEAR_WINDOWS < m.N_WINDOWS) ScatteredSun(m);
        // 8. Sunlit parts of the outside surfaces.
        if (m.N_ENCLOSURES > 0) SunOnOutside(m);
    }
    // 9. Outside luminances.
    if (m.N_ENCLOSURES > 0) OutsideLuminances(m);
}

}  // namespace mv::kelvo
