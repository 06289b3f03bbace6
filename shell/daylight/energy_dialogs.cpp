#include "shell/daylight/energy_dialogs.h"

#include <algorithm>
#include <new>

#include "kit/controls.h"
#include "kit/storage.h"
#include "shell/core/file_dialog.h"
#include "shell/core/message_boxes.h"
#include "shell/daylight/dialog_values.h"
#include "shell/daylight/link_file.h"
#include "shell/radiance/rif_record.h"

namespace {

const char* const ID_SSP_FILE = "ID_SSP_FILE";
const char* const ID_TASK_ILLUMINANCE = "ID_TASK_ILLUMINANCE";
const char* const ID_TOTAL_POWER = "ID_TOTAL_POWER";
const char* const ID_LUM_EFF = "ID_LUM_EFF";
const char* const ID_BASE_LOAD = "ID_BASE_LOAD";
const char* const ID_SHADING_COEFF = "ID_SHADING_COEFF";
const char* const LIST_LIGHTING_CONTROL = "LIST_LIGHTING_CONTROL";
const char* const LIST_SHADING_TYPE = "LIST_SHADING_SYS_TYPE";
const char* const GRP_REF_POINTS = "GRP_SELECT_REF_PNTS";
const char* const ID_NODES = "ID_TMBRX_NODES";

const char* const GRP_WORK_DAYS = "GRP_KV_WORK_DAYS";
const char* const ID_WORK_DAYS = "ID_KV_WORK_DAYS_PER_WEEK";
const char* const LIST_WEEKEND = "LIST_WEEKEND_DAYS";
const char* const LIST_FIRST_DAY = "LIST_FIRSTDAY_YEAR";
const char* const ID_START = "ID_WORK_TIME_START";
const char* const ID_STOP = "ID_WORK_TIME_STOP";
const char* const ID_USE_HOLIDAYS = "ID_USE_HOLIDAYS";
const char* const ID_HOLIDAY_FILE = "ID_HOLIDAY_FILENAME";

const std::vector<std::string> kRefPointChoices = {"all", "selected"};
const std::vector<std::string> kWorkModes = {"Working the whole week",
                                             "Weekends in a calendary sequence",
                                             "Percentage consideration of weekends"};

// A reference-point count that stands for every node of the work surface.
constexpr uint16_t kAllNodes = 25;
// The node tables of the calculation and the lighting-energy utility hold
// 400 nodes per work surface, numbered from 1.
constexpr long kLargestNode = 400;

constexpr const char* kNoDialogMemory = "Memory allocation for dialog box failed!";

const FILE_FILTER_RECORD kSunshineFilters[] = {{"SSP files (*.ssp)", "*.ssp"}, {"", ""}};
const FILE_FILTER_RECORD kHolidayFilters[] = {{"Holiday period files (*.hol)", "*.hol"}, {"", ""}};

uint16_t ToUnsigned(int16_t value) { return static_cast<uint16_t>(value); }
int16_t ToSigned(uint16_t value) { return static_cast<int16_t>(value); }

}  // namespace

// ---------------------------------------------------------------- lighting system

