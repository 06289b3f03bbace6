// The program runs of the Radiance shell: gensky, the scene tools (the
// editor, objview, getbbox, xform), the luminaire converters, dayfact,
// falsecolor, rad and orbalix on the open file, the picture display and
// converters and the energy plot. Each builds the argument vector of its
// program (option texts split into words, every file name one argument),
// has the shell redirect what the program writes to its output file, and
// reports a program that is not installed or that fails; all through a
// RIF_SHELL_HOST.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class RIF_DOCUMENT;
class RIF_SHELL_HOST;
struct RIF_SPAWN_REQUEST;
struct RIF_SPAWN_RESULT;
struct SHOW_SUM_FILES_VALUES;

enum RIF_RUN_RESULT {
    RIF_RUN_DONE = 0,
    RIF_RUN_FAILED,         // shown by the host; nothing was changed
    RIF_RUN_CANCELLED,      // a question or a start-program dialog was cancelled
    RIF_RUN_SAVE_AS_FIRST,  // the file was never named: Save As it, then run again
    RIF_RUN_NOT_APPLICABLE  // nothing to run on
};

// Messages of the runs.
constexpr const char* kNoOutputFileText = "No output file specified!";
constexpr const char* kTransformTitle = "Transform Scene File?";
constexpr const char* kTransformText = "Do you want to transform the selected file?";

// Whether the program is installed; when not, the host shows its name and
// where it was looked for.
bool ProgramInstalled(RIF_SHELL_HOST& host, const std::string& program);

// Runs a request and reports a non-zero exit status with the last lines the
// program wrote. Output to a file goes to a temporary file beside it first,
// which replaces it only when the program ended with 0. `report` false
// leaves the exit status to the caller.
RIF_SPAWN_RESULT RunReported(RIF_SHELL_HOST& host, RIF_SPAWN_REQUEST request, bool report = true);

// "<program> returns errorcode <status>" and the last lines of `output`.
std::string RunErrorText(const std::string& program, int status, const std::string& output);

// gensky with the sky dialog's arguments into the sky file. DONE when the
// file was written (the caller adds it as a scene).
RIF_RUN_RESULT RunGensky(const std::string& arguments, const std::string& sky_file,
                         RIF_SHELL_HOST& host);

// objview or getbbox on a scene ("" for none).
RIF_RUN_RESULT RunSceneTool(const std::string& program, const std::string& scene,
                            RIF_SHELL_HOST& host);

// The user's editor command (its words, then the file as one argument when
// not "").
RIF_RUN_RESULT RunEditor(const std::string& editor_command, const std::string& file,
                         RIF_SHELL_HOST& host);

// The transform offer of a scene. With `ask`, "Transform Scene File?": No
// gives DONE at once (the caller adds `name` unchanged), Yes goes on, any
// other answer CANCELLED; an empty name is then `current_scene`. xform runs
// with the options of the scene-output dialog on the name; with an output
// file it writes that file, which replaces `name` (DONE: the caller adds
// it); without one its output goes to the screen and nothing is to be
// added (NOT_APPLICABLE).
RIF_RUN_RESULT TransformScene(std::string& name, bool ask, const std::string& current_scene,
                              RIF_SHELL_HOST& host);

// The luminaire file converted by ies2rad (".ies" in any case) or lomestra,
// with the options of the luminaire dialog, in the luminaire's directory:
// DONE with `scene` the luminaire's path with the extension ".rad".
RIF_RUN_RESULT ConvertLuminaire(const std::string& luminaire, std::string& scene,
                                RIF_SHELL_HOST& host);
// The converted scene of a luminaire file.
std::string LuminaireScene(const std::string& luminaire);

// dayfact with the options of its dialog.
RIF_RUN_RESULT RunDayfact(RIF_SHELL_HOST& host);
// falsecolor with the options and into the output file of its dialog.
RIF_RUN_RESULT RunFalsecolor(RIF_SHELL_HOST& host);

// rad (or orbalix) with the switch text of its dialog on the open file. A
// changed file is offered for saving first: Yes saves a named one (a failed
// save stops the run) and gives SAVE_AS_FIRST for "New File"; Cancel stops.
// A "-v" without a view name asks for one.
RIF_RUN_RESULT RunRad(RIF_DOCUMENT& doc, const std::string& program, const std::string& switches,
                      RIF_SHELL_HOST& host);

// quastel.tmp from the summary-files dialog, then quastel, whose exit status
// nobody reports; quastel.tmp is left in place.
RIF_RUN_RESULT RunEnergyPlot(const SHOW_SUM_FILES_VALUES& values, RIF_SHELL_HOST& host);

// The picture display program (by the shell's name for it) with the
// display options on a picture.
RIF_RUN_RESULT DisplayPicture(const std::string& program, const std::string& options,
                              const std::string& picture, RIF_SHELL_HOST& host);

// The converter of an export format and the extension of its output ("" for
// none); false for a format that has none.
bool ExportConverter(unsigned format, std::string& program, std::string& extension);
// The picture converted by the converter of `format` into the picture's
// drive, directory and name with the format's extension.
RIF_RUN_RESULT ExportPicture(const std::string& options, unsigned format,
                             const std::string& picture, RIF_SHELL_HOST& host);
