#include "shell/radiance/rif_sky_dialogs.h"

#include <new>

#include "common/textfile.h"
#include "shell/core/file_dialog.h"
#include "shell/core/message_boxes.h"
#include "shell/radiance/rif_dialog_util.h"
#include "shell/radiance/rif_record.h"

namespace {

const char* const ID_SKY_FILE = "ID_GENSKY_FILE_NAME";
const char* const GRP_SKY_TYPE = "GRP_RIF_SKY_TYPE";
const std::vector<std::string> kSkyTexts = {"CIE Overcast Sky", "CIE Clear Sky with Sun",
                                            "Uniform Sky", "CIE Clear Sky without Sun"};
const char* const kSkySwitches[] = {"-c ", "+s ", "-u ", "-s "};
const FILE_FILTER_RECORD kSceneFilters[] = {{"Radiance Scene (*.rad)", "*.rad"}, {"", ""}};

const char* const kTurbidity[] = {"RIF_TURB_JAN", "RIF_TURB_FEB", "RIF_TURB_MAR", "RIF_TURB_APR",
                                  "RIF_TURB_MAY", "RIF_TURB_JUN", "RIF_TURB_JUL", "RIF_TURB_AUG",
                                  "RIF_TURB_SEP", "RIF_TURB_OCT", "RIF_TURB_NOV", "RIF_TURB_DEC"};

}  // namespace

// ---------------------------------------------------------------- sky

DLG_RIF_SKY::DLG_RIF_SKY(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_SKY", kDialogFlags) {
    output_dialog_ = new (std::nothrow)
        DIRECTORY_SERVICE(this, kSceneFilters, "Select Target Scene File", FILE_NO_WILDCARDS);
    if (!output_dialog_) {
        ShowErrorBox(kRifDialogMemoryText);
        return;
    }
    WriteControls();
}

DLG_RIF_SKY::~DLG_RIF_SKY() { DeleteKeptDialog(output_dialog_); }

const std::vector<FIELD_RANGE>& DLG_RIF_SKY::Ranges() {
    // What gensky takes: a date, an hour of the day, a site on the earth and
    // a reflectance in percent.
    static const std::vector<FIELD_RANGE> ranges = {
        {"RIF_SKY_MONTH", "Month", 1, 12},
        {"RIF_SKY_DAY", "Day", 1, 31},
        {"RIF_SKY_HOUR", "Hour", 0, 24},
        {"RIF_SITE_LATITUDE", "Latitude", -90, 90},
        {"RIF_SITE_LONGITUDE", "Longitude", -180, 180},
        {"RIF_SITE_MERIDIAN", "Meridian", -180, 180},
        {"RIF_GROUND_REFLECTANCE", "Ground reflectance", 0, 100},
    };
    return ranges;
}

int DLG_RIF_SKY::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFieldRanges(this, Ranges())) return event.type;
        ReadControls();
        if (sky_file.empty()) {
            RefuseField(this, ID_SKY_FILE,
                        "Output filename is empty.\nPlease enter a valid filename");
            return event.type;
        }
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case RIF_SKY_OUTPUT_FILE:
        BrowseForPath(output_dialog_, event.type, this, ID_SKY_FILE);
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

void DLG_RIF_SKY::ReadControls() {
    sky_month = static_cast<uint16_t>(
        GetIntegerField(this, static_cast<int16_t>(sky_month), "RIF_SKY_MONTH"));
    sky_day =
        static_cast<uint16_t>(GetIntegerField(this, static_cast<int16_t>(sky_day), "RIF_SKY_DAY"));
    sky_hour = GetRealField(this, sky_hour, "RIF_SKY_HOUR");
    sky_type = GetRadioByText(this, sky_type, GRP_SKY_TYPE, kSkyTexts);
    sky_latitude = GetRealField(this, sky_latitude, "RIF_SITE_LATITUDE");
    sky_longitude = GetRealField(this, sky_longitude, "RIF_SITE_LONGITUDE");
    sky_meridian = GetRealField(this, sky_meridian, "RIF_SITE_MERIDIAN");
    sky_ground = GetRealField(this, sky_ground, "RIF_GROUND_REFLECTANCE");
    sky_file = TrimBlanks(GetTextField(this, sky_file, ID_SKY_FILE));
}

