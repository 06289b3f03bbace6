// The calculation, input-plot, output-plot and visualisation runs of the
// daylight-model shell: the programs they start with their argument vectors
// and flags, the temporary files they write into the current directory, and
// their messages, all through a KV_SHELL_HOST.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/daylight/plot_options.h"

class KV_DOCUMENT;
class KV_PLOT_RECORD;
class KV_SHELL_HOST;

// Outside programs of the runs, without ".exe".
constexpr const char* kCalculationProgram = "kelvoqxa";
constexpr const char* kInputPlotProgram = "pelnor";
constexpr const char* kOutputPlotProgram = "druvik";

// Temporary files, written into the current directory.
constexpr const char* kInputPlotConfig = "pelnor.cfg";
constexpr const char* kOutputPlotFile = "druvik.tmp";
constexpr const char* kOctreeFile = "rview.tmp";
// The calculation's error file, in the directory it ran in.
constexpr const char* kCalculationErrorFile = "KVRUNQ12.ERR";

// Passed by the plot and energy runs beside their flags; it has no effect.
constexpr uint16_t kUnusedRunFlag = 0x04;

// Exit code of the section plot for too many nodes, and its message.
constexpr int16_t kNodeLimitExit = 91;
constexpr const char* kNodeLimitText =
    "Number of nodes in one direction\nexceeds limit of 20 for selected work surface.\n";

enum KV_RUN_RESULT {
    KV_RUN_DONE = 0,
    KV_RUN_FAILED,         // shown by the host; nothing more was started
    KV_RUN_CANCELLED,      // the user answered Cancel
    KV_RUN_SAVE_AS_FIRST,  // the model was never named: Save As it, then run again
    KV_RUN_NOT_APPLICABLE  // no model open, or an energy-link file (it has runs of its own)
};

// Mode 0 the calculation, mode 1 the input plot (the transform run of the
// calculation when the model file changed, then pelnor on pelnor.cfg).
KV_RUN_RESULT RunCalculation(KV_DOCUMENT& doc, int mode, const INPUT_PLOT_OPTIONS& options,
                             const PLOT_HEADER& header, KV_SHELL_HOST& host);

// The output plot: one month and hour of the plot file on one work surface,
// written to druvik.tmp for the section-plot program.
KV_RUN_RESULT startOutputPlot(KV_DOCUMENT& doc, const PLOT_HEADER& header,
                              const OUTPUT_PLOT_OPTIONS& options, KV_SHELL_HOST& host);

// The visualisation: oconv on the model's Radiance scene into rview.tmp,
// then the Radiance viewer on it.
KV_RUN_RESULT RunVisualization(KV_DOCUMENT& doc, const VISUALIZATION_VIEW& view,
                               KV_SHELL_HOST& host);

// pelnor.cfg for the model file `model_path`.
std::string InputPlotConfigText(const std::string& model_path, const INPUT_PLOT_OPTIONS& options,
                                const PLOT_HEADER& header);

// The plot file an output plot reads: the model's, or for an energy-link
// file that of the chosen pass (<name>1.plt, <name>2.plt, <name>4.plt).
std::string OutputPlotFile(const KV_DOCUMENT& doc, const OUTPUT_PLOT_OPTIONS& options);

// druvik.tmp of the last step read; "" when the work surface does not exist.
std::string OutputPlotText(const KV_PLOT_RECORD& plot, const std::string& model_title,
                           const PLOT_HEADER& header, const OUTPUT_PLOT_OPTIONS& options);

// The message of a calculation that ended with `status`: the exit status,
// and for a stop the stop code (the last line of `output`) and the text of
// the error file.
std::string CalculationErrorText(int16_t status, const std::string& output,
                                 const std::string& error_file_text);

// Every outside program of a run is there before the run asks or writes
// anything: false, with the host showing which one, when one is not installed.
bool ProgramsInstalled(KV_SHELL_HOST& host, const std::vector<std::string>& names);

// Removes a temporary file when the shell's delete-temporary-files setting is on.
void RemoveTemporaryFile(KV_SHELL_HOST& host, const std::string& name);
