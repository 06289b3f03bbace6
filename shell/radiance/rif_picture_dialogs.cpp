#include "shell/radiance/rif_picture_dialogs.h"

#include <cctype>

#include "shell/radiance/rif_dialog_util.h"
#include "shell/radiance/rif_record.h"

namespace {

const char* const ID_EXPOSURE = "ID_CALC_EXPOSURE";
const char* const GRP_BBOX = "GRP_BBOX";
const char* const GRP_ZONE = "GRP_ZONE";
const char* const GRP_AXIS = "GRP_RIF_AXIS_DIR_1";
const char* const GRP_DIRECTION = "GRP_RIF_AXIS_DIR_2";
const char* const kZoneBox[] = {"ID_BB_XMIN", "ID_BB_YMIN", "ID_BB_ZMIN",
                                "ID_BB_XMAX", "ID_BB_YMAX", "ID_BB_ZMAX"};
const std::vector<std::string> kBoxTexts = {"bounding box", "user defined"};
const std::vector<std::string> kZoneTexts = {"Exterior", "Interior"};
const std::vector<std::string> kAxisTexts = {"X axis", "Y axis", "Z axis"};
const std::vector<std::string> kDirectionTexts = {"Up", "Down"};
constexpr uint16_t kNone = 0xFFFF;

const std::vector<std::string> kRenderingTexts = {"interactive rendering", "batch rendering"};
const std::vector<std::string> kViewTexts = {"all views", "selected view"};
const char* const ID_SELECTED_VIEW = "ID_RIF_SELECTED_VIEW_NAME";

struct CHECK_FIELD {
    const char* id;
    int16_t DLG_RIF_SIMULATION_OPTIONS::*field;
};
const CHECK_FIELD kChecks[] = {
    {"ID_OPERATE_SILENTLY", &DLG_RIF_SIMULATION_OPTIONS::rad_silent},
    {"ID_TAKE_NO_ACTION", &DLG_RIF_SIMULATION_OPTIONS::rad_no_action},
    {"ID_OPERATE_VERBOSE", &DLG_RIF_SIMULATION_OPTIONS::rad_verbose},
    {"ID_EXPLICATE_VARIABLES", &DLG_RIF_SIMULATION_OPTIONS::rad_explicate},
    {"ID_RAD_NO_WARN", &DLG_RIF_SIMULATION_OPTIONS::rad_no_warn},
    {"ID_RAD_KEEP_RAW", &DLG_RIF_SIMULATION_OPTIONS::rad_keep_raw}};

int16_t ToField(uint16_t value) { return static_cast<int16_t>(value > 32767 ? 32767 : value); }

}  // namespace

// ---------------------------------------------------------------- picture options

DLG_RIF_PICTURE_OPTIONS::DLG_RIF_PICTURE_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_PICTURE_OPTIONS", kDialogFlags) {}

DLG_RIF_PICTURE_OPTIONS::~DLG_RIF_PICTURE_OPTIONS() = default;

const std::vector<FIELD_RANGE>& DLG_RIF_PICTURE_OPTIONS::Ranges() {
    // What rad takes: a picture of at least one pixel, a positive aspect,
    // a count of reflections that is not negative.
    static const std::vector<FIELD_RANGE> ranges = {
        {"RES_X", "Resolution x", 1, 32767},
        {"RES_Y", "Resolution y", 1, 32767},
        {"RES_PIX_ASPECT", "Pixel aspect ratio", 0.01, 100},
        {"ID_DIFFUSE_REFLECTIONS", "Diffuse reflections", 0, 100},
        {"ID_RIF_REPORT", "Report interval", 0, 32767},
    };
    return ranges;
}

int DLG_RIF_PICTURE_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK: {
        if (!CheckFieldRanges(this, Ranges())) return event.type;
        const std::string exposure = GetTextField(this, "", ID_EXPOSURE);
        if (!TrimBlanks(exposure).empty() && !IsRadianceNumber(exposure)) {
            RefuseField(this, ID_EXPOSURE, "Exposure must be a number (or left empty).");
            return event.type;
        }
        return SendCompletionEvent();
    }
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case RIF_ZONE_BOUNDING_BOX:
    case RIF_ZONE_USER_DEFINED:
        EnableZoneBox(event.type == RIF_ZONE_USER_DEFINED);
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_RIF_PICTURE_OPTIONS::EnableZoneBox(bool enabled) {
    SetControlsEnabled(this, std::vector<std::string>(std::begin(kZoneBox), std::end(kZoneBox)),
                       enabled);
}

void DLG_RIF_PICTURE_OPTIONS::FillFromRecord(const RIF_RECORD& record) {
    SetTextField(this, record.exposure, ID_EXPOSURE);
    SetIntegerField(this, ToField(record.x_resolution), "RES_X");
    SetIntegerField(this, ToField(record.y_resolution), "RES_Y");
    SetRealField(this, record.pixel_aspect, "RES_PIX_ASPECT");
    for (int i = 0; i < 6; ++i) SetRealField(this, record.zone_box[i], kZoneBox[i]);
    const char letter =
        record.up_axis.size() > 1
            ? static_cast<char>(std::toupper(static_cast<unsigned char>(record.up_axis[1])))
            : 'Z';
    const size_t axis = std::string("XYZ").find(letter);
    if (axis != std::string::npos)
        SetRadioByText(this, static_cast<uint16_t>(axis), GRP_AXIS, kAxisTexts);
    SetRadioByText(this, !record.up_axis.empty() && record.up_axis[0] == '-' ? 1 : 0, GRP_DIRECTION,
                   kDirectionTexts);
    SetRadioByText(this, record.zone_interior ? 1 : 0, GRP_ZONE, kZoneTexts);
    SetRadioByText(this, record.zone_given ? 1 : 0, GRP_BBOX, kBoxTexts);
    EnableZoneBox(record.zone_given != 0);
    SetIntegerField(this, record.indirect, "ID_DIFFUSE_REFLECTIONS");
    SetCheckBox(this, record.penumbras ? 1 : 0, "ID_BUT_SOFT_SHADOWS");
    SetIntegerField(this, ToField(record.report_interval), "ID_RIF_REPORT");
}

