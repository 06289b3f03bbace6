// Radiance luminance export: a scene of glowing room surfaces whose
// luminance follows one data file per surface. RADOUT and SURFPOINT are
// declared in calc/modules.h.
#pragma once
#include <string>

#include "calc/model_state.h"

namespace mv::kelvo {

// Digits of surface n in the derived names.
std::string SurfaceDigits(int n);

// A derived name: `name` without the extension of its base name (the
// directory stays), then the digits of n, then ".LUM".
std::string LuminanceFileName(const std::string& name, int n);

// RADVERTEX: the four corner vertices of room surface s, one line each.
std::string RadVertices(const ModelState& m, int s, bool reversed);

// The scene text and the data files (name, content) of the export.
struct RadianceExport {
    std::string scene;
    std::vector<std::pair<std::string, std::string>> data_files;
};
RadianceExport BuildRadianceExport(const ModelState& m);

}  // namespace mv::kelvo
