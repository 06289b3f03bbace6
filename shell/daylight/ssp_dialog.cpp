#include "shell/daylight/ssp_dialog.h"

#include <new>

#include "kit/managers.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/message_boxes.h"

const char* const ID_SSP_OUTPUT_FILE = "ID_SSP_OUTPUT_FILE";
const char* const ID_SSP_TRY_FILE = "ID_SSP_TRY_FILE";
const char* const ID_SSP_DEF_FILE = "ID_SSP_DEF_FILE";
const char* const LIST_SSP_INPUT_TYPE = "LIST_SSP_INPUT_TYPE";
const char* const LIST_SSP_OUTPUT_VALUES = "LIST_SSP_OUTPUT_VALUES";
const char* const ID_SSP_START_POS = "ID_SSP_START_POS";
const char* const ID_SSP_STOP_POS = "ID_SSP_STOP_POS";
const char* const ID_SSP_CONVERT = "ID_SSP_CONVERT";

namespace {

constexpr int kFileDialogHelp = 54;

}  // namespace

DLG_CREATE_SSP_FILE::DLG_CREATE_SSP_FILE(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_CREATE_SSP_FILE", kDialogFlags) {
    static const FILE_FILTER_RECORD weather_filters[] = {{"TRY weather data files (*.*)", "*.*"},
                                                         {"", ""}};
    static const FILE_FILTER_RECORD parameters_filters[] = {{"Parameter File (*.def)", "*.def"},
                                                            {"", ""}};
    static const FILE_FILTER_RECORD output_filters[] = {{"SSP files (*.ssp)", "*.ssp"}, {"", ""}};
    const uint16_t must_exist = FILE_NO_WILDCARDS | FILE_MUST_EXIST;
    weather_file_dialog = new (std::nothrow)
        DIRECTORY_SERVICE(this, weather_filters, "Select TRY Weather Data File", must_exist);
    parameters_file_dialog = new (std::nothrow)
        DIRECTORY_SERVICE(this, parameters_filters, "Select Parameters File", must_exist);
    output_file_dialog = new (std::nothrow)
        DIRECTORY_SERVICE(this, output_filters, "Select SSP File", FILE_NO_WILDCARDS);
    if (!weather_file_dialog || !parameters_file_dialog || !output_file_dialog) {
        ShowErrorBox("mvshell: memory allocation for dialog(s) failed.");
        return;
    }
    for (DIRECTORY_SERVICE* d : {weather_file_dialog, parameters_file_dialog, output_file_dialog})
        d->help_context = kFileDialogHelp;
    values_.parameters_file = default_def_path;
}

DLG_CREATE_SSP_FILE::~DLG_CREATE_SSP_FILE() {
    for (DIRECTORY_SERVICE* d : {weather_file_dialog, parameters_file_dialog, output_file_dialog}) {
        if (IsOnScreen(d)) ShellScreen()->RemoveChild(d);
        delete d;
    }
}

const std::vector<FIELD_RANGE>& DLG_CREATE_SSP_FILE::Ranges() {
    // The positions are written as unsigned numbers: a negative one would
    // reach the program as a number near 65535.
    static const std::vector<FIELD_RANGE> ranges = {{ID_SSP_START_POS, "Start position", 0, 32767},
                                                    {ID_SSP_STOP_POS, "Stop position", 0, 32767}};
    return ranges;
}

void DLG_CREATE_SSP_FILE::ToggleFileDialog(DIRECTORY_SERVICE* dialog, int event,
                                           const char* field) {
    if (ToggleDialog(dialog, event) == DIALOG_TOGGLE::TAKEN_OFF)
        SetTextField(this, dialog->GetSelectedPath(), field);
}

int DLG_CREATE_SSP_FILE::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFieldRanges(this, Ranges())) return event.type;  // stays open
        ReadControls();
        SendCompletionEvent();
        return event.type;
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case SSP_SELECT_WEATHER_FILE:
        ToggleFileDialog(weather_file_dialog, event.type, ID_SSP_TRY_FILE);
        return event.type;
    case SSP_SELECT_PARAMETERS_FILE:
        ToggleFileDialog(parameters_file_dialog, event.type, ID_SSP_DEF_FILE);
        return event.type;
    case SSP_SELECT_OUTPUT_FILE:
        ToggleFileDialog(output_file_dialog, event.type, ID_SSP_OUTPUT_FILE);
        return event.type;
    case EVENT_CREATE: {
        int result = MV_DIALOG::HandleEvent(event);
        WriteControls();
        return result;
    }
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_CREATE_SSP_FILE::ReadControls() {
    SSP_FILE_VALUES& v = values_;
    v.output_file = GetTextField(this, v.output_file, ID_SSP_OUTPUT_FILE);
    v.weather_file = GetTextField(this, v.weather_file, ID_SSP_TRY_FILE);
    v.parameters_file = GetTextField(this, v.parameters_file, ID_SSP_DEF_FILE);
    v.input_type = GetListIndex(this, v.input_type, LIST_SSP_INPUT_TYPE);
    v.output_values = GetListIndex(this, v.output_values, LIST_SSP_OUTPUT_VALUES);
    v.start_position = static_cast<uint16_t>(
        GetIntegerField(this, static_cast<int16_t>(v.start_position), ID_SSP_START_POS));
    v.stop_position = static_cast<uint16_t>(
        GetIntegerField(this, static_cast<int16_t>(v.stop_position), ID_SSP_STOP_POS));
    v.conversion_factor = GetRealField(this, v.conversion_factor, ID_SSP_CONVERT);
}

void DLG_CREATE_SSP_FILE::WriteControls() {
    const SSP_FILE_VALUES& v = values_;
    SetTextField(this, v.output_file, ID_SSP_OUTPUT_FILE);
    SetTextField(this, v.weather_file, ID_SSP_TRY_FILE);
    SetTextField(this, v.parameters_file, ID_SSP_DEF_FILE);
    SetListIndex(this, v.input_type, LIST_SSP_INPUT_TYPE);
    SetListIndex(this, v.output_values, LIST_SSP_OUTPUT_VALUES);
    SetIntegerField(this, static_cast<int16_t>(v.start_position), ID_SSP_START_POS);
    SetIntegerField(this, static_cast<int16_t>(v.stop_position), ID_SSP_STOP_POS);
    SetRealField(this, v.conversion_factor, ID_SSP_CONVERT);
}
