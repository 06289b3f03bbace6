#include "shell/daylight/link_runs.h"

#include <cstdio>

#include "common/paths.h"
#include "common/textfile.h"
#include "kit/constants.h"
#include "shell/core/runners.h"
#include "shell/daylight/document.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/plot_record.h"
#include "shell/daylight/shell_host.h"

namespace {

std::string WithExtension(const std::string& path, const char* ext) {
    return mv::StripExtension(path) + ext;
}

// One pass; `shown` tells whether a failure was shown here already.
int LightingEnergyPass(const KV_DOCUMENT& doc, const std::string& plot_file, KV_SHELL_HOST& host,
                       bool& shown) {
    shown = false;
    auto stop = [&](const std::string& text) {
        host.ShowError(text);
        shown = true;
        return 1;
    };
    const TMBRX_RECORD& link = *doc.link;
    const std::string table_file = WithExtension(plot_file, ".tmp");
    const std::string lighting_table = WithExtension(plot_file, ".lpl");

    KV_PLOT_RECORD plot(plot_file);
    if (plot.status != kPlotReady) return stop(kPlotUnreadableText);
    // A table of a work surface the plot file does not hold would have its
    // first line only, and fenrud2 would take that for an empty year.
    const int ws = link.ref_work_surface;
    if (ws < 1 || ws > plot.n_work_surfaces) return stop(kNoWorkSurfaceText);
    std::string table;
    int bad_month = 0, bad_hour = 0;
    if (WriteMonthHourTable(plot, ws, doc.model->iday, table, bad_month, bad_hour) != 0)
        return stop(MonthHourErrorText(bad_month, bad_hour, plot_file, plot.status));
    if (!mv::WriteTextFileAtomic(table_file, table)) return 1;
    if (!mv::WriteTextFileAtomic(kLightingEnergyFile,
                                 LightingEnergyText(lighting_table, link.link_path, table_file)))
        return 1;

    KV_SPAWN_REQUEST run;
    run.program = kLightingEnergyProgram;
    run.flags = RUN_TEXT_SCREEN | kUnusedRunFlag;
    const KV_SPAWN_RESULT r = host.Spawn(run);
    RemoveTemporaryFile(host, kLightingEnergyFile);
    return r.status;
}

bool LinkOpen(const KV_DOCUMENT& doc) {
    return doc.model_open && doc.model && doc.link && doc.file_kind == 2;
}

// fenrud2 reads the link file by line position and the calculation reads
// the model file: both must be on disk as the user sees them.
KV_RUN_RESULT SaveForLinkRun(KV_DOCUMENT& doc, KV_SHELL_HOST& host) {
    if (doc.modified) {
        switch (host.AskSaveChanges()) {
        case ANSWER_YES:
            if (!doc.SaveModel(host)) return KV_RUN_FAILED;
            break;
        case ANSWER_NO:
            host.ShowWarning(kLinkUnsavedText);
            return KV_RUN_FAILED;
        default:
            return KV_RUN_CANCELLED;
        }
    }
    TMBRX_RECORD& link = *doc.link;
    if (link.file_version != 2.0f) {
        link.WriteLinkFile();
        if (link.status != kStatusOk) {
            host.ShowFileError(link.status, kSavingText);
            return KV_RUN_FAILED;
        }
    }
    return KV_RUN_DONE;
}

// All three plot files there: the question whether to calculate again.
// KV_RUN_DONE to calculate, KV_RUN_NOT_APPLICABLE to keep them, or
// KV_RUN_CANCELLED.
KV_RUN_RESULT AskRerun(KV_SHELL_HOST& host) {
    switch (host.AskYesNoCancel(kRerunTitle, kRerunText, BUTTON_NO)) {
    case ANSWER_YES:
        break;
    case ANSWER_NO:
        return KV_RUN_NOT_APPLICABLE;
    default:
        return KV_RUN_CANCELLED;
    }
    switch (host.AskYesNoCancel(kRerunConfirmTitle, kRerunConfirmText, BUTTON_NO)) {
    case ANSWER_YES:
        return KV_RUN_DONE;
    case ANSWER_NO:
        return KV_RUN_NOT_APPLICABLE;
    default:
        return KV_RUN_CANCELLED;
    }
}

}  // namespace

std::vector<std::string> LinkPlotFiles(const std::string& model_path) {
    std::vector<std::string> files;
    const std::string stem = mv::StripExtension(model_path);
    for (int sky : kLinkPassSkies) files.push_back(stem + std::to_string(sky) + ".plt");
    return files;
}

std::string LightingEnergyText(const std::string& lighting_table, const std::string& link_file,
                               const std::string& month_hour_table) {
    return mv::StringPrintf("2.00\n0\n%s\n%s\n%s\n", lighting_table.c_str(), link_file.c_str(),
                            month_hour_table.c_str());
}

