#include "shell/radiance/rif_runs.h"

#include <cstdio>

#include "common/paths.h"
#include "common/process.h"
#include "common/radiance_programs.h"
#include "common/textfile.h"
#include "kit/constants.h"
#include "shell/core/runners.h"
#include "shell/daylight/link_runs.h"
#include "shell/radiance/rif_document.h"
#include "shell/radiance/rif_host.h"

namespace {

// The last lines of a failed run shown with its status.
constexpr size_t kErrorLines = 8;
constexpr size_t kErrorLineWidth = 120;

// A line as it stands on the terminal: escape sequences and control
// characters dropped.
std::string Printable(const std::string& line) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == 0x1B) {
            // CSI: ESC [ parameters, then a final letter.
            if (i + 1 < line.size() && line[i + 1] == '[') {
                i += 2;
                while (i < line.size() && !(line[i] >= '@' && line[i] <= '~')) ++i;
            }
            continue;
        }
        if (c == '\t' || c >= 0x20) out += static_cast<char>(c);
    }
    return out.size() > kErrorLineWidth ? out.substr(0, kErrorLineWidth) : out;
}

std::vector<std::string> Words(const std::string& options) { return mv::SplitWords(options); }

std::vector<std::string> WordsAnd(const std::string& options,
                                  const std::vector<std::string>& files) {
    std::vector<std::string> args = Words(options);
    args.insert(args.end(), files.begin(), files.end());
    return args;
}

std::vector<std::string> ViewNames(const RIF_RECORD& record) {
    std::vector<std::string> names;
    for (int i = 0; i < record.view_count(); ++i) names.push_back(record.View(i)->view_name);
    return names;
}

RIF_RUN_RESULT Outcome(const RIF_SPAWN_RESULT& r) {
    return r.status == 0 ? RIF_RUN_DONE : RIF_RUN_FAILED;
}

// A Radiance program (or the suite's converter) on the text screen, with
// "press any key" afterwards.
RIF_RUN_RESULT RunPaused(RIF_SHELL_HOST& host, const std::string& program,
                         std::vector<std::string> args, const std::string& output = "") {
    RIF_SPAWN_REQUEST request;
    request.program = program;
    request.flags = RUN_TEXT_SCREEN | RUN_PAUSE;
    request.args = std::move(args);
    request.stdout_path = output;
    return Outcome(RunReported(host, request));
}

}  // namespace

bool ProgramInstalled(RIF_SHELL_HOST& host, const std::string& program) {
    if (!host.FindProgram(program).empty()) return true;
    const std::vector<std::string> looked_in = program.find('/') == std::string::npos
                                                   ? host.ProgramSearchPath()
                                                   : std::vector<std::string>{program};
    host.ShowError(ProgramNotFoundText(program, looked_in));
    return false;
}

std::string RunErrorText(const std::string& program, int status, const std::string& output) {
    if (status == -1) return mv::StringPrintf("%s could not be started.", program.c_str());
    std::string text = mv::StringPrintf("%s returns errorcode %i", program.c_str(), status);
    std::vector<std::string> lines;
    for (const std::string& line : mv::SplitLines(output)) {
        const std::string shown = Printable(line);
        if (shown.find_first_not_of(" \t") != std::string::npos) lines.push_back(shown);
    }
    if (lines.size() > kErrorLines) lines.erase(lines.begin(), lines.end() - kErrorLines);
    if (lines.empty()) return text;
    text += ":";
    for (const std::string& line : lines) text += "\n" + line;
    return text;
}

RIF_SPAWN_RESULT RunReported(RIF_SHELL_HOST& host, RIF_SPAWN_REQUEST request, bool report) {
    RIF_SPAWN_RESULT result;
    if (!ProgramInstalled(host, request.program)) return result;
    // The output goes beside its file and replaces it only after a clean end.
    const std::string target = request.stdout_path;
    std::string error;
    if (!target.empty()) {
        request.stdout_path = mv::CreateTemporaryBeside(target, &error);
        if (request.stdout_path.empty()) {
            host.ShowError(error);
            return result;
        }
    }
    request.keep_output = true;
    result = host.Spawn(request);
    if (!target.empty()) {
        if (result.status != 0) {
            std::remove(request.stdout_path.c_str());
        } else if (!mv::CommitTemporary(request.stdout_path, target, &error)) {
            host.ShowError(error);
            result.status = -1;
            return result;
        }
    }
    if (result.status != 0 && report)
        host.ShowError(RunErrorText(request.program, result.status, result.output));
    return result;
}

