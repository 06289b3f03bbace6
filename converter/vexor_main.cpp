#include "converter/vexor_main.h"

#include <cstdio>

#include "common/paths.h"
#include "converter/context.h"
#include "converter/daylight_model.h"
#include "converter/file_naming.h"
#include "converter/input_files.h"
#include "converter/parameters_file.h"
#include "converter/plane_linking.h"
#include "converter/response_file.h"
#include "converter/scene_writer.h"

namespace vexor {
namespace {

const char kNotice[] = "Model converter of the MIRTOVA lighting-design suite";

}  // namespace

void RemoveOldOutput(ConverterContext& ctx) {
    std::vector<int> types;
    if (ctx.target_program == kTargetRadiance) {
        types.push_back(kFileScene);
        if (ctx.create_rif > 0) types.push_back(kFileSibling);
    } else {
        types.push_back(kFileDaylightModel);
        if (ctx.target_program == kTargetEnergyLink) types.push_back(kFileLink);
    }
    // Names are checked quietly here; the writers report a bad one.
    ConverterContext quiet;
    quiet.be_quiet = 1;
    quiet.acradfile = ctx.acradfile;
    quiet.acriffile = ctx.acriffile;
    quiet.ackvfile = ctx.ackvfile;
    quiet.actmbrxfile = ctx.actmbrxfile;
    auto remove = [](const std::string& path) {
        const std::string old = mv::ResolveCaseInsensitive(path);
        if (old.empty() || !mv::IsRegularFile(old)) return false;
        std::remove(old.c_str());
        return true;
    };
    for (int type : types)
        if (getfspec(quiet, type) > 0) remove(quiet.defspec);
    // The view files of the scene, numbered from 1.
    if (ctx.target_program == kTargetRadiance && getfspec(quiet, kFileView) > 0) {
        for (int n = 1; remove(setupname(quiet.defpath, quiet.defname, "v" + std::to_string(n)));
             ++n) {
        }
    }
}

void RunConversion(ConverterContext& ctx) {
    RemoveOldOutput(ctx);
    if (ctx.target_program == kTargetRadiance) {
        if (ctx.create_rif == 2) defaults_read(ctx, 0);
        if (!ctx.input_failed) saverad(ctx);
        if (ctx.create_rif == 2 && ctx.auto_convert && ctx.def_version == 1.0f) defaults_write(ctx);
    } else {
        defaults_read(ctx, 0);
        if (!ctx.input_failed) savekelvo(ctx);
        if (ctx.auto_convert && ctx.def_version == 1.0f) defaults_write(ctx);
    }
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