std::string EnergyProgramText(const std::vector<std::string>& lighting_tables,
                              const std::string& sum_file, const std::string& link_file) {
    std::string text = "2.00\n0\n";
    for (const std::string& table : lighting_tables) text += table + "\n";
    text += WithExtension(sum_file, ".hea") + "\n";
    text += sum_file + "\n";
    text += link_file + "\n";
    return text;
}

std::string EnergyPlotText(const SHOW_SUM_FILES_VALUES& values) {
    std::string text =
        mv::StringPrintf("2.00\n%s\n%s\n%d\n", values.title.c_str(), values.client.c_str(),
                         static_cast<int>(values.files.size()));
    for (const std::string& file : values.files) text += mv::StringPrintf("%s\n", file.c_str());
    return text;
}

int RunLightingEnergy(const KV_DOCUMENT& doc, const std::string& plot_file, KV_SHELL_HOST& host) {
    if (!LinkOpen(doc) || !ProgramsInstalled(host, {kLightingEnergyProgram})) return 1;
    bool shown = false;
    return LightingEnergyPass(doc, plot_file, host, shown);
}

KV_RUN_RESULT RunLinkCalculation(KV_DOCUMENT& doc, const std::string& sum_path,
                                 KV_SHELL_HOST& host) {
    if (!LinkOpen(doc)) return KV_RUN_NOT_APPLICABLE;
    TMBRX_RECORD& link = *doc.link;
    link.sum_path = sum_path;
    if (!ProgramsInstalled(host, {kCalculationProgram, kLightingEnergyProgram, kEnergyProgram}))
        return KV_RUN_FAILED;

    // The name of the model file the run will read: a save puts it beside
    // the link file.
    const std::string model_path = doc.modified ? doc.LinkedModelPath() : link.in_path;
    const std::string name = mv::BaseName(mv::StripExtension(model_path));
    if (name.size() > kMaxLinkModelName) {
        host.ShowError(mv::StringPrintf(kLinkNameTooLongFormat, name.c_str()));
        return KV_RUN_FAILED;
    }
    const KV_RUN_RESULT saved = SaveForLinkRun(doc, host);
    if (saved != KV_RUN_DONE) return saved;

    const std::vector<std::string> plots = LinkPlotFiles(link.in_path);
    int existing = 0;
    for (const std::string& plot : plots)
        if (!mv::ResolveCaseInsensitive(plot).empty()) ++existing;
    bool calculate = true;
    if (existing == static_cast<int>(plots.size())) {
        const KV_RUN_RESULT answer = AskRerun(host);
        if (answer == KV_RUN_CANCELLED) return KV_RUN_CANCELLED;
        calculate = answer == KV_RUN_DONE;
    }
    if (calculate) {
        KV_SPAWN_REQUEST calc;
        calc.program = kCalculationProgram;
        calc.flags = RUN_TEXT_SCREEN | RUN_PAUSE;
        calc.args = {link.in_path};
        if (host.Spawn(calc).status != 0) {
            host.ShowError(kLinkCalculationErrorText);
            return KV_RUN_FAILED;
        }
    }

    std::vector<std::string> lighting_tables;
    for (const std::string& plot : plots) {
        host.ShowWaitPointer();
        bool shown = false;
        if (LightingEnergyPass(doc, plot, host, shown) != 0) {
            if (!shown) host.ShowError(kLightingEnergyErrorText);
            return KV_RUN_FAILED;
        }
        lighting_tables.push_back(WithExtension(plot, ".lpl"));
    }

    if (!mv::WriteTextFileAtomic(kEnergyProgramFile,
                                 EnergyProgramText(lighting_tables, sum_path, link.link_path)))
        return KV_RUN_FAILED;
    KV_SPAWN_REQUEST energy;
    energy.program = kEnergyProgram;
    energy.flags = RUN_TEXT_SCREEN | kUnusedRunFlag;
    host.Spawn(energy);
    RemoveTemporaryFile(host, kEnergyProgramFile);
    return KV_RUN_DONE;
}

KV_RUN_RESULT RunEnergyPlot(const SHOW_SUM_FILES_VALUES& values, KV_SHELL_HOST& host) {
    if (!ProgramsInstalled(host, {kEnergyPlotProgram})) return KV_RUN_FAILED;
    if (!mv::WriteTextFileAtomic(kEnergyPlotFile, EnergyPlotText(values))) return KV_RUN_FAILED;
    KV_SPAWN_REQUEST plot;
    plot.program = kEnergyPlotProgram;
    plot.flags = RUN_TEXT_SCREEN | kUnusedRunFlag;
    host.Spawn(plot);
    RemoveTemporaryFile(host, kEnergyPlotFile);
    for (const char* file : kEnergyPlotLeftovers) RemoveTemporaryFile(host, file);
    return KV_RUN_DONE;
}