RIF_RUN_RESULT RunGensky(const std::string& arguments, const std::string& sky_file,
                         RIF_SHELL_HOST& host) {
    if (sky_file.empty()) {
        host.ShowWarning(kNoOutputFileText);
        return RIF_RUN_FAILED;
    }
    return RunPaused(host, "gensky", Words(arguments), sky_file);
}

RIF_RUN_RESULT RunSceneTool(const std::string& program, const std::string& scene,
                            RIF_SHELL_HOST& host) {
    std::vector<std::string> args;
    if (!scene.empty()) args.push_back(scene);
    return RunPaused(host, mv::RadianceProgramName(program), args);
}

RIF_RUN_RESULT RunEditor(const std::string& editor_command, const std::string& file,
                         RIF_SHELL_HOST& host) {
    std::vector<std::string> words = Words(editor_command);
    if (words.empty()) {
        host.ShowError("No editor command is set in the preferences.");
        return RIF_RUN_FAILED;
    }
    RIF_SPAWN_REQUEST request;
    request.program = words[0];
    request.flags = RUN_TEXT_SCREEN;
    request.args.assign(words.begin() + 1, words.end());
    if (!file.empty()) request.args.push_back(file);
    // An editor's exit status is its own affair.
    const RIF_SPAWN_RESULT r = RunReported(host, request, false);
    return r.status == -1 ? RIF_RUN_FAILED : RIF_RUN_DONE;
}

RIF_RUN_RESULT TransformScene(std::string& name, bool ask, const std::string& current_scene,
                              RIF_SHELL_HOST& host) {
    if (ask) {
        switch (host.AskYesNoCancel(kTransformTitle, kTransformText, BUTTON_YES)) {
        case ANSWER_NO:
            return RIF_RUN_DONE;
        case ANSWER_YES:
            break;
        default:
            return RIF_RUN_CANCELLED;
        }
        if (name.empty()) name = current_scene;
    }
    if (name.empty()) return RIF_RUN_NOT_APPLICABLE;
    if (!ProgramInstalled(host, "xform")) return RIF_RUN_FAILED;
    RIF_PROGRAM_OPTIONS options;
    if (!host.AskProgramOptions(RIF_TRANSFORM_OPTIONS, options)) return RIF_RUN_CANCELLED;
    const RIF_RUN_RESULT r =
        RunPaused(host, "xform", WordsAnd(options.options, {name}), options.output);
    if (r != RIF_RUN_DONE) return r;
    // Without an output file the transformed scene went to the screen.
    if (options.output.empty()) return RIF_RUN_NOT_APPLICABLE;
    name = options.output;
    return RIF_RUN_DONE;
}

std::string LuminaireScene(const std::string& luminaire) {
    return mv::StripExtension(luminaire) + ".rad";
}

RIF_RUN_RESULT ConvertLuminaire(const std::string& luminaire, std::string& scene,
                                RIF_SHELL_HOST& host) {
    const std::string program =
        mv::EqualsNoCase(mv::Extension(luminaire), ".ies") ? "ies2rad" : "lomestra";
    if (!ProgramInstalled(host, program)) return RIF_RUN_FAILED;
    RIF_PROGRAM_OPTIONS options;
    if (!host.AskProgramOptions(RIF_LUMINAIRE_OPTIONS, options)) return RIF_RUN_CANCELLED;
    // The converters write into their current directory: the luminaire's.
    const std::string path = mv::JoinPath(mv::CurrentDirectory(), luminaire);
    RIF_SPAWN_REQUEST request;
    request.program = program;
    request.flags = RUN_TEXT_SCREEN | RUN_PAUSE;
    request.args = WordsAnd(options.options, {path});
    request.cwd = mv::DirName(path);
    if (RunReported(host, request).status != 0) return RIF_RUN_FAILED;
    const std::string converted = LuminaireScene(luminaire);
    if (!mv::FileExists(converted)) {
        host.ShowError(
            mv::StringPrintf("%s did not write %s.", program.c_str(), converted.c_str()));
        return RIF_RUN_FAILED;
    }
    scene = converted;
    return RIF_RUN_DONE;
}

RIF_RUN_RESULT RunDayfact(RIF_SHELL_HOST& host) {
    if (!ProgramInstalled(host, "dayfact")) return RIF_RUN_FAILED;
    RIF_PROGRAM_OPTIONS options;
    if (!host.AskProgramOptions(RIF_DAYFACT_OPTIONS, options)) return RIF_RUN_CANCELLED;
    return RunPaused(host, "dayfact", Words(options.options));
}

