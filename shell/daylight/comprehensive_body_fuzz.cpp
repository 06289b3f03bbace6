// Fuzz harness of the model file reader with the comprehensive body: a
// model that reads is written, and what was written reads back and writes
// the same bytes again.
//
// fuzz-seeds: shell/daylight/testdata/*.in
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/fuzz_dir.h"
#include "common/textfile.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/model_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const mv::FuzzDir dir("mvshell_comprehensive_body");
    const std::string input = dir.PutInput("model.in", data, size);
    if (input.empty()) return 0;
    const std::string output = dir.path() + "/saved.in";
    // Inside the directory: scratch files go beside the reader.
    dir.Enter();
    KV_MODEL_RECORD model(1);
    model.ReadModelFile(input);
    if (model.status == kStatusOk) {
        model.in_path = output;
        model.WriteModelFile();
    }
    if (model.status == kStatusOk) {
        std::string first;
        mv::ReadFileBytes(output, first);
        KV_MODEL_RECORD back(1);
        back.ReadModelFile(output);
        if (back.status != kStatusOk) std::abort();
        back.WriteModelFile();
        std::string second;
        mv::ReadFileBytes(output, second);
        if (back.status != kStatusOk || second != first) std::abort();
    }
    dir.Leave();
    return 0;
}
