// Loading what a conversion works on: the installation's defaults, the CAD
// model, the mapping and the material database.
#pragma once
#include <string>

struct MaterialDatabase;

namespace vexor {

struct ConverterContext;

// Sets instpath from the value of MIRTOVA (nullptr: unset); 0, or 15 when
// the variable is unset.
int InitValues(ConverterContext& ctx, const char* mirtova);

// Reads the mapping at `path` ("Loading material mapping %s") into
// ctx.mapping; 0, or 1 after "Error reading file: " naming the file and, for
// a damaged one, the line (the mapping in force then stays as it was).
int readprop(ConverterContext& ctx, const std::string& path);

// Reads the model text of ctx.defspec ("Loading model %s") into ctx.model:
// 0, or 1 after "Empty Model", "Model too large for memory" or "Error
// reading file: " naming the file and the line.
int readmodel(ConverterContext& ctx, const std::string& text);

// Loads the installation's default mapping (its path becomes propname), sets
// the path of the material database and,
// for the daylight targets or a control file with energy-link lines, opens
// the installation's default parameters file; gives the mapping reader's
// result (0 success).
int readefs(ConverterContext& ctx);

// The CAD model of the response file: on a clean reading modname and
// flag_model are set and linked cleared. A model that cannot be opened or
// read sets input_failed.
void loadmodl(ConverterContext& ctx);

// The mapping of the response file in place of the default one: on a clean
// reading propname is set and edited_mapping and flag_mat_data are cleared.
// A file that cannot be opened leaves the default mapping in force; a
// damaged one sets input_failed.
void loadprop(ConverterContext& ctx);

// The material database, read from matfilename on first use; nullptr after
// "File does not exist: " or, for a damaged file, "Error reading file: "
// naming the line (both printed once; a damaged file sets input_failed).
const MaterialDatabase* MaterialDatabaseOf(ConverterContext& ctx);

}  // namespace vexor
