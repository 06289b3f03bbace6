#include "shell/daylight/output_plot_dialogs.h"

#include <algorithm>
#include <new>

#include "common/textfile.h"
#include "kit/controls.h"
#include "shell/core/file_dialog.h"
#include "shell/core/message_boxes.h"
#include "shell/daylight/model_record.h"

namespace {

const char* const ID_TARGET_FILE = "ID_KV_VIEW_OUTPUT_TARGET_FILE";
const char* const LIST_TARGET = "LIST_KV_OUT_TARGET";
const char* const GRP_PLOT_TYPE = "GRP_KV_PLOT_TYPE";
const char* const GRP_LINE_STYLE = "GRP_CONTOUR_LINESTYLE";
const char* const GRP_CONTOUR_CHOICE = "GRP_NUMBER_CONTOURS";
const char* const GRP_SECTION_CHOICE = "GRP_KV_OPO_SECT_SEL";
const char* const GRP_CONTOURS = "GRP_KV_OPO_CONTOURS";
const char* const GRP_SECTIONS = "GRP_KV_OPO_SECTIONS";
const char* const LIST_DISTRIBUTION = "LIST_KV_OP_DISTT";
const char* const LIST_WORK_SURFACE = "LIST_KV_OPO_WS";
const char* const LIST_SKY = "LIST_OUTPUT_PLOT_SKY";
const char* const LIST_SECTION_POSITION = "LIST_KV_SECT_POS";
const char* const ID_NODAL_POINTS = "ID_KV_NODAL_POINTS_VISIBLE";
const char* const ID_CONTOUR_COUNT = "ID_CONTOUR_NUMBER";
const char* const ID_AUTOMATIC = "ID_KV_OPO_AUTOCONT";
const char* const ID_HOUR = "ID_KV_OPO_HOUR";
const char* const ID_MONTH = "ID_KV_OPO_MONTH";
const char* const ID_SECTIONS = "ID_KV_OPO_SECTIONS";
const char* const ID_LOWEST = "ID_CONTOUR_VALUE_MIN";
const char* const ID_HIGHEST = "ID_CONTOUR_VALUE_MAX";
const char* const ID_CONTOUR_VALUE = "ID_KV_OPO_CONTVAL";
const char* const ID_WORK_SURFACE_ITEMS[] = {"ID_WORK_SURFACE_1", "ID_WORK_SURFACE_2",
                                             "ID_WORK_SURFACE_3"};

const std::vector<std::string> kPlotKinds = {"Isolux", "Section", "3D"};
const std::vector<std::string> kLineStyles = {"uni-colour lines", "multi-colour lines",
                                              "multi-colour, filled lines"};
const std::vector<std::string> kContourChoices = {"one line", "multiple lines"};
const std::vector<std::string> kSectionChoices = {"overview", "selected"};

// The sections are int16 values of the section-plot file.
constexpr long kLargestSection = 32767;

const char* const ID_VIEW_FIELDS[] = {"KV_VISU_VP_X", "KV_VISU_VP_Y", "KV_VISU_VP_Z",
                                      "KV_VISU_VD_X", "KV_VISU_VD_Y", "KV_VISU_VD_Z",
                                      "KV_VISU_VA_H", "KV_VISU_VA_V"};

// The values of the fields above, in their order.
float VISUALIZATION_VIEW::*const kViewValues[] = {
    &VISUALIZATION_VIEW::viewpoint_x, &VISUALIZATION_VIEW::viewpoint_y,
    &VISUALIZATION_VIEW::viewpoint_z, &VISUALIZATION_VIEW::direction_x,
    &VISUALIZATION_VIEW::direction_y, &VISUALIZATION_VIEW::direction_z,
    &VISUALIZATION_VIEW::angle_h,     &VISUALIZATION_VIEW::angle_v};
constexpr int kViewFields = 8;

}  // namespace

// ---------------------------------------------------------------- output-plot options

DLG_KV_VIEW_OUTPUT_OPTIONS::DLG_KV_VIEW_OUTPUT_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_KV_VIEW_OUTPUT_OPTIONS", kDialogFlags) {
    for (size_t i = 0; i < work_surface_items_.size(); ++i)
        work_surface_items_[i] = Get<UIW_BUTTON>(ID_WORK_SURFACE_ITEMS[i]);
    target_dialog_ = new (std::nothrow)
        DIRECTORY_SERVICE(this, nullptr, "Select Target File for Plot Output", FILE_NO_WILDCARDS);
    if (!target_dialog_) {
        ShowErrorBox("mvshell: memory allocation for dialog(s) failed.");
        return;
    }
    WriteControls();
}

