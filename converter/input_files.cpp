#include "converter/input_files.h"

#include "common/paths.h"
#include "converter/context.h"
#include "converter/file_naming.h"
#include "converter/parameters_file.h"

namespace vexor {

int InitValues(ConverterContext& ctx, const char* mirtova) {
    if (mirtova == nullptr) return 15;
    ctx.mirtova = mirtova;
    ctx.instpath = mv::JoinPath(mirtova, "data");
    return 0;
}

int readprop(ConverterContext& ctx, const std::string& path) {
    ctx.message("Loading material mapping " + path);
    MappingTable table = EmptyMappingTable();
    MappingFileError error;
    const int status = ReadMappingFile(path, table, &error);
    if (status == kMappingCannotOpen) {
        fileerror(ctx, kFileReadError, path);
        return 1;
    }
    if (status != kMappingOk) {
        fileerror(ctx, kFileReadError, error.Text());
        return 1;
    }
    ctx.mapping = TakeMapping(table, ctx.target_program);
    return 0;
}

int readmodel(ConverterContext& ctx, const std::string& text) {
    ctx.message("Loading model " + ctx.defspec);
    mv::TextFileError error;
    switch (ParseCadModel(text, ctx.model, &error)) {
    case ModelStatus::kOk:
        return 0;
    case ModelStatus::kEmpty:
        ctx.Emessage("Empty Model");
        break;
    case ModelStatus::kTooLarge:
        ctx.Emessage("Model too large for memory");
        break;
    case ModelStatus::kReadError:
        error.path = ctx.defspec;
        fileerror(ctx, kFileReadError, error.Text());
        break;
    }
    return 1;
}

int readefs(ConverterContext& ctx) {
    const std::string tex = mv::ResolveOrSame(setupname(ctx.instpath, "default", "tex"));
    const int status = readprop(ctx, tex);
    if (status == 0) ctx.propname = tex;
    ctx.matfilename = setupname(ctx.instpath, "material", "dat");
    if ((ctx.target_program & 2) || ctx.create_rif == 2) defaults_read(ctx, 1);
    return status;
}

void loadmodl(ConverterContext& ctx) {
    std::string text;
    if (getfspec(ctx, kFileModel) <= 0 || !ReadSpec(ctx, text)) {
        ctx.input_failed = true;
        return;
    }
    const int failed = readmodel(ctx, text);
    ctx.linked = 0;
    // An empty model is left to the conversion, which reports it in its own way.
    if (failed && ctx.model.lines != -1) ctx.input_failed = true;
    if (failed) return;
    ctx.modname = ctx.defspec;
    ctx.flag_model = 1;
}

void loadprop(ConverterContext& ctx) {
    if (getfspec(ctx, kFileMapping) <= 0) return;
    if (mv::ResolveCaseInsensitive(ctx.defspec).empty()) {
        fileerror(ctx, kFileNotFound, ctx.defspec);
        return;
    }
    if (readprop(ctx, ctx.defspec) != 0) {
        ctx.input_failed = true;
        return;
    }
    ctx.edited_mapping = 0;
    ctx.flag_mat_data = 0;
    ctx.propname = ctx.defspec;
}

const MaterialDatabase* MaterialDatabaseOf(ConverterContext& ctx) {
    if (ctx.database_state == 0) {
        mv::TextFileError error;
        const int status = ReadMaterialDatabase(ctx.matfilename, ctx.database, &error);
        ctx.database_state = status == kDatabaseOk ? 1 : -1;
        if (status == kDatabaseCannotOpen) {
            fileerror(ctx, kFileNotFound, ctx.matfilename);
        } else if (status != kDatabaseOk) {
            fileerror(ctx, kFileReadError, error.Text());
            ctx.input_failed = true;
        }
    }
    return ctx.database_state == 1 ? &ctx.database : nullptr;
}

}  // namespace vexor
