// The parameters file (.def) as the converter needs it before a conversion.
#pragma once

namespace vexor {

struct ConverterContext;

// flag 0: the parameters file of the response file; flag 1: the
// installation's default.def, unless a parameters file has been read
// completely already. A file that cannot be opened prints "File does not
// exist: " with its path, sets err_global to 18 and gives 18; otherwise 0.
// The values themselves are not read here.
int defaults_read(ConverterContext& ctx, int flag);

}  // namespace vexor