DLG_KV_VIEW_OUTPUT_OPTIONS::~DLG_KV_VIEW_OUTPUT_OPTIONS() {
    DeleteKeptDialog(target_dialog_);
    // Items the list holds go with it; those taken out are the dialog's.
    auto* list = Get<UIW_COMBO_BOX>(LIST_WORK_SURFACE);
    for (UIW_BUTTON* item : work_surface_items_)
        if (item && !(list && list->HoldsItem(item))) delete item;
}

const std::vector<FIELD_RANGE>& DLG_KV_VIEW_OUTPUT_OPTIONS::Ranges() {
    static const std::vector<FIELD_RANGE> ranges = {
        {ID_MONTH, "Month", 1, 12},
        {ID_HOUR, "Hour", 1, 24},
        {ID_CONTOUR_COUNT, "Number of contour lines", 1, 999},
        {ID_TARGET_FILE, "Target file", 1, 127},
    };
    return ranges;
}

bool DLG_KV_VIEW_OUTPUT_OPTIONS::CheckFields() {
    if (!CheckEnabledFieldRanges(this, Ranges())) return false;
    const bool selected = GetRadioByText(this, 0, GRP_SECTION_CHOICE, kSectionChoices) == 1;
    return !selected || CheckNumberListField(this, ID_SECTIONS, "Sections", 0, kLargestSection);
}

int DLG_KV_VIEW_OUTPUT_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case KV_OUTPUT_PLOT:
        if (!CheckFields()) return event.type;
        ReadControls();
        return owner ? owner->HandleEvent(event) : event.type;
    case DIALOG_OK:
        if (!CheckFields()) return event.type;
        ReadControls();
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        WriteControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case KV_PLOT_ISOLUX:
    case KV_PLOT_SECTION:
    case KV_PLOT_3D:
        EnableForPlotKind(event.type);
        return event.type;
    case KV_ONE_CONTOUR_LINE:
    case KV_MULTIPLE_CONTOUR_LINES: {
        const bool multiple = event.type == KV_MULTIPLE_CONTOUR_LINES;
        SetControlsEnabled(this, {ID_CONTOUR_COUNT}, multiple);
        SetControlsEnabled(this, {ID_CONTOUR_VALUE}, !multiple);
        return event.type;
    }
    case KV_SECTIONS_OVERVIEW:
    case KV_SECTIONS_SELECTED:
        SetControlsEnabled(this, {ID_SECTIONS, LIST_SECTION_POSITION},
                           event.type == KV_SECTIONS_SELECTED);
        return event.type;
    case KV_AUTOMATIC_CONTOURS:
        SetControlsEnabled(this, {ID_LOWEST, ID_HIGHEST}, !IsCheckBoxSelected(this, ID_AUTOMATIC));
        return event.type;
    case KV_OUTPUT_PLOT_TARGET_FILE:
        BrowseForPath(target_dialog_, event.type, this, ID_TARGET_FILE);
        return event.type;
    case EVENT_CREATE: {
        int result = MV_DIALOG::HandleEvent(event);
        WriteControls();
        EnableForPlotKind(KV_PLOT_ISOLUX + plot_kind_);
        dialog_flags = 1;  // shown once
        return result;
    }
    default:
        if (IsClosingEsc(event)) return HandleEvent(UI_EVENT(DIALOG_CANCEL));
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_KV_VIEW_OUTPUT_OPTIONS::EnableForPlotKind(int event) {
    SetControlsEnabled(this, {GRP_CONTOURS}, event == KV_PLOT_ISOLUX);
    SetControlsEnabled(this, {GRP_SECTIONS}, event == KV_PLOT_SECTION);
}

void DLG_KV_VIEW_OUTPUT_OPTIONS::FitWorkSurfaceList(int work_planes) {
    auto* list = Get<UIW_COMBO_BOX>(LIST_WORK_SURFACE);
    if (!list) return;
    const int wanted = std::clamp(work_planes, 0, static_cast<int>(work_surface_items_.size()));
    for (int k = list->Count(); k < wanted; ++k)
        if (work_surface_items_[k]) list->Add(work_surface_items_[k]);
    for (int k = list->Count() - 1; k >= wanted; --k) list->Subtract(list->Item(k));
    list->HandleEvent(UI_EVENT(EVENT_CREATE));
    list->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
}

