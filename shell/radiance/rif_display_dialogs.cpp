#include "shell/radiance/rif_display_dialogs.h"

#include "common/textfile.h"
#include "shell/radiance/rif_record.h"

namespace {

const char* const kKeptIds[] = {"PICTURE_FORMAT_LIST", "PROMPT_PICTURE_FORMAT",
                                "GRP_COLOR_DEPTH",     "GRP_VGAIMAGE_OPTIONS",
                                "ID_NUM_COLORS",       "PROMPT_NUM_COLORS"};
enum { kFormatList, kFormatPrompt, kDepthGroup, kDisplayGroup, kColorCount, kColorPrompt };
const std::vector<std::string> kDepthTexts = {"8 bit", "16 bit", "24 bit"};
constexpr uint16_t kTarga8Bit = 10;

struct OPTION_TEXT {
    const char* id;
    std::string RIF_RECORD::*field;
};
const OPTION_TEXT kOptionTexts[] = {{"ID_OCONV_OPT", &RIF_RECORD::oconv_options},
                                    {"ID_MKILLUM_OPT", &RIF_RECORD::mkillum_options},
                                    {"ID_RENDER_OPT", &RIF_RECORD::render_options},
                                    {"ID_PFILT_OPT", &RIF_RECORD::pfilt_options}};

}  // namespace

// ---------------------------------------------------------------- display options

DLG_RIF_DISPLAY_OPTIONS::DLG_RIF_DISPLAY_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_DISPLAY_OPTIONS", kDialogFlags) {
    for (int i = 0; i < kKept; ++i) kept_[i] = Get<UI_WINDOW_OBJECT>(kKeptIds[i]);
    WriteControls();
    SetMode(mode);
}

DLG_RIF_DISPLAY_OPTIONS::~DLG_RIF_DISPLAY_OPTIONS() {
    for (int i = 0; i < kKept; ++i)
        if (!in_[i]) delete kept_[i];
}

const std::vector<FIELD_RANGE>& DLG_RIF_DISPLAY_OPTIONS::Ranges() {
    static const std::vector<FIELD_RANGE> ranges = {
        {"ID_GAMMA_VALUE", "Gamma", 0.1, 10},
        {"ID_EXPOSURE_VALUE", "Exposure", -100, 100},
    };
    return ranges;
}

void DLG_RIF_DISPLAY_OPTIONS::SetMode(int16_t new_mode) {
    mode = new_mode;
    for (UI_WINDOW_OBJECT* control : kept_)
        if (!control) return;
    const bool display = mode != RIF_EXPORT_OPTIONS;
    const bool wanted[kKept] = {!display, !display, !display, display, false, false};
    for (int i = 0; i < kKept; ++i) {
        if (in_[i] == wanted[i]) continue;
        if (wanted[i])
            Add(kept_[i]);
        else
            Subtract(kept_[i]);
        in_[i] = wanted[i];
    }
    HandleEvent(UI_EVENT(EVENT_REDISPLAY));
}

int DLG_RIF_DISPLAY_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK: {
        // Only a value that is used is checked.
        std::vector<FIELD_RANGE> used;
        if (IsCheckBoxSelected(this, "ID_SET_GAMMA")) used.push_back(Ranges()[0]);
        if (IsCheckBoxSelected(this, "ID_SET_EXPOSURE")) used.push_back(Ranges()[1]);
        if (!CheckFieldRanges(this, used)) return event.type;
        ReadControls();
        return SendCompletionEvent();
    }
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case RIF_DISPLAY_SET_GAMMA:
    case RIF_DISPLAY_SET_EXPOSURE:
        FollowCheckBoxes();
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

void DLG_RIF_DISPLAY_OPTIONS::FollowCheckBoxes() {
    SetControlsEnabled(this, {"ID_GAMMA_VALUE"}, IsCheckBoxSelected(this, "ID_SET_GAMMA") != 0);
    SetControlsEnabled(this, {"ID_EXPOSURE_VALUE"},
                       IsCheckBoxSelected(this, "ID_SET_EXPOSURE") != 0);
}

