#include "shell/core/sunshine_run.h"

#include <cmath>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/core/message_boxes.h"
#include "shell/core/runners.h"

const char* const kDirectResponseFile = "direct.tmp";
const char* const kVandixResponseFile = "vandix.tmp";
const char* const kDirectOutputFile = "direct1.tmp";

namespace {

bool HasLineBreak(const std::string& text) {
    return text.find_first_of("\r\n") != std::string::npos;
}

// Writes a response file; "" or the message that names it.
std::string WriteResponseFile(const char* name, const std::string& text) {
    std::string error;
    if (mv::WriteTextFileAtomic(name, text, &error)) return "";
    return mv::StringPrintf("Can't write %s in %s:\n%s", name, mv::CurrentDirectory().c_str(),
                            error.c_str());
}

// The text screen that direct left on ends with a continued run of nothing.
void GiveScreenBack() {
    SpawnRunner().Run(RUN_CONTINUE_TEXT, [] { return 0; });
}

}  // namespace

std::string DirectTmpText(const SSP_FILE_VALUES& v) {
    return mv::StringPrintf("2.00\n%s\n%s\n", v.parameters_file.c_str(), kDirectOutputFile);
}

std::string VandixTmpText(const SSP_FILE_VALUES& v) {
    const unsigned first = v.input_type == 2 ? 2 : 1;
    const unsigned second = v.input_type == 1 ? 2 : 1;
    return mv::StringPrintf(
        "2.00\n%u %u\n%u\n%s\n%s\n%s\n%f\n%u %u\n", first, second,
        static_cast<unsigned>(v.output_values) + 1, kDirectOutputFile, v.weather_file.c_str(),
        v.output_file.c_str(), static_cast<double>(v.conversion_factor),
        static_cast<unsigned>(v.start_position), static_cast<unsigned>(v.stop_position));
}

std::string SunshineValuesProblem(const SSP_FILE_VALUES& v) {
    const struct {
        const char* name;
        const std::string& path;
    } paths[] = {{"SSP output file", v.output_file},
                 {"TRY weather file", v.weather_file},
                 {"parameters file", v.parameters_file}};
    for (const auto& p : paths)
        if (HasLineBreak(p.path))
            return std::string("The path of the ") + p.name + " holds a line break.";
    if (!std::isfinite(v.conversion_factor)) return "The conversion factor is not a number.";
    return "";
}

int16_t RunSunshinePrograms(const SSP_FILE_VALUES& values, UI_WINDOW_OBJECT* owner) {
    const std::string problem = SunshineValuesProblem(values);
    if (!problem.empty()) {
        ShowErrorBox(problem);
        return 1;
    }
    std::string failure = WriteResponseFile(kDirectResponseFile, DirectTmpText(values));
    if (!failure.empty()) {
        ShowErrorBox(failure);
        return 1;
    }
    int16_t status = SpawnProgram("direct", owner, RUN_TEXT_SCREEN | RUN_NO_RESTORE);
    if (status != 0) {
        GiveScreenBack();
        return status;
    }
    failure = WriteResponseFile(kVandixResponseFile, VandixTmpText(values));
    if (!failure.empty()) {
        GiveScreenBack();  // before the box, which needs the screen
        ShowErrorBox(failure);
        return 1;
    }
    return SpawnProgram("vandix3", owner, RUN_CONTINUE_TEXT | RUN_PAUSE | RUN_TEXT_SCREEN);
}
