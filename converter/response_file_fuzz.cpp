// Fuzzing the response-file reader and the naming of the files it names.
//
// fuzz-seeds: converter/testdata/fuzz/response_file/*
#include <cstdint>
#include <string_view>

#include "converter/context.h"
#include "converter/file_naming.h"
#include "converter/response_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    vexor::ConverterContext ctx;
    if (vexor::ParseResponseText(ctx,
                                 std::string_view(reinterpret_cast<const char*>(data), size)) != 0)
        return 0;
    for (int type = 0; type < vexor::kFileTypes; ++type) vexor::getfspec(ctx, type);
    return 0;
}
