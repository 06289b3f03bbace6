// The Radiance conversion: the material check of the mapping and the scene
// file (.rad) with its materials and one primitive for every object of the
// CAD model; then the control and view files.
#pragma once
#include <string>
#include <vector>

namespace vexor {

struct ConverterContext;
struct CadModel;

// The Radiance conversion driver.
void saverad(ConverterContext& ctx);

// The Radiance material check: every mapped code has a material that is
// "work", parametric, outside the scene (":") or in the material database.
// Sets flag_mat_data; 1 when it passed.
int rad_data(ConverterContext& ctx);

// The text of the scene: header, materials and objects. Links the model
// first when it is not linked.
std::string writerad(ConverterContext& ctx);

// Transmissivity of glass from its normal transmittance T (0-1), at most 1;
// 0 for a T of 0 or less.
double tn(double T);

// Lines of the closed chain through line i: 0 for a line already written,
// 1 for one outside a closed chain, else the chain's length.
int numlink(const CadModel& model, const std::vector<bool>& written, int i);

}  // namespace vexor
