// Fuzz harness of the control-file reader. Any input must read without a
// crash or a hang, and what the writer makes of it must read back to the
// same text (a file the shell saves reads back unchanged).
// fuzz-seeds: shell/radiance/testdata/*.rif
// fuzz-dict: shell/radiance/testdata/rif_fuzz.dict
#include <cstddef>
#include <cstdint>
#include <string>

#include "shell/radiance/rif_reader.h"
#include "shell/radiance/rif_record.h"

namespace {

class SILENT_REPORTER : public RIF_REPORTER {
public:
    void Report(const std::string&, int) override {}
    void ShowError(const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SILENT_REPORTER reporter;
    RIF_RECORD record(&reporter, "", 0);
    record.path = "fuzz.rif";
    ReadControlData(record, std::string(reinterpret_cast<const char*>(data), size));
    if (record.status != 0) return 0;
    std::string once, problem;
    if (!ControlFileText(record, once, problem)) return 0;
    RIF_RECORD again(&reporter, "", 0);
    again.path = record.path;
    ReadControlData(again, once);
    std::string twice;
    if (again.status != 0 || !ControlFileText(again, twice, problem) || twice != once)
        __builtin_trap();
    return 0;
}
