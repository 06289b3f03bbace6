// Fuzz harness of the shell's model file reader: each input is a model file,
// read into a record; a record that is read is saved and read again, as the
// daylight shell opens and saves a model.
//
// fuzz-seeds: testdata/rooms/*.in calc/testdata/*.in
// fuzz-dict: testdata/fuzz/numbers.dict
#include <cstdint>
#include <string>

#include "common/fuzz_dir.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/model_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const mv::FuzzDir dir("mvshell_model_file");
    const std::string path = dir.PutInput("model.in", data, size);
    if (path.empty()) return 0;
    // Inside the directory: scratch files go beside the reader.
    dir.Enter();
    KV_MODEL_RECORD record(1);
    record.ReadModelFile(path);
    if (record.status == kStatusOk) {
        record.in_path = dir.path() + "/saved.in";
        record.WriteModelFile();
        KV_MODEL_RECORD again(1);
        if (record.status == kStatusOk) again.ReadModelFile(record.in_path);
    }
    dir.Leave();
    return 0;
}
