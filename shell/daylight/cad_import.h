// The CAD import of the daylight-model shell: the converter vexor25 turns a
// CAD model into a daylight model input file, or into an energy-link file
// with its model, from the response file vexor.cfg that the shell writes
// into the current directory; the file the converter wrote is then opened
// in place of the open model.
#pragma once
#include <sys/types.h>
#include <cstdint>
#include <string>

#include "shell/daylight/plot_options.h"
#include "shell/daylight/runs.h"

class KV_DOCUMENT;
class KV_SHELL_HOST;

constexpr const char* kConverterProgram = "vexor25";
constexpr const char* kConverterResponseFile = "vexor.cfg";
constexpr const char* kResponseNotWrittenText = "Cannot write response file for VEXOR conversion.";
// printf format of the box for a file the converter did not write.
constexpr const char* kNotConvertedText = "VEXOR did not write %s.";

// The converter's targets.
constexpr int16_t kCadTargetDaylight = 1;  // a daylight model input file
constexpr int16_t kCadTargetLink = 2;      // an energy-link file and its model

// The options of a CAD import, as the CAD options dialog keeps them.
struct CAD_IMPORT_OPTIONS {
    int16_t target = kCadTargetDaylight;
    int16_t quiet = 0;
    int16_t autoconvert = 1;
    std::string mapping_file;
    std::string parameters_file;
    std::string target_in_file = kDefaultTarget;  // "(default)" or a path
};

// The files a CAD import asks the converter for.
struct CAD_IMPORT_FILES {
    std::string model_file;  // the model input file
    std::string link_file;   // the energy-link file (target 2), else ""
};

// The model input file: with the target "(default)" the CAD model's
// directory and name with the extension ".in", else the given path, whose
// extension becomes ".in" for target 2; for target 2 the energy-link file
// is that path with the extension ".scr".
CAD_IMPORT_FILES CadImportFiles(const std::string& cad_model, const CAD_IMPORT_OPTIONS& options);

// The text of vexor.cfg (line ends "\n").
std::string CadResponseText(const std::string& cad_model, const CAD_IMPORT_OPTIONS& options,
                            const CAD_IMPORT_FILES& files);

// The file the converter writes for a path of the response file: the
// directory of the path, its name up to the first full stop and at most 8
// characters, and the extension of the file type ("in" for the model input
// file, "SCR" for the energy-link file).
constexpr const char* kConverterModelExtension = "in";
constexpr const char* kConverterLinkExtension = "SCR";
std::string ConverterOutputPath(const std::string& path, const std::string& extension);

// What a file on disk was before the run, to tell a file the converter
// wrote from one it left as it was.
struct FILE_STAMP {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modified_ns = 0;
    long long changed_ns = 0;
    bool operator==(const FILE_STAMP& other) const;
};
FILE_STAMP StampOf(const std::string& path);

// The import of `cad_model`: vexor.cfg written (a warning when it cannot
// be), vexor25 run on it (text screen, paused), vexor.cfg removed when
// temporary files are deleted. Exit code 0: the file the converter wrote (the
// energy-link file for target 2, else the model input file) is opened in
// `doc` in place of the open model, without the save question; when it wrote
// none (no file, or one it left as it was) an error box names it. Another
// exit code: "VEXOR returns errorcode %i". KV_RUN_DONE when a file was opened.
KV_RUN_RESULT ImportCadModel(KV_DOCUMENT& doc, const std::string& cad_model,
                             const CAD_IMPORT_OPTIONS& options, KV_SHELL_HOST& host);
