// Tests and benchmark: the inputs of fenrud2 as the daylight-model shell
// writes them for an energy-link run: fenrud.tmp, the link file (version 2)
// and the month-by-hour table of one work surface, with the writers' own
// formats and CR LF line ends.
#pragma once
#include <string>
#include <vector>

#include "common/textfile.h"

namespace mv::fenrud::fixture {

inline std::string FenrudTmp(const std::string& lpl, const std::string& link,
                             const std::string& table) {
    return ToCrLf(StringPrintf("2.00\n0\n%s\n%s\n%s\n", lpl.c_str(), link.c_str(), table.c_str()));
}

// The lighting-system values of a link file; the rest keeps the defaults of
// a new link.
struct Link {
    int lampcontrol = 1;
    float taskillum = 500.0f;
    float totalpower = 350.0f;
    float lumeff = 43.0f;
    int ref_point_count = 25;
    int ref_work_surface = 1;
    std::vector<int> nodes;  // unless the count is 25
};

inline std::string LinkFile(const Link& k) {
    std::string t =
        "[QXA_VERSION_2.0]\nrooms/office.in\n/opt/mirtova/examples/sswsol.ssp\nunnamed\n";
    t += StringPrintf("%d\n%g\n%g\n%g\n1.4\n", k.lampcontrol, k.taskillum, k.totalpower, k.lumeff);
    t += "1\n6\n5\n8\n17\n1\n0\n0\n1\n1\n";
    t += StringPrintf("%d %d\n", k.ref_point_count, k.ref_work_surface);
    if (k.ref_point_count != 25) {
        for (int n : k.nodes) t += StringPrintf("%d\n", n);
    }
    return ToCrLf(t);
}

// One hour of the table. Illuminances in kilolux, as the plot file holds them.
struct Hour {
    unsigned sky_type = 1;
    float orientation = -90.0f;
    float exterior_sky = 10.0f;
    float exterior_sun = 0.0f;
    float sun_altitude = 30.0f;
    float sun_azimuth = 10.0f;
    float x1 = 5.0f, x2 = 0.0f, x3 = 5.0f, y = 5.0f;  // a 5 x 5 rectangle
    int hour = 12, day = 15, month = 6;
    unsigned nodes_u = 5, nodes_v = 5;
    std::vector<float> nodes;  // daylight minus direct sun, node by node
};

inline const char* TableHead() { return "2.00\r\n"; }

// One block in table mode; the room has windows (a link run needs them).
inline void AppendHour(std::string& t, const Hour& h) {
    t += StringPrintf("%u %.5f %.5f %.5f\r\n", h.sky_type, h.orientation, h.exterior_sky,
                      h.exterior_sun);
    if (h.sky_type == 2) t += StringPrintf("%.5f %.5f\r\n", h.sun_altitude, h.sun_azimuth);
    t += StringPrintf("%.5f %.5f %.5f %.5f\r\n", h.x1, h.x2, h.x3, h.y);
    t += StringPrintf("%i %i %i\r\n", h.hour, h.day, h.month);
    t += StringPrintf("%u %u\r\n", h.nodes_u, h.nodes_v);
    for (float v : h.nodes) t += StringPrintf("%.5f\r\n", v);
}

inline std::string Table(const std::vector<Hour>& hours) {
    std::string t = TableHead();
    for (const Hour& h : hours) AppendHour(t, h);
    return t;
}

}  // namespace mv::fenrud::fixture
