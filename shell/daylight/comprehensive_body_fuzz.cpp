// Fuzz harness of the model file reader with the comprehensive body: a
// model that reads is written, and what was written reads back and writes
// the same bytes again.
// Seeds: shell/daylight/testdata/comprehensive.in, three_ws.in, diffusing.in.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/textfile.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/model_record.h"

namespace {

std::string TempName() {
    char name[] = "/tmp/mvbodyfuzzXXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) std::abort();
    close(fd);
    return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string input = TempName();
    static const std::string output = TempName();
    if (!mv::WriteFileAtomic(input, std::string(reinterpret_cast<const char*>(data), size)))
        return 0;
    KV_MODEL_RECORD model(1);
    model.ReadModelFile(input);
    if (model.status != kStatusOk) return 0;
    model.in_path = output;
    model.WriteModelFile();
    if (model.status != kStatusOk) return 0;
    std::string first;
    mv::ReadFileBytes(output, first);

    KV_MODEL_RECORD back(1);
    back.ReadModelFile(output);
    if (back.status != kStatusOk) std::abort();
    back.WriteModelFile();
    std::string second;
    mv::ReadFileBytes(output, second);
    if (back.status != kStatusOk || second != first) std::abort();
    return 0;
}
