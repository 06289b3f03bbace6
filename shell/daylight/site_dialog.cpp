#include "shell/daylight/site_dialog.h"

#include <algorithm>

#include "shell/core/message_boxes.h"
#include "shell/daylight/model_dialog_limits.h"

namespace {

const char* const kMonths[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
constexpr size_t kSiteNameLimit = 79;  // site_name holds 79 characters
constexpr int kGeographical = 1;       // the mode position that has the site and time loop

std::string Water(int m) { return std::string("WC_") + kMonths[m]; }
std::string Turbidity(int m) { return std::string("TURB_") + kMonths[m]; }

}  // namespace

const std::vector<std::string>& DLG_KV_SITE::ModeTexts() {
    static const std::vector<std::string> texts = {"Sun position and irradiance data",
                                                   "Geographical and atmospheric data",
                                                   "Sun position and atmospheric data"};
    return texts;
}

DLG_KV_SITE::DLG_KV_SITE(UI_WINDOW_OBJECT* owner) : MV_DIALOG(owner, "DLG_KV_SITE", kDialogFlags) {}

DLG_KV_SITE::~DLG_KV_SITE() = default;

std::vector<FIELD_RANGE> DLG_KV_SITE::Ranges() {
    using namespace kv_limits;
    // Limits of the calculation's sky data; the time loop runs at least one
    // month and one step. An energy-link run takes every hour of the year.
    const double mfirst = std::clamp<int>(GetIntegerField(this, m_.mfirst, "ID_KV_MFIRST"), 1, 12);
    const double tfirst = std::clamp<int>(GetIntegerField(this, m_.tfirst, "ID_KV_TFIRST"), 0, 24);
    const std::string loop = link_ ? " of an energy-link model" : "";
    std::vector<FIELD_RANGE> ranges = {
        {"ID_KV_SITE", "Site name", 1, kSiteNameLimit},
        {"SITE_LATITUDE", "Latitude", -90, 90},
        {"SITE_LONGITUDE", "Longitude", -180, 180},
        {"TIME_ZONE", "Time zone", -14, 14},
        {"SITE_ELEVATION", "Elevation", -500, 9000},
        {"GROUND_REFLECTANCE", "Ground reflectance", 0, kMaxPercent},
        {"ID_KV_MFIRST", "First month" + loop, 1, link_ ? 1.0 : 12.0},
        {"ID_KV_MLAST", "Last month" + loop, link_ ? 12.0 : mfirst, 12},
        {"ID_KV_MSTEP", "Month step" + loop, 1, link_ ? 1.0 : 12.0},
        {"ID_KV_IDAY", "Day of the month", 1, 31},
        {"ID_KV_TFIRST", "First hour" + loop, link_ ? 1.0 : 0.0, link_ ? 1.0 : 24.0},
        {"ID_KV_TLAST", "Last hour" + loop, link_ ? 24.0 : tfirst, 24},
        {"ID_KV_DELTAT", "Hour step" + loop, 1, link_ ? 1.0 : 24.0},
        {"ID_KV_SUN_ALTITUDE", "Sun altitude", kMinLength, 90},
        {"ID_KV_SUN_AZIMUTH", "Sun azimuth", -kMaxAngle, kMaxAngle},
        {"ID_KV_SITE3_ALTITUDE", "Altitude", -500, 9000},
        {"ID_KV_SITE3_GROUND_REFL", "Ground reflectance", 0, kMaxPercent},
        {"ID_KV_VANDIX1", "Direct insolation", 0, 100000},
        {"ID_KV_ETAL1", "Efficacy of the direct insolation", 0, 1000},
        {"ID_KV_SKYC1", "Diffuse insolation", 0, 100000},
        {"ID_KV_ETAL2", "Efficacy of the diffuse insolation", 0, 1000},
    };
    for (int m = 0; m < 12; ++m) {
        ranges.push_back({Water(m), std::string("Water content in ") + kMonthNames[m], 0, 10});
        ranges.push_back({Turbidity(m), std::string("Turbidity in ") + kMonthNames[m], 0, 0.5});
    }
    return ranges;
}

int DLG_KV_SITE::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK: {
        // The model file holds the site name as one word.
        const std::string name = GetTextField(this, m_.site_name, "ID_KV_SITE");
        if (Get<UIW_STRING>("ID_KV_SITE") && !IsDisabledField("ID_KV_SITE") &&
            name.find_first_of(" \t") != std::string::npos) {
            ReportFieldProblem(this, "Site name must be one word.", "ID_KV_SITE");
            return event.type;
        }
        if (link_ &&
            GetRadioByText(this, 0xFFFF, "GRP_KV_SITE_MODE", ModeTexts()) != kGeographical) {
            ShowErrorBox("An energy-link model needs the sky data \"" + ModeTexts()[kGeographical] +
                         "\".");
            return event.type;
        }
        if (!CheckFieldRanges(this, Ranges())) return event.type;  // stays open
        ReadControls();
        return SendCompletionEvent();
    }
    case DIALOG_CANCEL:
        WriteControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case KV_SITE_SUN_AND_IRRADIANCE:
    case KV_SITE_GEOGRAPHICAL:
    case KV_SITE_SUN_AND_ATMOSPHERE:
        EnableFieldGroups(event.type - KV_SITE_SUN_AND_IRRADIANCE);
        return event.type;
    case EVENT_CREATE: {
        int result = MV_DIALOG::HandleEvent(event);
        EnableFieldGroups(m_.mode);
        return result;
    }
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

bool DLG_KV_SITE::IsDisabledField(const std::string& identifier) {
    auto* field = Get<UI_WINDOW_OBJECT>(identifier);
    return field && field->IsDisabled();
}

void DLG_KV_SITE::EnableFieldGroups(int mode) {
    // A mode with no button leaves every group open.
    const bool known = mode >= 0 && mode <= 2;
    SetControlsEnabled(this, {"FIELD_4099"}, !known || mode != 1);
    SetControlsEnabled(this, {"FIELD_4098"}, !known || mode != 0);
    SetControlsEnabled(this, {"FIELD_4097"}, !known || mode == 1);
}

void DLG_KV_SITE::FillFromModel(const KV_MODEL_RECORD& model) {
    m_.site_name = model.site_name;
    m_.mode = model.weather - 1;
    m_.longitude = model.along;
    m_.latitude = model.alat;
    m_.elevation = model.alt;
    m_.ground = ToPercent(model.rhogr);
    m_.vandix1 = model.vandix1;
    m_.etal1 = model.etal1;
    m_.skyc1 = model.skyc1;
    m_.etal2 = model.etal2;
    m_.sun_altitude = model.betas;
    m_.sun_azimuth = model.psis;
    m_.water = model.w;
    m_.turbidity = model.bw;
    m_.time_zone = model.tzn;
    m_.mfirst = model.mfirst;
    m_.mlast = model.mlast;
    m_.mstep = model.mstep;
    m_.day = model.iday;
    m_.tfirst = model.tfirst;
    m_.tlast = model.tlast;
    m_.deltat = model.deltat;
    link_ = model.link_run == 1;
    WriteControls();
}

void DLG_KV_SITE::StoreIntoModel(KV_MODEL_RECORD& model) {
    ReadControls();
    model.site_name = m_.site_name;
    model.weather = static_cast<int16_t>(m_.mode + 1);
    model.along = m_.longitude;
    model.alat = m_.latitude;
    model.alt = m_.elevation;
    model.rhogr = FromPercent(m_.ground);
    model.vandix1 = m_.vandix1;
    model.etal1 = m_.etal1;
    model.skyc1 = m_.skyc1;
    model.etal2 = m_.etal2;
    model.betas = m_.sun_altitude;
    model.psis = m_.sun_azimuth;
    model.w = m_.water;
    model.bw = m_.turbidity;
    model.tzn = m_.time_zone;
    model.mfirst = m_.mfirst;
    model.mlast = m_.mlast;
    model.mstep = m_.mstep;
    model.iday = m_.day;
    model.tfirst = m_.tfirst;
    model.tlast = m_.tlast;
    model.deltat = m_.deltat;
}

void DLG_KV_SITE::ReadControls() {
    m_.site_name = GetTextField(this, m_.site_name, "ID_KV_SITE").substr(0, kSiteNameLimit);
    const int mode = GetRadioByText(this, 0xFFFF, "GRP_KV_SITE_MODE", ModeTexts());
    if (mode != 0xFFFF) m_.mode = mode;
    m_.longitude = GetRealField(this, m_.longitude, "SITE_LONGITUDE");
    m_.latitude = GetRealField(this, m_.latitude, "SITE_LATITUDE");
    // The pair of the mode just read holds the elevation and ground reflectance.
    const bool geographical = m_.mode == kGeographical;
    m_.elevation =
        GetRealField(this, m_.elevation, geographical ? "SITE_ELEVATION" : "ID_KV_SITE3_ALTITUDE");
    m_.ground = GetRealField(this, m_.ground,
                             geographical ? "GROUND_REFLECTANCE" : "ID_KV_SITE3_GROUND_REFL");
    m_.vandix1 = GetRealField(this, m_.vandix1, "ID_KV_VANDIX1");
    m_.etal1 = GetRealField(this, m_.etal1, "ID_KV_ETAL1");
    m_.skyc1 = GetRealField(this, m_.skyc1, "ID_KV_SKYC1");
    m_.etal2 = GetRealField(this, m_.etal2, "ID_KV_ETAL2");
    m_.sun_altitude = GetRealField(this, m_.sun_altitude, "ID_KV_SUN_ALTITUDE");
    m_.sun_azimuth = GetRealField(this, m_.sun_azimuth, "ID_KV_SUN_AZIMUTH");
    for (int m = 0; m < 12; ++m) {
        m_.turbidity[m] = GetRealField(this, m_.turbidity[m], Turbidity(m));
        m_.water[m] = GetRealField(this, m_.water[m], Water(m));
    }
    m_.mfirst = GetIntegerField(this, m_.mfirst, "ID_KV_MFIRST");
    m_.mlast = GetIntegerField(this, m_.mlast, "ID_KV_MLAST");
    m_.mstep = GetIntegerField(this, m_.mstep, "ID_KV_MSTEP");
    m_.tfirst = GetIntegerField(this, m_.tfirst, "ID_KV_TFIRST");
    m_.tlast = GetIntegerField(this, m_.tlast, "ID_KV_TLAST");
    m_.deltat = GetIntegerField(this, m_.deltat, "ID_KV_DELTAT");
    m_.day = GetIntegerField(this, m_.day, "ID_KV_IDAY");
    m_.time_zone = GetIntegerField(this, m_.time_zone, "TIME_ZONE");
}

void DLG_KV_SITE::WriteControls() {
    SetTextField(this, m_.site_name, "ID_KV_SITE");
    SetRadioByTextOrNone(this, m_.mode, "GRP_KV_SITE_MODE", ModeTexts());
    // The field groups follow the mode once the events before are handled.
    if (m_.mode >= 0 && m_.mode <= 2)
        UI_KIT::Post(UI_EVENT(KV_SITE_SUN_AND_IRRADIANCE + m_.mode));
    else
        EnableFieldGroups(m_.mode);
    SetRealField(this, m_.longitude, "SITE_LONGITUDE");
    SetRealField(this, m_.latitude, "SITE_LATITUDE");
    for (const char* id : {"SITE_ELEVATION", "ID_KV_SITE3_ALTITUDE"})
        SetRealField(this, m_.elevation, id);
    for (const char* id : {"GROUND_REFLECTANCE", "ID_KV_SITE3_GROUND_REFL"})
        SetRealField(this, m_.ground, id);
    SetRealField(this, m_.vandix1, "ID_KV_VANDIX1");
    SetRealField(this, m_.etal1, "ID_KV_ETAL1");
    SetRealField(this, m_.skyc1, "ID_KV_SKYC1");
    SetRealField(this, m_.etal2, "ID_KV_ETAL2");
    SetRealField(this, m_.sun_altitude, "ID_KV_SUN_ALTITUDE");
    SetRealField(this, m_.sun_azimuth, "ID_KV_SUN_AZIMUTH");
    for (int m = 0; m < 12; ++m) {
        SetRealField(this, m_.water[m], Water(m));
        SetRealField(this, m_.turbidity[m], Turbidity(m));
    }
    SetIntegerField(this, m_.time_zone, "TIME_ZONE");
    SetIntegerField(this, m_.mfirst, "ID_KV_MFIRST");
    SetIntegerField(this, m_.mlast, "ID_KV_MLAST");
    SetIntegerField(this, m_.mstep, "ID_KV_MSTEP");
    SetIntegerField(this, m_.day, "ID_KV_IDAY");
    SetIntegerField(this, m_.tfirst, "ID_KV_TFIRST");
    SetIntegerField(this, m_.tlast, "ID_KV_TLAST");
    SetIntegerField(this, m_.deltat, "ID_KV_DELTAT");
}
