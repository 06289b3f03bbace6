#include "shell/daylight/runs.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/paths.h"
#include "common/radiance_programs.h"
#include "common/textfile.h"
#include "kit/constants.h"
#include "shell/core/runners.h"
#include "shell/daylight/document.h"
#include "shell/daylight/plot_record.h"
#include "shell/daylight/shell_host.h"

bool ProgramsInstalled(KV_SHELL_HOST& host, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (host.FindProgram(name).empty()) {
            host.ShowError(mv::StringPrintf("The program %s is not installed.", name.c_str()));
            return false;
        }
    }
    return true;
}

void RemoveTemporaryFile(KV_SHELL_HOST& host, const std::string& name) {
    if (host.DeleteTempFiles()) std::remove(name.c_str());
}

namespace {

std::string ReturnsErrorText(const std::string& program, int status) {
    return mv::StringPrintf("%s returns errorcode %i", program.c_str(), status);
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    const size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// The model file with another extension ("(default)" targets).
std::string WithExtension(const std::string& path, const char* ext) {
    return mv::StripExtension(path) + "." + ext;
}

}  // namespace

std::string CalculationErrorText(int16_t status, const std::string& output,
                                 const std::string& error_file_text) {
    std::string text = ReturnsErrorText(kCalculationProgram, status);
    if (status == 255) {
        // A stop writes its code as the last line of its output.
        std::vector<std::string> lines = mv::SplitLines(output);
        while (!lines.empty() && Trim(lines.back()).empty()) lines.pop_back();
        const std::string code = lines.empty() ? "" : Trim(lines.back());
        if (!code.empty() && code.size() <= 5 &&
            code.find_first_not_of("0123456789") == std::string::npos)
            text += "\nStop code " + code;
        const std::string message = Trim(error_file_text);
        if (!message.empty()) text += ":\n" + message;
    }
    return text;
}

std::string InputPlotConfigText(const std::string& model_path, const INPUT_PLOT_OPTIONS& options,
                                const PLOT_HEADER& header) {
    std::string target = options.target_file;
    if (target == kDefaultTarget)
        target = WithExtension(model_path, options.device_code < 30 ? "hpg" : "ps");
    return mv::StringPrintf("2.00\n%s\n", model_path.c_str()) +
           mv::StringPrintf("%s\n%s\n%s\n%i\n%i\n%i\n%.3f\n%.3f\n%.3f\n%.3f", target.c_str(),
                            header.title.c_str(), header.client.c_str(), options.device_code,
                            options.enclosure_flag, options.overhang_flag, options.viewpoint_x,
                            options.viewpoint_y, options.viewpoint_z, options.scale_factor);
}

KV_RUN_RESULT RunCalculation(KV_DOCUMENT& doc, int mode, const INPUT_PLOT_OPTIONS& options,
                             const PLOT_HEADER& header, KV_SHELL_HOST& host) {
    if (!doc.model_open || !doc.model || doc.file_kind == 2) return KV_RUN_NOT_APPLICABLE;
    const bool input_plot = mode == 1;
    // A changed model is saved first, and then the input plot transforms it.
    std::vector<std::string> programs;
    if (!input_plot || doc.input_changed || doc.modified) programs.push_back(kCalculationProgram);
    if (input_plot) programs.push_back(kInputPlotProgram);
    if (!ProgramsInstalled(host, programs)) return KV_RUN_FAILED;
    // The programs read the file on disk: a model never saved has none.
    if (doc.Unnamed()) return KV_RUN_SAVE_AS_FIRST;
    if (doc.modified) {
        switch (host.AskSaveChanges()) {
        case ANSWER_YES:
            if (!doc.SaveModel(host)) return KV_RUN_FAILED;
            break;
        case ANSWER_NO:
            break;
        default:
            return KV_RUN_CANCELLED;
        }
    }
    // Saving marks the file changed, so the transform runs after a save.
    const bool run_transform = input_plot && doc.input_changed;

    if (!input_plot || run_transform) {
        KV_SPAWN_REQUEST calc;
        calc.program = kCalculationProgram;
        calc.keep_output = true;  // a stop's code is its last line
        if (input_plot) {
            calc.flags = RUN_TEXT_SCREEN | RUN_NO_RESTORE;
            calc.args = {"-c", doc.file_path};
        } else {
            calc.flags = RUN_TEXT_SCREEN | RUN_PAUSE;
            calc.args = {doc.file_path};
        }
        const KV_SPAWN_RESULT r = host.Spawn(calc);
        if (r.status != 0) {
            if (input_plot) host.RestoreScreen();
            std::string error_file;
            if (r.status == 255)
                mv::ReadFileBytes(mv::ResolveOrSame(kCalculationErrorFile), error_file);
            host.ShowError(CalculationErrorText(r.status, r.output, error_file));
            return KV_RUN_FAILED;
        }
        if (!input_plot) return KV_RUN_DONE;
    }

    if (!mv::WriteTextFileAtomic(kInputPlotConfig,
                                 InputPlotConfigText(doc.file_path, options, header))) {
        if (run_transform) host.RestoreScreen();
        host.ShowWarning("Cannot write configuration file for graphical input control.");
        return KV_RUN_FAILED;
    }
    KV_SPAWN_REQUEST plot;
    plot.program = kInputPlotProgram;
    plot.flags = run_transform ? RUN_TEXT_SCREEN | RUN_CONTINUE_TEXT : RUN_TEXT_SCREEN;
    const KV_SPAWN_RESULT r = host.Spawn(plot);
    RemoveTemporaryFile(host, kInputPlotConfig);
    if (r.status != 0) {
        host.ShowError(ReturnsErrorText(kInputPlotProgram, r.status));
        return KV_RUN_FAILED;
    }
    doc.input_changed = 0;
    return KV_RUN_DONE;
}

std::string OutputPlotFile(const KV_DOCUMENT& doc, const OUTPUT_PLOT_OPTIONS& options) {
    if (!doc.model) return "";
    if (doc.file_kind != 2) return doc.model->plt_path;
    const int pass = options.sky_position == 2 ? 4 : options.sky_position + 1;
    return mv::StripExtension(doc.model->plt_path) + std::to_string(pass) + ".plt";
}

std::string OutputPlotText(const KV_PLOT_RECORD& plot, const std::string& model_title,
                           const PLOT_HEADER& header, const OUTPUT_PLOT_OPTIONS& o) {
    std::string block;
    if (plot.WriteWorkSurface(block, o.distribution, o.work_surface, false) != 0) return "";
    const std::string title = header.title == "(untitled)" ? model_title : header.title;
    std::string text = mv::StringPrintf("2.00\n%s\n%s\n", plot.path.c_str(), o.target_file.c_str());
    text += mv::StringPrintf("%s\n%s\n", title.c_str(), header.client.c_str());
    text += mv::StringPrintf("%i\n%i\n%i\n%i\n%i\n%i\n", o.device_code, o.distribution, o.plot_kind,
                             o.contour_style, o.work_surface, o.nodal_points);
    text += mv::StringPrintf("%i\n%i\n%.3f %.3f %.3f %.3f\n", o.automatic_contours, o.contour_count,
                             o.lowest_contour, o.highest_contour, o.contour_value, o.scale_factor);
    const int sections = std::clamp<int>(o.section_count, 0, kMaxSections);
    text += mv::StringPrintf("%i\n%i\n%i\n", o.further_flag2, o.section_position, sections);
    for (int s = 0; s < sections; ++s) text += mv::StringPrintf(" %i", o.sections[s]);
    text += "\n";
    return text + block;
}

KV_RUN_RESULT startOutputPlot(KV_DOCUMENT& doc, const PLOT_HEADER& header,
                              const OUTPUT_PLOT_OPTIONS& options, KV_SHELL_HOST& host) {
    if (!doc.model_open || !doc.model) return KV_RUN_NOT_APPLICABLE;
    if (!ProgramsInstalled(host, {kOutputPlotProgram})) return KV_RUN_FAILED;
    const KV_MODEL_RECORD& model = *doc.model;
    const std::string file = OutputPlotFile(doc, options);
    KV_PLOT_RECORD plot(file);
    switch (plot.status) {
    case kPlotReady:
        break;
    case kPlotCannotOpen:
        host.ShowError(mv::StringPrintf("Selected file\n'%s'\nis not existing.", file.c_str()));
        return KV_RUN_FAILED;
    case kPlotBadData:
        host.ShowError(mv::StringPrintf("Error reading data from file\n'%s'.", file.c_str()));
        return KV_RUN_FAILED;
    default:
        host.ShowError("startOutputPlot(): out of memory for data allocation");
        return KV_RUN_FAILED;
    }
    // The electric light is in the header; every other distribution needs its step.
    if (options.distribution != kValueElectric) {
        int found = plot.ReadStep(options.month, 15, options.hour);
        if (model.weather == 2) {
            while (found == 0 && plot.status == kPlotSearching)
                found = plot.ReadStep(options.month, 15, options.hour);
        }
        if (found != 1) {
            host.ShowError(mv::StringPrintf("getstatus = %i, errstatus = %i", found, plot.status));
            host.ShowError("Selected month/hour not found in plot file.");
            return KV_RUN_FAILED;
        }
    }
    // South of the equator the section plot takes the azimuth from the north.
    const float azimuth = plot.sun_azimuth;
    if (model.alat < 0.0f) plot.sun_azimuth += 180.0f;
    const std::string text = OutputPlotText(plot, model.title, header, options);
    plot.sun_azimuth = azimuth;
    if (text.empty()) {
        host.ShowError(kNoWorkSurfaceText);
        return KV_RUN_FAILED;
    }
    if (!mv::WriteTextFileAtomic(kOutputPlotFile, text)) return KV_RUN_FAILED;

    KV_SPAWN_REQUEST run;
    run.program = kOutputPlotProgram;
    run.flags = RUN_TEXT_SCREEN | kUnusedRunFlag;
    const KV_SPAWN_RESULT r = host.Spawn(run);
    if (r.status == kNodeLimitExit) host.ShowError(kNodeLimitText);
    RemoveTemporaryFile(host, kOutputPlotFile);
    return r.status == kNodeLimitExit ? KV_RUN_FAILED : KV_RUN_DONE;
}

KV_RUN_RESULT RunVisualization(KV_DOCUMENT& doc, const VISUALIZATION_VIEW& view,
                               KV_SHELL_HOST& host) {
    if (!doc.model_open || !doc.model) return KV_RUN_NOT_APPLICABLE;
    const std::string viewer = mv::RadianceProgramName("rview");
    if (!ProgramsInstalled(host, {"oconv", viewer})) return KV_RUN_FAILED;

    // The octree goes to rview.tmp through the child's standard output: the
    // scene name is one argument and no command interpreter sees it.
    KV_SPAWN_REQUEST oconv;
    oconv.program = "oconv";
    oconv.flags = RUN_TEXT_SCREEN | RUN_NO_RESTORE;
    oconv.args = {doc.model->rad_path};
    oconv.stdout_path = kOctreeFile;
    const KV_SPAWN_RESULT built = host.Spawn(oconv);
    if (built.status != 0) {
        host.RestoreScreen();
        host.ShowError(ReturnsErrorText("oconv", built.status));
        RemoveTemporaryFile(host, kOctreeFile);
        return KV_RUN_FAILED;
    }
    auto number = [](float v) { return mv::StringPrintf("%.3f", v); };
    KV_SPAWN_REQUEST show;
    show.program = viewer;
    show.flags = RUN_TEXT_SCREEN | RUN_PAUSE | RUN_CONTINUE_TEXT;
    show.args = {"-vh",
                 number(view.angle_h),
                 "-vv",
                 number(view.angle_v),
                 "-vp",
                 number(view.viewpoint_x),
                 number(view.viewpoint_y),
                 number(view.viewpoint_z),
                 "-vd",
                 number(view.direction_x),
                 number(view.direction_y),
                 number(view.direction_z),
                 kOctreeFile};
    host.Spawn(show);
    RemoveTemporaryFile(host, kOctreeFile);
    return KV_RUN_DONE;
}