void DLG_RIF_PICTURE_OPTIONS::StoreIntoRecord(RIF_RECORD& record) {
    record.exposure = TrimBlanks(GetTextField(this, record.exposure, ID_EXPOSURE));
    record.x_resolution =
        static_cast<uint16_t>(GetIntegerField(this, ToField(record.x_resolution), "RES_X"));
    record.y_resolution =
        static_cast<uint16_t>(GetIntegerField(this, ToField(record.y_resolution), "RES_Y"));
    record.pixel_aspect = GetRealField(this, record.pixel_aspect, "RES_PIX_ASPECT");
    for (int i = 0; i < 6; ++i)
        record.zone_box[i] = GetRealField(this, record.zone_box[i], kZoneBox[i]);
    const uint16_t axis = GetRadioByText(this, kNone, GRP_AXIS, kAxisTexts);
    const uint16_t direction = GetRadioByText(this, kNone, GRP_DIRECTION, kDirectionTexts);
    if (axis != kNone && direction != kNone)
        record.up_axis = std::string(direction == 1 ? "-" : "+") + "XYZ"[axis];
    record.zone_interior = static_cast<int16_t>(
        GetRadioByText(this, record.zone_interior ? 1 : 0, GRP_ZONE, kZoneTexts));
    record.zone_given =
        static_cast<int16_t>(GetRadioByText(this, record.zone_given ? 1 : 0, GRP_BBOX, kBoxTexts));
    record.indirect = GetIntegerField(this, record.indirect, "ID_DIFFUSE_REFLECTIONS");
    record.penumbras = static_cast<int16_t>(IsCheckBoxSelected(this, "ID_BUT_SOFT_SHADOWS"));
    record.report_interval = static_cast<uint16_t>(
        GetIntegerField(this, ToField(record.report_interval), "ID_RIF_REPORT"));
}

// ---------------------------------------------------------------- simulation options

DLG_RIF_SIMULATION_OPTIONS::DLG_RIF_SIMULATION_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_SIMULATION_OPTIONS", kDialogFlags) {
    WriteControls();
}

DLG_RIF_SIMULATION_OPTIONS::~DLG_RIF_SIMULATION_OPTIONS() = default;

bool DLG_RIF_SIMULATION_OPTIONS::CheckFields() {
    if (GetRadioByText(this, static_cast<uint16_t>(which_view), "GRP_RAD_WHICH_VIEW", kViewTexts) !=
        1)
        return true;
    const std::string view = TrimBlanks(GetTextField(this, selected_view, ID_SELECTED_VIEW));
    if (view.empty() || view.find_first_of(" \t") != std::string::npos)
        return RefuseField(this, ID_SELECTED_VIEW,
                           "Selected view must be the name of one view, without blanks.");
    return true;
}

int DLG_RIF_SIMULATION_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case RIF_SIMULATION_OK:
        if (!CheckFields()) return event.type;
        ReadControls();
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case EVENT_CREATE: {
        const int result = MV_DIALOG::HandleEvent(event);
        WriteControls();
        return result;
    }
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_RIF_SIMULATION_OPTIONS::ReadControls() {
    for (const CHECK_FIELD& c : kChecks)
        this->*c.field = static_cast<int16_t>(IsCheckBoxSelected(this, c.id));
    rendering = static_cast<int16_t>(GetRadioByText(this, static_cast<uint16_t>(rendering),
                                                    "GRP_RENDERING_PRG", kRenderingTexts));
    which_view = static_cast<int16_t>(
        GetRadioByText(this, static_cast<uint16_t>(which_view), "GRP_RAD_WHICH_VIEW", kViewTexts));
    selected_view = TrimBlanks(GetTextField(this, selected_view, ID_SELECTED_VIEW));
}

void DLG_RIF_SIMULATION_OPTIONS::WriteControls() {
    for (const CHECK_FIELD& c : kChecks)
        SetCheckBox(this, static_cast<uint16_t>(this->*c.field), c.id);
    SetRadioByText(this, static_cast<uint16_t>(rendering), "GRP_RENDERING_PRG", kRenderingTexts);
    SetRadioByText(this, static_cast<uint16_t>(which_view), "GRP_RAD_WHICH_VIEW", kViewTexts);
    SetTextField(this, selected_view, ID_SELECTED_VIEW);
}

void DLG_RIF_SIMULATION_OPTIONS::GetSwitches(std::string& text) {
    text = " ";
    const char* const switches[] = {"-s ", "-n ", "-V ", "-e ", "-w ", "-k "};
    for (size_t i = 0; i < std::size(kChecks); ++i)
        if (this->*kChecks[i].field) text += switches[i];
    if (rendering == 0) text += "-o vga ";
    if (which_view == 1) text += "-v " + selected_view;
}
