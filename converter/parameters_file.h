// The parameters file (.def) as the converter reads it, in the layout of
// version 2 (nine values on the first line, a site name, the energy-link
// lines and the monthly turbidity) or of the older version 1 (seven values,
// no site name, nothing after SOLAR_DATA), and its rewriting in version 2.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "common/text_scan.h"
#include "converter/model_data.h"

class KV_MODEL_RECORD;
class TMBRX_RECORD;

namespace vexor {

struct ConverterContext;

// Largest number of nodes of a surface that the calculation holds.
constexpr int kMaxNodesLimit = 400;

// Reads the values of a parameters file into ctx.gen, ctx.skdata,
// ctx.bw_linke, the site name and the two file paths, value by value in
// file order: after the first value that is missing or is no number (numbers
// are decimal, "08" is 8), nothing more is taken and the rest keep what they
// held. A first line whose node density is not above 0 or whose largest
// node count is not above 0 is refused whole. A version-1 file gets the
// energy-link defaults. True when everything was read; otherwise `error`
// says where and why. Sets def_version and, for the Radiance target, the
// site of the control file.
bool ParseParametersText(ConverterContext& ctx, std::string_view text,
                         mv::TextFileError* error = nullptr);

// flag 0: the parameters file of the response file; flag 1: the
// installation's default.def, unless a parameters file has been read
// completely already. A file that cannot be opened prints "File does not
// exist: " with its path, sets err_global to 18 and gives 18. Otherwise the
// file is read: a damaged one prints "Error reading file: " with the path,
// line and fault (the values read stay); a node count above 400 is lowered
// to 400 with a warning; a complete reading sets flag_defaults and parname.
// Gives 0.
int defaults_read(ConverterContext& ctx, int flag);

// Writes the settings over the parameters file of the response file in
// version 2, whole or not at all; "Error writing parameters file" when it
// cannot be written. 0, or 1 after the error.
int defaults_write(ConverterContext& ctx);

// The settings in the shell's records, for the shared writers of the
// parameters file and of the model input file's frame and sky data:
// nodes_density as a file of version 2 holds it.
void FillModelRecord(const ConverterContext& ctx, KV_MODEL_RECORD& record);
void FillLinkRecord(const ConverterContext& ctx, TMBRX_RECORD& record);

// The energy-link settings into a record with the same field names (the
// shell's link record or control-file record).
template <class Record>
void FillEnergyLink(const tmbrx_model_data& s, Record& r) {
    r.taskillum = s.taskillum;
    r.totalpower = s.totalpower;
    r.lumeff = s.lumeff;
    r.baseload = s.baseload;
    r.shadecoeff = s.shadecoeff;
    r.lampcontrol = static_cast<uint16_t>(s.lampcontrol);
    r.useshading = static_cast<uint16_t>(s.useshading);
    r.shadingtype = static_cast<uint16_t>(s.shadingtype);
    r.useholidays = static_cast<uint16_t>(s.useholidays);
    r.workmode = static_cast<uint16_t>(s.workmode);
    r.weekend = static_cast<uint16_t>(s.weekend);
    r.workdays = static_cast<uint16_t>(s.workdays);
    r.firstday = static_cast<uint16_t>(s.firstday);
    r.starttime = static_cast<uint16_t>(s.starttime);
    r.stoptime = static_cast<uint16_t>(s.stoptime);
}

}  // namespace vexor
