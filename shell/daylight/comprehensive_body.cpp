// Comprehensive body of the model input file: orientation, element counts,
// window data, node lists, and the lines passed through the scratch file
// kvfile.xxx.
//
// Not yet supported: these entry points refuse a comprehensive model with
// status 2 (the scratch file cannot be made), so nothing half-read is taken
// for a model and nothing is written. The reader calls CreateScratchFile
// right after the three file-name lines of the model, mapping and parameters
// files, and ReadComprehensiveBody after the report, plot and Radiance name
// lines, with `in` at the first body line (the orientation); the trailer is
// read after it returns 0. The writer calls WriteComprehensiveBody at the
// same place and appends `out` (lines ending in "\n") before the trailer.
#include "shell/daylight/model_file.h"
#include "shell/daylight/model_input.h"
#include "shell/daylight/model_record.h"

int16_t KV_MODEL_RECORD::CreateScratchFile() { return kStatusCannotCreate; }

int16_t KV_MODEL_RECORD::ReadComprehensiveBody(ModelInput& in) {
    (void)in;
    return kStatusCannotCreate;
}

int16_t KV_MODEL_RECORD::WriteComprehensiveBody(std::string& out) {
    out.clear();
    return kStatusCannotCreate;
}
