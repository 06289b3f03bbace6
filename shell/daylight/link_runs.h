// The energy-link runs of the daylight-model shell: the calculation's three
// sky passes, one month-by-hour table and one fenrud2 run per pass, the
// outside energy program on their hourly lighting tables, and the energy
// plot of chosen summary files; all through a KV_SHELL_HOST.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "shell/daylight/runs.h"

class KV_DOCUMENT;
class KV_SHELL_HOST;

// Outside programs of the runs, without ".exe".
constexpr const char* kLightingEnergyProgram = "fenrud2";
constexpr const char* kEnergyProgram = "tholm2";
constexpr const char* kEnergyPlotProgram = "quastel";

// Temporary files, written into the current directory.
constexpr const char* kLightingEnergyFile = "fenrud.tmp";
constexpr const char* kEnergyProgramFile = "tholm.tmp";
constexpr const char* kEnergyPlotFile = "quastel.tmp";
// Left by the energy-plot program; removed with its input under the setting.
constexpr const char* kEnergyPlotLeftovers[] = {"quastel.tkf", "quastel.off", "graphic.err"};

// A model name with its pass digit fits eight characters.
constexpr size_t kMaxLinkModelName = 7;
// The sky numbers of the three passes, which name their plot files.
constexpr int kLinkPassSkies[] = {1, 2, 4};

// Messages of the runs.
constexpr const char* kLinkNameTooLongFormat =
    "File name %s is to long (only 7 characters allowed).";
constexpr const char* kRerunTitle = "Run KELVORANT first?";
constexpr const char* kRerunText =
    "KELVORANT plot files already exist.\nOverwrite with newer version?";
constexpr const char* kRerunConfirmTitle = "Confirm";
constexpr const char* kRerunConfirmText = "Do you really want to restart KELVORANT?";
constexpr const char* kLinkCalculationErrorText =
    "An error occured while executing daylighting calculations for TAMBREXOL.";
constexpr const char* kLightingEnergyErrorText = "An error occured while executing fenrud2.exe.";
constexpr const char* kPlotUnreadableText = "Can't read plot file.";
constexpr const char* kLinkUnsavedText =
    "The energy-link run reads the model and link files on disk.\n"
    "Save the changes to run it.";

// What the summary-files dialog hands to the energy plot: its title and
// client and the summary files in list order.
struct SHOW_SUM_FILES_VALUES {
    std::string title;
    std::string client;
    std::vector<std::string> files;
};

// The chain of an energy-link file, after the summary-file dialog chose
// `sum_path`: the model name is checked, a changed model is saved (or the
// run refused), a link file of version 1 is rewritten as version 2, the
// calculation runs (asked first when all three plot files exist), each pass
// becomes its table and lighting table, and tholm2 runs on them. Every
// failure stops the chain with one message.
KV_RUN_RESULT RunLinkCalculation(KV_DOCUMENT& doc, const std::string& sum_path,
                                 KV_SHELL_HOST& host);

// One pass: the plot file's month-by-hour table <stem>.tmp for the link's
// reference work surface, fenrud.tmp, then fenrud2, which writes
// <stem>.lpl. 0 on success, else 1 or fenrud2's exit code; the failures
// before fenrud2 other than a file that cannot be written are shown.
int RunLightingEnergy(const KV_DOCUMENT& doc, const std::string& plot_file, KV_SHELL_HOST& host);

// quastel.tmp from the summary-files dialog, then quastel.
KV_RUN_RESULT RunEnergyPlot(const SHOW_SUM_FILES_VALUES& values, KV_SHELL_HOST& host);

// The plot files of the passes for the model file `model_path`: <name>1.plt,
// <name>2.plt and <name>4.plt beside it.
std::vector<std::string> LinkPlotFiles(const std::string& model_path);

// fenrud.tmp: the hourly lighting table to write, the link file and the
// month-by-hour table to read.
std::string LightingEnergyText(const std::string& lighting_table, const std::string& link_file,
                               const std::string& month_hour_table);

// tholm.tmp: the hourly lighting tables of the passes, the summary file's
// .hea file, the summary file and the link file.
std::string EnergyProgramText(const std::vector<std::string>& lighting_tables,
                              const std::string& sum_file, const std::string& link_file);

// quastel.tmp.
std::string EnergyPlotText(const SHOW_SUM_FILES_VALUES& values);
