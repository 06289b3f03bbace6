#include "converter/vexor_main.h"

#include "converter/context.h"
#include "converter/input_files.h"
#include "converter/parameters_file.h"
#include "converter/plane_linking.h"
#include "converter/response_file.h"

namespace vexor {
namespace {

const char kNotice[] = "Model converter of the MIRTOVA lighting-design suite";

}  // namespace

int RunConversion(ConverterContext& ctx) {
    if (ctx.target_program == kTargetRadiance) {
        if (ctx.create_rif == 2) defaults_read(ctx, 0);
    } else {
        defaults_read(ctx, 0);
    }
    if (ctx.input_failed || !MaterialDatabaseOf(ctx)) return 0;
    setupplane(ctx);
    return checkprop(ctx, true);
}

int VexorMain(ConverterContext& ctx, const std::vector<std::string>& args, const char* mirtova) {
    ctx.err_global = 0;
    if (args.size() < 2) {
        ctx.Print(std::string("\n\t") + progname + "\n\t" + kNotice + "\n");
        ctx.Print("\nUsage:\n\t" + (args.empty() ? std::string("vexor25") : args[0]) +
                  " response_file\n");
        return kExitUsage;
    }
    if (InitValues(ctx, mirtova) != 0) {
        ctx.Emessage("MIRTOVA not properly installed; exiting");
        return kExitNotInstalled;
    }
    const int input = getInput(ctx, args[1]);
    if (!ctx.be_quiet) ctx.Print(std::string("\n\t") + progname + "\n\t" + kNotice + "\n\n");
    if (input != 0) return kExitBadResponse;
    if (readefs(ctx) != 0) return kExitNoDefaults;
    if (ctx.err_global) return ctx.err_global;
    loadmodl(ctx);
    loadprop(ctx);
    RunConversion(ctx);
    ctx.message("\n");
    return kExitOk;
}

}  // namespace vexor