DLG_LIGHTING_SYSTEM::DLG_LIGHTING_SYSTEM(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_LIGHTING_SYSTEM", kDialogFlags) {
    file_dialog_ = new (std::nothrow)
        DIRECTORY_SERVICE(this, kSunshineFilters, "Select Sunshine Probability File",
                          FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    if (!file_dialog_) ShowErrorBox(kNoDialogMemory);
    // The items of the shading list: none, a shading system with a
    // coefficient, one without.
    UI_STORAGE::RegisterUserFunction("LightingNoShading", PostsProgramEvent(LIGHTING_NO_SHADING));
    UI_STORAGE::RegisterUserFunction("LightingShadingWithCoefficient",
                                     PostsProgramEvent(LIGHTING_SHADING_WITH_COEFFICIENT));
    UI_STORAGE::RegisterUserFunction("LightingShadingWithoutCoefficient",
                                     PostsProgramEvent(LIGHTING_SHADING_WITHOUT_COEFFICIENT));
}

DLG_LIGHTING_SYSTEM::~DLG_LIGHTING_SYSTEM() { DeleteKeptDialog(file_dialog_); }

const std::vector<FIELD_RANGE>& DLG_LIGHTING_SYSTEM::Ranges() {
    // The link file holds the sunshine file as one word; the lighting-energy
    // utility divides by the efficacy, which cannot pass the 683 lm/W of
    // monochromatic green light; the coefficient is a fraction.
    static const std::vector<FIELD_RANGE> ranges = {
        {ID_TASK_ILLUMINANCE, "Task illuminance", 0, 100000},
        {ID_TOTAL_POWER, "Installed power", 0, 1000000},
        {ID_LUM_EFF, "Luminous efficacy", 1, 683},
        {ID_BASE_LOAD, "Base load", 0, 1000000},
        {ID_SHADING_COEFF, "Shading coefficient", 0, 1},
        {ID_SSP_FILE, "Sunshine probability file", 1, 127, true},
    };
    return ranges;
}

int DLG_LIGHTING_SYSTEM::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK: {
        if (!CheckEnabledFieldRanges(this, Ranges())) return event.type;
        const bool selected = GetRadioByText(this, 0, GRP_REF_POINTS, kRefPointChoices) == 1;
        if (selected && !CheckNumberListField(this, ID_NODES, "Reference nodes", 1, kLargestNode))
            return event.type;
        return SendCompletionEvent();
    }
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case LIGHTING_SHADING_WITH_COEFFICIENT:
    case LIGHTING_NO_SHADING:
    case LIGHTING_SHADING_WITHOUT_COEFFICIENT:
        SetControlsEnabled(this, {ID_SHADING_COEFF},
                           event.type == LIGHTING_SHADING_WITH_COEFFICIENT);
        return event.type;
    case LIGHTING_ALL_REF_POINTS:
    case LIGHTING_SELECTED_REF_POINTS:
        SetControlsEnabled(this, {ID_NODES}, event.type == LIGHTING_SELECTED_REF_POINTS);
        return event.type;
    case LIGHTING_SUNSHINE_FILE:
        BrowseForPath(file_dialog_, event.type, this, ID_SSP_FILE, &sunshine_file_);
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

template <class RECORD>
void DLG_LIGHTING_SYSTEM::FillFrom(const RECORD& r) {
    task_illuminance_ = r.taskillum;
    installed_power_ = r.totalpower;
    luminous_efficacy_ = r.lumeff;
    base_load_ = r.baseload;
    shading_coefficient_ = r.shadecoeff;
    lighting_control_ = static_cast<uint16_t>(r.lampcontrol - 1);
    shading_present_ = r.useshading;
    shading_type_ = r.useshading ? r.shadingtype : 0;
    ref_point_count_ = r.ref_point_count;
    ref_work_surface_ = r.ref_work_surface;
    ref_list_index_ = r.ref_list_index;
    ref_nodes_ = {};
    if (ref_point_count_ != kAllNodes) {
        const size_t listed = std::min<size_t>(ref_point_count_, ref_nodes_.size());
        for (size_t i = 0; i < listed; ++i) ref_nodes_[i] = r.ref_points[i].node;
    }
    sunshine_file_ = r.sunshine_file;
    WriteControls();
    FollowChoices();
}

template <class RECORD>
void DLG_LIGHTING_SYSTEM::StoreInto(RECORD& r) {
    ReadControls();
    r.taskillum = task_illuminance_;
    r.totalpower = installed_power_;
    r.lumeff = luminous_efficacy_;
    r.baseload = base_load_;
    r.shadecoeff = shading_coefficient_;
    r.lampcontrol = static_cast<uint16_t>(lighting_control_ + 1);
    r.useshading = shading_present_;
    r.shadingtype = shading_type_;
    r.ref_point_count = ref_point_count_;
    r.ref_work_surface = ref_work_surface_;
    r.ref_list_index = ref_list_index_;
    if (ref_point_count_ != kAllNodes) {
        const size_t listed = std::min<size_t>(ref_point_count_, ref_nodes_.size());
        for (size_t i = 0; i < listed; ++i) r.ref_points[i].node = ref_nodes_[i];
    }
    r.sunshine_file = sunshine_file_;
}

void DLG_LIGHTING_SYSTEM::FillFromLinkRecord(const TMBRX_RECORD& link) { FillFrom(link); }
void DLG_LIGHTING_SYSTEM::FillFromRifRecord(const RIF_RECORD& rif) { FillFrom(rif); }
void DLG_LIGHTING_SYSTEM::StoreIntoLinkRecord(TMBRX_RECORD& link) { StoreInto(link); }
void DLG_LIGHTING_SYSTEM::StoreIntoRifRecord(RIF_RECORD& rif) { StoreInto(rif); }

void DLG_LIGHTING_SYSTEM::ReadControls() {
    const bool selected = GetRadioByText(this, 0, GRP_REF_POINTS, kRefPointChoices) == 1;
    ref_point_count_ = kAllNodes;
    if (selected) {
        // Each number up to the 25th is a node; 25 of them stand for every node.
        const NUMBER_LIST list = ParseNumberList(GetTextField(this, "", ID_NODES));
        const size_t taken = std::min(list.numbers.size(), ref_nodes_.size());
        for (size_t i = 0; i < taken; ++i) ref_nodes_[i] = static_cast<uint16_t>(list.numbers[i]);
        ref_point_count_ = static_cast<uint16_t>(taken);
    }
    task_illuminance_ = GetRealField(this, task_illuminance_, ID_TASK_ILLUMINANCE);
    installed_power_ = GetRealField(this, installed_power_, ID_TOTAL_POWER);
    luminous_efficacy_ = GetRealField(this, luminous_efficacy_, ID_LUM_EFF);
    base_load_ = GetRealField(this, base_load_, ID_BASE_LOAD);
    shading_coefficient_ = GetRealField(this, shading_coefficient_, ID_SHADING_COEFF);
    lighting_control_ = GetListIndex(this, lighting_control_, LIST_LIGHTING_CONTROL);
    shading_type_ = GetListIndex(this, shading_type_, LIST_SHADING_TYPE);
    shading_present_ = shading_type_ != 0 ? 1 : 0;
    sunshine_file_ = GetTextField(this, sunshine_file_, ID_SSP_FILE);
}

void DLG_LIGHTING_SYSTEM::WriteControls() {
    SetRealField(this, task_illuminance_, ID_TASK_ILLUMINANCE);
    SetRealField(this, installed_power_, ID_TOTAL_POWER);
    SetRealField(this, luminous_efficacy_, ID_LUM_EFF);
    SetRealField(this, base_load_, ID_BASE_LOAD);
    SetRealField(this, shading_coefficient_, ID_SHADING_COEFF);
    ShowListPosition(this, lighting_control_, LIST_LIGHTING_CONTROL);
    ShowListPosition(this, shading_type_, LIST_SHADING_TYPE);
    const bool selected = ref_point_count_ != kAllNodes;
    SetRadioByText(this, selected ? 1 : 0, GRP_REF_POINTS, kRefPointChoices);
    // Without nodes of its own the record shows none: an unchanged OK must
    // not store the nodes another file showed.
    const std::vector<uint16_t> nodes(ref_nodes_.begin(), ref_nodes_.end());
    SetTextField(this, selected ? NumberListText(nodes, ref_point_count_) : "", ID_NODES);
    SetTextField(this, sunshine_file_, ID_SSP_FILE);
}

void DLG_LIGHTING_SYSTEM::FollowChoices() {
    HandleEvent(UI_EVENT(ref_point_count_ != kAllNodes ? LIGHTING_SELECTED_REF_POINTS
                                                       : LIGHTING_ALL_REF_POINTS));
    // The shading item's own event, as when the user picks it.
    auto* shading = Get<UIW_COMBO_BOX>(LIST_SHADING_TYPE);
    if (shading && shading->CurrentItem())
        shading->CurrentItem()->HandleEvent(UI_EVENT(EVENT_SELECT));
}

// ---------------------------------------------------------------- occupancy

DLG_OCCUPANCY::DLG_OCCUPANCY(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_OCCUPANCY", kDialogFlags) {
    file_dialog_ = new (std::nothrow) DIRECTORY_SERVICE(
        this, kHolidayFilters, "Select Holiday Data File", FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    if (!file_dialog_) ShowErrorBox(kNoDialogMemory);
}

DLG_OCCUPANCY::~DLG_OCCUPANCY() { DeleteKeptDialog(file_dialog_); }

const std::vector<FIELD_RANGE>& DLG_OCCUPANCY::Ranges() {
    // The link file holds the holiday file as one word.
    static const std::vector<FIELD_RANGE> ranges = {
        {ID_WORK_DAYS, "Working days per week", 0, 7},
        {ID_START, "Start of working time", 0, 24},
        {ID_STOP, "End of working time", 0, 24},
        {ID_HOLIDAY_FILE, "Holiday file", 1, 127, true},
    };
    return ranges;
}

int DLG_OCCUPANCY::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckEnabledFieldRanges(this, Ranges())) return event.type;
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case OCCUPANCY_WHOLE_WEEK:
    case OCCUPANCY_WEEKENDS_IN_SEQUENCE:
    case OCCUPANCY_WEEKEND_PERCENTAGE:
        SetControlsEnabled(this, {LIST_FIRST_DAY, LIST_WEEKEND},
                           event.type == OCCUPANCY_WEEKENDS_IN_SEQUENCE);
        SetControlsEnabled(this, {ID_WORK_DAYS}, event.type == OCCUPANCY_WEEKEND_PERCENTAGE);
        return event.type;
    case OCCUPANCY_HOLIDAY_FILE:
        BrowseForPath(file_dialog_, event.type, this, ID_HOLIDAY_FILE, &holidays_file_);
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

template <class RECORD>
void DLG_OCCUPANCY::FillFrom(const RECORD& r) {
    work_mode_ = r.workmode;
    work_days_ = r.workdays;
    weekend_position_ = static_cast<uint16_t>(r.weekend - 1);
    first_day_position_ = static_cast<uint16_t>(r.firstday - 1);
    start_hour_ = r.starttime;
    stop_hour_ = r.stoptime;
    use_holidays_ = r.useholidays;
    holidays_file_ = r.holidays_file;
    WriteControls();
}

template <class RECORD>
void DLG_OCCUPANCY::StoreInto(RECORD& r) {
    ReadControls();
    r.workmode = work_mode_;
    r.workdays = work_days_;
    r.weekend = static_cast<uint16_t>(weekend_position_ + 1);
    r.firstday = static_cast<uint16_t>(first_day_position_ + 1);
    r.starttime = start_hour_;
    r.stoptime = stop_hour_;
    r.useholidays = use_holidays_;
    r.holidays_file = holidays_file_;
}

void DLG_OCCUPANCY::FillFromLinkRecord(const TMBRX_RECORD& link) { FillFrom(link); }
void DLG_OCCUPANCY::FillFromRifRecord(const RIF_RECORD& rif) { FillFrom(rif); }
void DLG_OCCUPANCY::StoreIntoLinkRecord(TMBRX_RECORD& link) { StoreInto(link); }
void DLG_OCCUPANCY::StoreIntoRifRecord(RIF_RECORD& rif) { StoreInto(rif); }

void DLG_OCCUPANCY::ReadControls() {
    // The button texts stand for the modes 1 to 3.
    const uint16_t position =
        GetRadioByText(this, static_cast<uint16_t>(work_mode_ - 1), GRP_WORK_DAYS, kWorkModes);
    work_mode_ = static_cast<uint16_t>(position + 1);
    work_days_ = ToUnsigned(GetIntegerField(this, ToSigned(work_days_), ID_WORK_DAYS));
    start_hour_ = ToUnsigned(GetIntegerField(this, ToSigned(start_hour_), ID_START));
    stop_hour_ = ToUnsigned(GetIntegerField(this, ToSigned(stop_hour_), ID_STOP));
    first_day_position_ = GetListIndex(this, first_day_position_, LIST_FIRST_DAY);
    weekend_position_ = GetListIndex(this, weekend_position_, LIST_WEEKEND);
    use_holidays_ = static_cast<uint16_t>(IsCheckBoxSelected(this, ID_USE_HOLIDAYS));
    holidays_file_ = GetTextField(this, holidays_file_, ID_HOLIDAY_FILE);
}

void DLG_OCCUPANCY::WriteControls() {
    // The mode's button sends its event, which sets the enabling.
    if (UIW_BUTTON* mode =
            ShowRadioByText(this, static_cast<uint16_t>(work_mode_ - 1), GRP_WORK_DAYS, kWorkModes))
        mode->HandleEvent(UI_EVENT(EVENT_SELECT));
    SetIntegerField(this, ToSigned(work_days_), ID_WORK_DAYS);
    SetIntegerField(this, ToSigned(start_hour_), ID_START);
    SetIntegerField(this, ToSigned(stop_hour_), ID_STOP);
    SetCheckBox(this, use_holidays_, ID_USE_HOLIDAYS);
    ShowListPosition(this, first_day_position_, LIST_FIRST_DAY);
    ShowListPosition(this, weekend_position_, LIST_WEEKEND);
    SetTextField(this, holidays_file_, ID_HOLIDAY_FILE);
}