void DLG_KV_VIEW_OUTPUT_OPTIONS::FillFromModel(const KV_MODEL_RECORD* model) {
    if (!model) {
        fill_counter_ = 0;
        return;
    }
    // An energy-link model has three sky passes to choose from.
    SetControlsEnabled(this, {LIST_SKY}, model->link_run != 0);
    FitWorkSurfaceList(model->n_work_planes);
    if (section_count_ == 0) HandleEvent(UI_EVENT(KV_SECTIONS_OVERVIEW));
    HandleEvent(UI_EVENT(contour_count_ == 1 ? KV_ONE_CONTOUR_LINE : KV_MULTIPLE_CONTOUR_LINES));
    HandleEvent(UI_EVENT(KV_AUTOMATIC_CONTOURS));
    const bool time_loop = model->weather == 2;
    SetControlsEnabled(this, {ID_MONTH, ID_HOUR}, time_loop);
    if (time_loop && fill_counter_ == 0) {
        month_ = static_cast<uint16_t>(model->mfirst);
        hour_ = static_cast<uint16_t>(model->tfirst);
        SetIntegerField(this, static_cast<int16_t>(month_), ID_MONTH);
        SetIntegerField(this, static_cast<int16_t>(hour_), ID_HOUR);
    }
    ++fill_counter_;
}

void DLG_KV_VIEW_OUTPUT_OPTIONS::GetPlotOptions(OUTPUT_PLOT_OPTIONS& o) {
    if (dialog_flags) ReadControls();
    if (section_count_ > kMaxSections) {
        ShowWarningBox(mv::StringPrintf(
            "More than %i sections specified.\nIgnoring last section(s).", kMaxSections));
        section_count_ = kMaxSections;
    }
    o.plot_kind = static_cast<int16_t>(plot_kind_ + 1);
    o.distribution = static_cast<int16_t>(distribution_ + 1);
    o.work_surface = static_cast<int16_t>(work_surface_ + 1);
    o.nodal_points = static_cast<int16_t>(nodal_points_);
    o.contour_style = static_cast<int16_t>(contour_style_);
    o.further_flag1 = static_cast<int16_t>(further_flag1_);
    o.contour_count = static_cast<int16_t>(contour_count_);
    o.further_flag2 = static_cast<int16_t>(further_flag2_);
    o.automatic_contours = static_cast<int16_t>(automatic_contours_);
    o.further_flag3 = static_cast<int16_t>(further_flag3_);
    o.hour = static_cast<int16_t>(hour_);
    o.month = static_cast<int16_t>(month_);
    o.device_code = static_cast<int16_t>(device_code_);
    o.sky_position = static_cast<int16_t>(sky_position_);
    o.section_position = static_cast<int16_t>(section_position_);
    o.section_count = static_cast<int16_t>(section_count_);
    o.sections = {};
    for (int i = 0; i < section_count_; ++i) o.sections[i] = static_cast<int16_t>(sections_[i]);
    o.lowest_contour = lowest_contour_;
    o.highest_contour = highest_contour_;
    o.contour_value = contour_value_;
    o.scale_factor = scale_factor_;
    o.target_file = target_file_;
}

void DLG_KV_VIEW_OUTPUT_OPTIONS::ReadControls() {
    target_file_ = GetTextField(this, target_file_, ID_TARGET_FILE);
    device_code_ = GetDeviceCode(this, device_code_, LIST_TARGET);
    section_position_ = GetListIndex(this, section_position_, LIST_SECTION_POSITION);
    sky_position_ = GetListIndex(this, sky_position_, LIST_SKY);
    distribution_ = GetListIndex(this, distribution_, LIST_DISTRIBUTION);
    work_surface_ = GetListIndex(this, work_surface_, LIST_WORK_SURFACE);
    lowest_contour_ = GetRealField(this, lowest_contour_, ID_LOWEST);
    highest_contour_ = GetRealField(this, highest_contour_, ID_HIGHEST);
    contour_value_ = GetRealField(this, contour_value_, ID_CONTOUR_VALUE);
    contour_count_ = static_cast<uint16_t>(
        GetIntegerField(this, static_cast<int16_t>(contour_count_), ID_CONTOUR_COUNT));
    month_ = static_cast<uint16_t>(GetIntegerField(this, static_cast<int16_t>(month_), ID_MONTH));
    hour_ = static_cast<uint16_t>(GetIntegerField(this, static_cast<int16_t>(hour_), ID_HOUR));
    automatic_contours_ = static_cast<uint16_t>(IsCheckBoxSelected(this, ID_AUTOMATIC));
    nodal_points_ = static_cast<uint16_t>(IsCheckBoxSelected(this, ID_NODAL_POINTS));

    plot_kind_ = GetRadioByText(this, plot_kind_, GRP_PLOT_TYPE, kPlotKinds);
    contour_style_ = GetRadioByText(this, contour_style_, GRP_LINE_STYLE, kLineStyles);

    // "one line", or no choice, is a single contour.
    if (GetRadioByText(this, 0, GRP_CONTOUR_CHOICE, kContourChoices) == 0) contour_count_ = 1;

    // "overview", or no choice, plots no sections.
    if (GetRadioByText(this, 0, GRP_SECTION_CHOICE, kSectionChoices) == 0) {
        section_count_ = 0;
        return;
    }
    const NUMBER_LIST list = ParseNumberList(GetTextField(this, "", ID_SECTIONS));
    section_count_ = static_cast<uint16_t>(std::min<size_t>(list.numbers.size(), 0xFFFF));
    sections_ = {};
    for (size_t i = 0; i < list.numbers.size() && i < sections_.size(); ++i)
        sections_[i] = static_cast<uint16_t>(list.numbers[i]);
}

