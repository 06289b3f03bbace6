#include "shell/daylight/input_plot_dialogs.h"

#include <new>

#include "shell/core/file_dialog.h"
#include "shell/core/message_boxes.h"

namespace {

const char* const ID_TARGET_FILE = "ID_KV_VIEW_INPUT_TARGET_FILE";
const char* const LIST_TARGET = "LIST_KV_VIEW_INPUT_TARGET";
const char* const ID_ENCLOSURES = "ID_KV_INPUT_VIEW_ENCL";
const char* const ID_OVERHANGS = "ID_KV_INPUT_VIEW_OH";
const char* const ID_VIEWPOINT_X = "KV_INPUT_VPX";
const char* const ID_VIEWPOINT_Y = "KV_INPUT_VPY";
const char* const ID_VIEWPOINT_Z = "KV_INPUT_VPZ";
const char* const ID_SCALE_FACTOR = "KV_HPGL_FACTOR";
const char* const ID_PLOT_TITLE = "ID_PLOT_TITLE";
const char* const ID_PLOT_CLIENT = "ID_PLOT_CLIENT";

}  // namespace

// ---------------------------------------------------------------- input-plot options

DLG_KV_VIEW_INPUT_OPTIONS::DLG_KV_VIEW_INPUT_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_KV_VIEW_INPUT_OPTIONS", kDialogFlags) {
    target_dialog_ = new (std::nothrow)
        DIRECTORY_SERVICE(this, nullptr, "Select Target File for Plot Output", FILE_NO_WILDCARDS);
    if (!target_dialog_) {
        ShowErrorBox("mvshell: memory allocation for dialog(s) failed.");
        return;
    }
    WriteControls();  // the start values, also for a run before the first showing
}

DLG_KV_VIEW_INPUT_OPTIONS::~DLG_KV_VIEW_INPUT_OPTIONS() { DeleteKeptDialog(target_dialog_); }

const std::vector<FIELD_RANGE>& DLG_KV_VIEW_INPUT_OPTIONS::Ranges() {
    // pelnor.cfg holds a target of at most 127 characters; a plot is drawn
    // at a positive scale.
    static const std::vector<FIELD_RANGE> ranges = {
        {ID_TARGET_FILE, "Target file", 1, 127},
        {ID_SCALE_FACTOR, "Plotter scale factor", 0.01, 100},
    };
    return ranges;
}

int DLG_KV_VIEW_INPUT_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case KV_INPUT_PLOT:
        if (!CheckFieldRanges(this, Ranges())) return event.type;
        ReadControls();
        return owner ? owner->HandleEvent(event) : event.type;
    case DIALOG_OK:
        if (!CheckFieldRanges(this, Ranges())) return event.type;
        ReadControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case DIALOG_CANCEL:
        WriteControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case KV_INPUT_PLOT_TARGET_FILE:
        BrowseForPath(target_dialog_, event.type, this, ID_TARGET_FILE);
        return event.type;
    case EVENT_CREATE: {
        int result = MV_DIALOG::HandleEvent(event);
        WriteControls();
        dialog_flags = 1;  // shown once
        return result;
    }
    default:
        if (IsClosingEsc(event)) return HandleEvent(UI_EVENT(DIALOG_CANCEL));
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_KV_VIEW_INPUT_OPTIONS::GetPlotOptions(INPUT_PLOT_OPTIONS& options) {
    if (dialog_flags) ReadControls();
    options.enclosure_flag = static_cast<int16_t>(enclosure_flag_);
    options.overhang_flag = static_cast<int16_t>(overhang_flag_);
    options.device_code = static_cast<int16_t>(device_code_);
    options.viewpoint_x = viewpoint_x_;
    options.viewpoint_y = viewpoint_y_;
    options.viewpoint_z = viewpoint_z_;
    options.scale_factor = scale_factor_;
    options.target_file = target_file_;
}

void DLG_KV_VIEW_INPUT_OPTIONS::ReadControls() {
    target_file_ = GetTextField(this, target_file_, ID_TARGET_FILE);
    device_code_ = GetDeviceCode(this, device_code_, LIST_TARGET);
    enclosure_flag_ = static_cast<uint16_t>(IsCheckBoxSelected(this, ID_ENCLOSURES));
    overhang_flag_ = static_cast<uint16_t>(IsCheckBoxSelected(this, ID_OVERHANGS));
    viewpoint_x_ = GetRealField(this, viewpoint_x_, ID_VIEWPOINT_X);
    viewpoint_y_ = GetRealField(this, viewpoint_y_, ID_VIEWPOINT_Y);
    viewpoint_z_ = GetRealField(this, viewpoint_z_, ID_VIEWPOINT_Z);
    scale_factor_ = GetRealField(this, scale_factor_, ID_SCALE_FACTOR);
}

void DLG_KV_VIEW_INPUT_OPTIONS::WriteControls() {
    SetTextField(this, target_file_, ID_TARGET_FILE);
    SetDeviceCode(this, device_code_, LIST_TARGET);
    SetCheckBox(this, enclosure_flag_, ID_ENCLOSURES);
    SetCheckBox(this, overhang_flag_, ID_OVERHANGS);
    SetRealField(this, viewpoint_x_, ID_VIEWPOINT_X);
    SetRealField(this, viewpoint_y_, ID_VIEWPOINT_Y);
    SetRealField(this, viewpoint_z_, ID_VIEWPOINT_Z);
    SetRealField(this, scale_factor_, ID_SCALE_FACTOR);
}

// ---------------------------------------------------------------- plot header

DLG_KV_PLOT_HEADER::DLG_KV_PLOT_HEADER(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_KV_PLOT_HEADER", kDialogFlags) {
    WriteControls();
}

DLG_KV_PLOT_HEADER::~DLG_KV_PLOT_HEADER() = default;

int DLG_KV_PLOT_HEADER::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        ReadControls();
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        WriteControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case EVENT_CREATE: {
        int result = MV_DIALOG::HandleEvent(event);
        WriteControls();
        return result;
    }
    default:
        if (IsClosingEsc(event)) return HandleEvent(UI_EVENT(DIALOG_CANCEL));
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_KV_PLOT_HEADER::GetHeader(PLOT_HEADER& header) {
    ReadControls();
    header.client = client_;
    header.title = title_;
}

void DLG_KV_PLOT_HEADER::ReadControls() {
    title_ = GetTextField(this, title_, ID_PLOT_TITLE);
    client_ = GetTextField(this, client_, ID_PLOT_CLIENT);
}

void DLG_KV_PLOT_HEADER::WriteControls() {
    SetTextField(this, title_, ID_PLOT_TITLE);
    SetTextField(this, client_, ID_PLOT_CLIENT);
}
