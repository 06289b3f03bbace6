// Fuzzing the parameters-file reader of both versions: a refused file says
// where and why, and whatever was read can be written again.
//
// fuzz-seeds: install/data/default.def
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "converter/context.h"
#include "converter/parameters_file.h"
#include "shell/daylight/link_file.h"
#include "shell/daylight/model_record.h"
#include "shell/daylight/parameters_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vexor::ConverterContext ctx;
    ctx.target_program = vexor::kTargetRadiance;
    mv::TextFileError error;
    const bool read = vexor::ParseParametersText(
        ctx, std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!read && (error.line <= 0 || error.reason.empty())) std::abort();
    if (read && ctx.gen.nodes_density <= 0) std::abort();
    KV_MODEL_RECORD model(2);
    vexor::FillModelRecord(ctx, model);
    TMBRX_RECORD link;
    vexor::FillLinkRecord(ctx, link);
    if (ParametersFileText(model, link, ctx.bw_linke.data()).empty()) std::abort();
    return 0;
}