void DLG_RIF_SKY::WriteControls() {
    SetIntegerField(this, static_cast<int16_t>(sky_month), "RIF_SKY_MONTH");
    SetIntegerField(this, static_cast<int16_t>(sky_day), "RIF_SKY_DAY");
    SetRealField(this, sky_hour, "RIF_SKY_HOUR");
    if (sky_type < 4) SetRadioByText(this, sky_type, GRP_SKY_TYPE, kSkyTexts);
    SetRealField(this, sky_latitude, "RIF_SITE_LATITUDE");
    SetRealField(this, sky_longitude, "RIF_SITE_LONGITUDE");
    SetRealField(this, sky_meridian, "RIF_SITE_MERIDIAN");
    SetRealField(this, sky_ground, "RIF_GROUND_REFLECTANCE");
    SetTextField(this, sky_file, ID_SKY_FILE);
}

void DLG_RIF_SKY::GetArguments(std::string& arguments, std::string& output_file) {
    arguments =
        mv::StringPrintf("%i %i %.1f -o %.1f -a %.1f -m %.1f -g %.2f ", sky_month, sky_day,
                         sky_hour, sky_longitude, sky_latitude, sky_meridian, sky_ground / 100.0f);
    if (sky_type < 4) arguments += kSkySwitches[sky_type];
    output_file = sky_file;
}

// ---------------------------------------------------------------- site

DLG_RIF_SITE::DLG_RIF_SITE(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_SITE", kDialogFlags) {}

DLG_RIF_SITE::~DLG_RIF_SITE() = default;

const std::vector<FIELD_RANGE>& DLG_RIF_SITE::Ranges() {
    static const std::vector<FIELD_RANGE> ranges = [] {
        std::vector<FIELD_RANGE> r = {
            {"RIF_SITE_LATITUDE2", "Latitude", -90, 90},
            {"RIF_SITE_LONGITUDE2", "Longitude", -180, 180},
            {"RIF_SITE_MERIDIAN2", "Meridian", -180, 180},
            {"RIF_GROUND_REFLECTANCE2", "Ground reflectance", 0, 1},
        };
        const char* const months[] = {"January",   "February", "March",    "April",
                                      "May",       "June",     "July",     "August",
                                      "September", "October",  "November", "December"};
        for (int m = 0; m < 12; ++m)
            r.push_back({kTurbidity[m], std::string("Turbidity of ") + months[m], 1, 20});
        return r;
    }();
    return ranges;
}

int DLG_RIF_SITE::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFieldRanges(this, Ranges())) return event.type;
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_RIF_SITE::FillFromRecord(const RIF_RECORD& record) {
    SetRealField(this, record.latitude, "RIF_SITE_LATITUDE2");
    SetRealField(this, record.longitude, "RIF_SITE_LONGITUDE2");
    SetRealField(this, record.meridian, "RIF_SITE_MERIDIAN2");
    SetRealField(this, record.ground_reflectance, "RIF_GROUND_REFLECTANCE2");
    for (int m = 0; m < 12; ++m) SetRealField(this, record.turbidity[m], kTurbidity[m]);
}

void DLG_RIF_SITE::StoreIntoRecord(RIF_RECORD& record) {
    record.latitude = GetRealField(this, record.latitude, "RIF_SITE_LATITUDE2");
    record.longitude = GetRealField(this, record.longitude, "RIF_SITE_LONGITUDE2");
    record.meridian = GetRealField(this, record.meridian, "RIF_SITE_MERIDIAN2");
    record.ground_reflectance =
        GetRealField(this, record.ground_reflectance, "RIF_GROUND_REFLECTANCE2");
    for (int m = 0; m < 12; ++m)
        record.turbidity[m] = GetRealField(this, record.turbidity[m], kTurbidity[m]);
}
