// Fuzz harness of the parameters file reader: each input is a parameters
// file whose atmospheric block is read into a model record.
//
// fuzz-seeds: install/data/default.def
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstdint>
#include <string>

#include "common/fuzz_dir.h"
#include "shell/daylight/model_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const mv::FuzzDir dir("mvshell_parameters_file");
    const std::string path = dir.PutInput("model.def", data, size);
    if (path.empty()) return 0;
    KV_MODEL_RECORD record(1);
    record.ReadAtmosphericData(path);
    return 0;
}