void DLG_RIF_DISPLAY_OPTIONS::ReadControls() {
    // Only the controls of the mode are in the dialog; the others' fields stay.
    if (in_[kDisplayGroup]) {
        dithering = static_cast<int16_t>(IsCheckBoxSelected(this, "ID_COLOR_DITHERING"));
        greyscale = static_cast<int16_t>(IsCheckBoxSelected(this, "ID_DISPLAY_GREYSCALE"));
        monochrome = static_cast<int16_t>(IsCheckBoxSelected(this, "ID_MONOCHROME_OUTPUT"));
    }
    set_gamma = static_cast<int16_t>(IsCheckBoxSelected(this, "ID_SET_GAMMA"));
    set_exposure = static_cast<int16_t>(IsCheckBoxSelected(this, "ID_SET_EXPOSURE"));
    gamma = GetRealField(this, gamma, "ID_GAMMA_VALUE");
    exposure_value = GetRealField(this, exposure_value, "ID_EXPOSURE_VALUE");
    if (in_[kFormatList])
        picture_format = GetListIndex(this, picture_format, "PICTURE_FORMAT_LIST");
    if (in_[kDepthGroup])
        color_depth = GetRadioByText(this, color_depth, "GRP_COLOR_DEPTH", kDepthTexts);
}

void DLG_RIF_DISPLAY_OPTIONS::WriteControls() {
    if (in_[kDisplayGroup]) {
        SetCheckBox(this, static_cast<uint16_t>(dithering), "ID_COLOR_DITHERING");
        SetCheckBox(this, static_cast<uint16_t>(greyscale), "ID_DISPLAY_GREYSCALE");
        SetCheckBox(this, static_cast<uint16_t>(monochrome), "ID_MONOCHROME_OUTPUT");
    }
    SetCheckBox(this, static_cast<uint16_t>(set_gamma), "ID_SET_GAMMA");
    SetCheckBox(this, static_cast<uint16_t>(set_exposure), "ID_SET_EXPOSURE");
    SetRealField(this, gamma, "ID_GAMMA_VALUE");
    SetRealField(this, exposure_value, "ID_EXPOSURE_VALUE");
    if (in_[kFormatList]) SetListIndex(this, picture_format, "PICTURE_FORMAT_LIST");
    if (in_[kDepthGroup]) SetRadioByText(this, color_depth, "GRP_COLOR_DEPTH", kDepthTexts);
    if (in_[kColorCount]) SetIntegerField(this, static_cast<int16_t>(color_count), "ID_NUM_COLORS");
    FollowCheckBoxes();
}

uint16_t DLG_RIF_DISPLAY_OPTIONS::GetOptions(std::string& text) {
    text = " ";
    const bool display = mode != RIF_EXPORT_OPTIONS;
    // Every switch ends with a blank, so that the next one stands apart.
    if (!display && picture_format == 0 && color_depth != 0)
        text += mv::StringPrintf("-%u ", static_cast<unsigned>(color_depth + 1));
    if (display) {
        if (dithering == 0) text += "-d ";
        if (greyscale) text += "-b ";
        if (monochrome) text += "-m ";
    }
    if (set_gamma) text += mv::StringPrintf("-g %.3f ", gamma);
    if (set_exposure) text += mv::StringPrintf("-e %+.3f ", exposure_value);
    return picture_format == 0 && color_depth == 0 ? kTarga8Bit : picture_format;
}

// ---------------------------------------------------------------- additional options

DLG_RIF_ADDITIONAL_OPTIONS::DLG_RIF_ADDITIONAL_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_ADDITIONAL_OPTIONS", kDialogFlags) {}

DLG_RIF_ADDITIONAL_OPTIONS::~DLG_RIF_ADDITIONAL_OPTIONS() = default;

int DLG_RIF_ADDITIONAL_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_RIF_ADDITIONAL_OPTIONS::FillFromRecord(RIF_RECORD* record) {
    if (!record) return;
    for (const OPTION_TEXT& o : kOptionTexts) SetTextField(this, record->*o.field, o.id);
}

void DLG_RIF_ADDITIONAL_OPTIONS::StoreIntoRecord(RIF_RECORD* record) {
    if (!record) return;
    for (const OPTION_TEXT& o : kOptionTexts)
        record->*o.field = GetTextField(this, record->*o.field, o.id);
}
