#include "converter/radiance_files.h"

#include <cmath>

#include "common/paths.h"
#include "common/textfile.h"
#include "converter/context.h"
#include "converter/file_naming.h"
#include "converter/plane_linking.h"

namespace vexor {

using mv::StringPrintf;

namespace {

constexpr int kViewpointCode = 2000;
constexpr double kDegrees = 57.29577950560105;

}  // namespace

std::vector<CadView> FindViews(const CadModel& m) {
    std::vector<CadView> views;
    std::vector<bool> used(static_cast<size_t>(m.count()), false);
    for (int j = 0; j < m.count(); ++j) {
        const CadLine& a = m.line[static_cast<size_t>(j)];
        if (a.code != kViewpointCode || used[static_cast<size_t>(j)]) continue;
        used[static_cast<size_t>(j)] = true;
        int pair = -1;
        for (int k = j + 1; k < m.count() && pair < 0; ++k) {
            const CadLine& b = m.line[static_cast<size_t>(k)];
            if (b.code != kViewpointCode || used[static_cast<size_t>(k)]) continue;
            if (std::fabs(a.sx - b.sx) < warperr && std::fabs(a.sy - b.sy) < warperr &&
                std::fabs((static_cast<double>(a.base) + a.sz) -
                          (static_cast<double>(b.base) + b.sz)) < warperr)
                pair = k;
        }
        CadView v;
        v.vp[0] = scl(m, a.sx);
        v.vp[1] = scl(m, a.sy);
        v.vp[2] = scl(m, static_cast<double>(a.base) + a.sz);
        if (pair >= 0) {
            const CadLine& b = m.line[static_cast<size_t>(pair)];
            used[static_cast<size_t>(pair)] = true;
            double angle = std::fabs(std::atan2(static_cast<double>(a.fy) - a.sy,
                                                static_cast<double>(a.fx) - a.sx) -
                                     std::atan2(static_cast<double>(b.fy) - b.sy,
                                                static_cast<double>(b.fx) - b.sx)) *
                           kDegrees;
            if (angle > 180) angle = 360 - angle;
            v.has_angle = true;
            v.vh = angle;
            v.vd[0] = scl(m, (static_cast<double>(a.fx) + b.fx) / 2 - a.sx);
            v.vd[1] = scl(m, (static_cast<double>(a.fy) + b.fy) / 2 - a.sy);
        } else {
            v.vd[0] = scl(m, static_cast<double>(a.fx) - a.sx);
            v.vd[1] = scl(m, static_cast<double>(a.fy) - a.sy);
        }
        v.vd[2] = scl(m, static_cast<double>(a.fz) - a.sz);
        views.push_back(v);
    }
    return views;
}

std::string ViewOptions(const CadView& v) {
    std::string s = StringPrintf("-vp %g %g %g -vd %g %g %g ", v.vp[0], v.vp[1], v.vp[2], v.vd[0],
                                 v.vd[1], v.vd[2]);
    if (v.has_angle) s += StringPrintf("-vh %g ", v.vh);
    return s;
}

std::string ViewProblem(const CadView& v) {
    if (v.vd[0] == 0 && v.vd[1] == 0)
        return v.vd[2] == 0 ? "the view direction has no length"
                            : "the view direction is straight up or down";
    if (v.has_angle && !(v.vh > 0 && v.vh < 180))
        return StringPrintf("the view angle %g is not between 0 and 180 degrees", v.vh);
    return "";
}

void WriteRadianceFiles(ConverterContext& ctx) {
    const CadModel& m = ctx.model;
    const std::vector<CadView> views = FindViews(m);
    if (views.empty()) {
        ctx.message("No viewpoint lines found (code 2000)");
        return;
    }
    if (getfspec(ctx, kFileView) <= 0) return;
    const std::string dir = ctx.defpath, name = ctx.defname;
    int number = 0;
    for (const CadView& v : views) {
        ++number;
        const std::string file = setupname(dir, name, "v" + std::to_string(number));
        ctx.message(file);
        const std::string problem = ViewProblem(v);
        if (!problem.empty())
            ctx.Wmessage(StringPrintf("Radiance refuses view %d: ", number) + problem);
        if (!mv::WriteFileAtomic(file, "rview " + ViewOptions(v) + " "))
            fileerror(ctx, kFileWriteError, file);
    }
}

}  // namespace vexor