void DLG_KV_VIEW_OUTPUT_OPTIONS::WriteControls() {
    SetTextField(this, target_file_, ID_TARGET_FILE);
    SetDeviceCode(this, device_code_, LIST_TARGET);
    SetRadioByText(this, plot_kind_, GRP_PLOT_TYPE, kPlotKinds);
    SetListIndex(this, section_position_, LIST_SECTION_POSITION);
    SetListIndex(this, sky_position_, LIST_SKY);
    SetListIndex(this, distribution_, LIST_DISTRIBUTION);
    SetListIndex(this, work_surface_, LIST_WORK_SURFACE);
    SetRealField(this, lowest_contour_, ID_LOWEST);
    SetRealField(this, highest_contour_, ID_HIGHEST);
    SetRealField(this, contour_value_, ID_CONTOUR_VALUE);
    SetIntegerField(this, static_cast<int16_t>(contour_count_), ID_CONTOUR_COUNT);
    SetIntegerField(this, static_cast<int16_t>(month_), ID_MONTH);
    SetIntegerField(this, static_cast<int16_t>(hour_), ID_HOUR);
    SetCheckBox(this, automatic_contours_, ID_AUTOMATIC);
    SetCheckBox(this, nodal_points_, ID_NODAL_POINTS);
    // What ReadControls reads besides: so that Cancel puts every value the
    // next plot takes back as it was accepted.
    SetRadioByText(this, contour_style_, GRP_LINE_STYLE, kLineStyles);
    SetRadioByText(this, contour_count_ == 1 ? 0 : 1, GRP_CONTOUR_CHOICE, kContourChoices);
    SetRadioByText(this, section_count_ == 0 ? 0 : 1, GRP_SECTION_CHOICE, kSectionChoices);
    const std::vector<uint16_t> stored(sections_.begin(), sections_.end());
    SetTextField(this, NumberListText(stored, section_count_), ID_SECTIONS);
}

// ---------------------------------------------------------------- visualisation

DLG_KV_VISUALIZATION_OPTIONS::DLG_KV_VISUALIZATION_OPTIONS(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_KV_VISUALIZATION_OPTIONS", kDialogFlags) {
    WriteControls();
}

DLG_KV_VISUALIZATION_OPTIONS::~DLG_KV_VISUALIZATION_OPTIONS() = default;

const std::vector<FIELD_RANGE>& DLG_KV_VISUALIZATION_OPTIONS::Ranges() {
    // The viewer's perspective view takes angles below 180 degrees.
    static const std::vector<FIELD_RANGE> ranges = {
        {"KV_VISU_VA_H", "Horizontal view angle", 1, 179},
        {"KV_VISU_VA_V", "Vertical view angle", 1, 179},
    };
    return ranges;
}

int DLG_KV_VISUALIZATION_OPTIONS::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK: {
        if (!CheckFieldRanges(this, Ranges())) return event.type;
        bool zero_direction = true;
        for (int i = 3; i < 6; ++i)
            zero_direction = zero_direction &&
                             GetRealField(this, view_.*kViewValues[i], ID_VIEW_FIELDS[i]) == 0.0f;
        if (zero_direction) {
            ShowErrorBox("View direction must not be 0, 0, 0.");
            SetCurrent(Get<UI_WINDOW_OBJECT>(ID_VIEW_FIELDS[3]));
            return event.type;
        }
        ReadControls();
        return SendCompletionEvent();
    }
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

void DLG_KV_VISUALIZATION_OPTIONS::GetView(VISUALIZATION_VIEW& view) {
    ReadControls();
    view = view_;
}

void DLG_KV_VISUALIZATION_OPTIONS::ReadControls() {
    for (int i = 0; i < kViewFields; ++i) {
        float& value = view_.*kViewValues[i];
        value = GetRealField(this, value, ID_VIEW_FIELDS[i]);
    }
}

void DLG_KV_VISUALIZATION_OPTIONS::WriteControls() {
    for (int i = 0; i < kViewFields; ++i)
        SetRealField(this, view_.*kViewValues[i], ID_VIEW_FIELDS[i]);
}