RIF_RUN_RESULT RunFalsecolor(RIF_SHELL_HOST& host) {
    const std::string program = mv::RadianceProgramName("falsecol");
    if (!ProgramInstalled(host, program)) return RIF_RUN_FAILED;
    RIF_PROGRAM_OPTIONS options;
    if (!host.AskProgramOptions(RIF_FALSECOLOR_OPTIONS, options)) return RIF_RUN_CANCELLED;
    if (options.output.empty()) {
        host.ShowWarning(kNoOutputFileText);
        return RIF_RUN_FAILED;
    }
    return RunPaused(host, program, Words(options.options), options.output);
}

RIF_RUN_RESULT RunRad(RIF_DOCUMENT& doc, const std::string& program, const std::string& switches,
                      RIF_SHELL_HOST& host) {
    if (!doc.file_open || !doc.record) return RIF_RUN_NOT_APPLICABLE;
    if (!ProgramInstalled(host, program)) return RIF_RUN_FAILED;
    if (doc.modified) {
        switch (host.AskYesNoCancel(kRifSaveQuestionTitle, kRifSaveQuestionText, BUTTON_YES)) {
        case ANSWER_YES:
            if (doc.Unnamed()) return RIF_RUN_SAVE_AS_FIRST;
            if (!doc.Save(host)) return RIF_RUN_FAILED;
            break;
        case ANSWER_NO:
            break;
        default:
            return RIF_RUN_CANCELLED;
        }
    }
    // rad reads the file on disk: one that was never written has none.
    if (doc.Unnamed()) return RIF_RUN_SAVE_AS_FIRST;
    std::vector<std::string> args = Words(switches);
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "-v") continue;
        if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-') continue;
        if (i + 1 < args.size() && args[i + 1].empty()) args.erase(args.begin() + i + 1);
        std::string view;
        if (!host.AskViewName(ViewNames(*doc.record), view)) return RIF_RUN_CANCELLED;
        args.insert(args.begin() + i + 1, view);
    }
    args.push_back(doc.file_name);
    return RunPaused(host, program, args);
}

RIF_RUN_RESULT RunEnergyPlot(const SHOW_SUM_FILES_VALUES& values, RIF_SHELL_HOST& host) {
    if (!ProgramInstalled(host, kEnergyPlotProgram)) return RIF_RUN_FAILED;
    std::string error;
    if (!mv::WriteTextFileAtomic(kEnergyPlotFile, EnergyPlotText(values), &error)) {
        host.ShowError(error);
        return RIF_RUN_FAILED;
    }
    RIF_SPAWN_REQUEST request;
    request.program = kEnergyPlotProgram;
    request.flags = RUN_TEXT_SCREEN;
    RunReported(host, request, false);
    return RIF_RUN_DONE;
}

RIF_RUN_RESULT DisplayPicture(const std::string& program, const std::string& options,
                              const std::string& picture, RIF_SHELL_HOST& host) {
    RIF_SPAWN_REQUEST request;
    request.program = mv::RadianceProgramName(program);
    request.flags = RUN_TEXT_SCREEN;
    request.args = WordsAnd(options, {picture});
    return Outcome(RunReported(host, request));
}

bool ExportConverter(unsigned format, std::string& program, std::string& extension) {
    struct CONVERTER {
        unsigned format;
        const char* program;
        const char* extension;
    };
    static const CONVERTER kConverters[] = {
        {0, "ra_t16", "tga"}, {10, "ra_t8", "tga"}, {1, "ra_tiff", "tiff"}, {2, "ra_gif", "gif"},
        {3, "ra_ps", "ps"},   {4, "ra_ppm", "ppm"}, {5, "ra_bn", ""},
    };
    for (const CONVERTER& c : kConverters) {
        if (c.format != format) continue;
        program = c.program;
        extension = c.extension;
        return true;
    }
    return false;
}

RIF_RUN_RESULT ExportPicture(const std::string& options, unsigned format,
                             const std::string& picture, RIF_SHELL_HOST& host) {
    std::string program, extension;
    if (!ExportConverter(format, program, extension)) return RIF_RUN_NOT_APPLICABLE;
    const std::string output =
        mv::StripExtension(picture) + (extension.empty() ? "" : "." + extension);
    if (output == picture) {
        host.ShowError(mv::StringPrintf("The exported picture would replace %s.", picture.c_str()));
        return RIF_RUN_FAILED;
    }
    RIF_SPAWN_REQUEST request;
    request.program = program;
    request.flags = RUN_TEXT_SCREEN;
    request.args = WordsAnd(options, {picture, output});
    return Outcome(RunReported(host, request));
}
