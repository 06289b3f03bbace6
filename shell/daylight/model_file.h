// Status codes and box texts of the model input file reader and writer
// (KV_MODEL_RECORD::ReadModelFile / WriteModelFile in model_record.h).
#pragma once
#include <cstdint>
#include <string>

class KV_MODEL_RECORD;

// `status` after a read or write of a model or link file.
constexpr int16_t kStatusOk = 0;
constexpr int16_t kStatusCannotOpen = 1;       // file cannot be opened for reading
constexpr int16_t kStatusCannotCreate = 2;     // output not created (also: record refused)
constexpr int16_t kStatusBadFormat = 3;        // wrong magic line or read error
constexpr int16_t kStatusNoLuminaire = 4;      // luminaire group without data file
constexpr int16_t kStatusTooManyWindows = 10;  // simple room with more than five windows
constexpr int16_t kStatusNoMemory = -1;

// First word of a model or link file of version 2.
constexpr const char* kModelMagic = "[QXA_VERSION_2.0]";

// Warning box shown by the caller after a read with status 3.
constexpr const char* kWrongFormatText = "Wrong or unsupported format of input file.";
// Error box shown by the caller after a write with status 4.
constexpr const char* kNoLuminaireText = "Luminaire data file is not defined!";

// The data file of luminaire group `group` (entry of lum_files): a relative
// name is taken from the model file's directory; found by its exact name,
// else without case. "" when the name is empty or there is no such file.
std::string FindLuminaireFile(const KV_MODEL_RECORD& model, int group);

// The month loop of weather mode 2 ends and stays inside the month tables.
bool ModelTimeLoopValid(const KV_MODEL_RECORD& model);

// The lines of a model input file before the body (magic line, title,
// control line and file-name lines) and after it (the site and sky data of
// the record's weather mode), with "\n" line ends, as WriteModelFile writes
// them; the model converter writes its general-model body between them.
std::string ModelFileHead(const KV_MODEL_RECORD& model);
std::string ModelFileTrailer(const KV_MODEL_RECORD& model);
