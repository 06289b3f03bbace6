#include "converter/parameters_file.h"

#include "common/paths.h"
#include "common/textfile.h"
#include "converter/context.h"
#include "converter/file_naming.h"

namespace vexor {

int defaults_read(ConverterContext& ctx, int flag) {
    if (flag == 1 && ctx.flag_defaults) return 0;
    std::string path;
    if (flag == 1) {
        path = mv::ResolveOrSame(setupname(ctx.instpath, "default", "def"));
    } else if (getfspec(ctx, kFileParameters) > 0) {
        path = mv::ResolveOrSame(ctx.defspec);
    } else {
        ctx.err_global = 18;
        return 18;
    }
    std::string text;
    if (!mv::IsRegularFile(path) || !mv::ReadFileBytes(path, text)) {
        fileerror(ctx, kFileNotFound, path);
        ctx.err_global = 18;
        return 18;
    }
    return 0;
}

}  // namespace vexor
