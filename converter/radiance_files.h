// The Radiance conversion's control file (.rif) and view files: one view
// file for every viewpoint of the CAD model (lines of code 2000).
#pragma once
#include <string>
#include <vector>

namespace vexor {

struct ConverterContext;
struct CadModel;

// A view from one viewpoint line (eye and direction) or from two lines that
// start at the same eye (also a horizontal view angle); output units.
struct CadView {
    double vp[3] = {0, 0, 0};
    double vd[3] = {0, 0, 0};
    bool has_angle = false;
    double vh = 0;
};

// The views of the model in index order of their first line.
std::vector<CadView> FindViews(const CadModel& model);

// "-vp x y z -vd x y z -vh a " (without -vh for a view of one line).
std::string ViewOptions(const CadView& view);

// Why Radiance refuses the view ("" when it takes it): a view angle not
// between 0 and 180 degrees, a view direction of zero length or straight up
// or down (the up vector is +Z).
std::string ViewProblem(const CadView& view);

// The view files (and, with a control file, their view lines), then the
// control file; after the scene.
void WriteRadianceFiles(ConverterContext& ctx);

}  // namespace vexor
