#include "shell/daylight/dialog_stand_ins.h"

#include <algorithm>
#include <utility>

#include "kit/managers.h"
#include "shell/core/globals.h"
#include "shell/daylight/link_file.h"

KV_STAND_IN_DIALOG::KV_STAND_IN_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& title,
                                       bool ok_closes, std::vector<int> forwarded)
    : MV_STAND_IN_DIALOG(owner, title, kDialogFlags, ok_closes), forwarded_(std::move(forwarded)) {}

int KV_STAND_IN_DIALOG::HandleEvent(const UI_EVENT& event) {
    if (owner && std::find(forwarded_.begin(), forwarded_.end(), event.type) != forwarded_.end())
        return owner->HandleEvent(event);
    return MV_STAND_IN_DIALOG::HandleEvent(event);
}

DLG_KV_SIMPLE_MODEL::DLG_KV_SIMPLE_MODEL(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(
          owner, "Simple Model", false,
          {KV_GENERAL_PARAMETERS, KV_MATERIALS, KV_LUMINAIRES, KV_SKY, KV_SITE, KV_WINDOWS}) {}

void DLG_KV_SIMPLE_MODEL::FillFromModel(const KV_MODEL_RECORD& m) {
    room_width = m.room_width;
    room_depth = m.room_depth;
    room_height = m.room_height;
    work_height = m.work_height;
    window_count_position = static_cast<uint16_t>(std::max<int>(m.n_windows, 0));
    window_wall_position = static_cast<uint16_t>(std::max(m.window_wall - 1, 0));
}

void DLG_KV_SIMPLE_MODEL::StoreIntoModel(KV_MODEL_RECORD& m) {
    m.room_width = room_width;
    m.room_depth = room_depth;
    m.room_height = room_height;
    m.work_height = work_height;
    m.n_windows = static_cast<int16_t>(window_count_position);
    m.window_wall = static_cast<int16_t>(window_wall_position + 1);
}

DLG_KV_GENERAL_PARAMETERS::DLG_KV_GENERAL_PARAMETERS(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "General Parameters", false) {}

void DLG_KV_GENERAL_PARAMETERS::FillFromModel(const KV_MODEL_RECORD& m) {
    pelnor = static_cast<uint16_t>(m.pelnor);
    ivisu = static_cast<uint16_t>(m.ivisu);
    iwrite = static_cast<uint16_t>(m.iwrite);
    iaccuracy = static_cast<uint16_t>(m.iaccuracy);
    title = m.title;
}

void DLG_KV_GENERAL_PARAMETERS::StoreIntoModel(KV_MODEL_RECORD& m) {
    m.pelnor = static_cast<int16_t>(pelnor);
    m.ivisu = static_cast<int16_t>(ivisu);
    m.iwrite = static_cast<int16_t>(iwrite);
    m.iaccuracy = static_cast<int16_t>(iaccuracy);
    m.title = title;
}

DLG_KV_SIMPLE_WINDOW::DLG_KV_SIMPLE_WINDOW(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Windows", false) {}

void DLG_KV_SIMPLE_WINDOW::FillFromModel(const KV_MODEL_RECORD& m) {
    width = m.win_width;
    height = m.win_height;
    windows = m.windows;
}

void DLG_KV_SIMPLE_WINDOW::StoreIntoModel(KV_MODEL_RECORD& m) {
    m.win_width = width;
    m.win_height = height;
    m.windows = windows;
}

DLG_KV_EDIT_WINDOW_DATA::DLG_KV_EDIT_WINDOW_DATA(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Window Data", false) {}

void DLG_KV_EDIT_WINDOW_DATA::FillFromModel(const KV_MODEL_RECORD& m) {
    const size_t n = std::min<size_t>({window_count, kMaxWindows, m.window_array.size()});
    windows.assign(m.window_array.begin(), m.window_array.begin() + static_cast<long>(n));
}

void DLG_KV_EDIT_WINDOW_DATA::StoreIntoModel(KV_MODEL_RECORD& m) {
    const size_t n = std::min(windows.size(), m.window_array.size());
    for (size_t i = 0; i < n; ++i) {
        KV_WINDOW_RECORD& to = m.window_array[i];
        const KV_WINDOW_RECORD& from = windows[i];
        to.reflectance = from.reflectance;
        to.mfact = from.mfact;
        to.curtain_trans = from.curtain_trans;
        to.recess = from.recess;
        to.ioh = from.ioh;
        to.koh = from.koh;
        to.ohw = from.ohw;
        to.ring = from.ring;
        to.ohref = from.ohref;
        to.ohtau = from.ohtau;
    }
}

DLG_KV_SITE::DLG_KV_SITE(UI_WINDOW_OBJECT* owner) : KV_STAND_IN_DIALOG(owner, "Site", false) {}

void DLG_KV_SITE::FillFromModel(const KV_MODEL_RECORD& m) {
    site_name = m.site_name;
    latitude = m.alat;
    longitude = m.along;
    mode_position = static_cast<uint16_t>(std::max(m.weather - 1, 0));
}

void DLG_KV_SITE::StoreIntoModel(KV_MODEL_RECORD& m) {
    m.site_name = site_name;
    m.alat = latitude;
    m.along = longitude;
    m.weather = static_cast<int16_t>(mode_position + 1);
}

DLG_KV_SKY::DLG_KV_SKY(UI_WINDOW_OBJECT* owner) : KV_STAND_IN_DIALOG(owner, "Sky", false) {}

void DLG_KV_SKY::FillFromModel(const KV_MODEL_RECORD* m) {
    if (m) sky_position = static_cast<uint16_t>(std::max(m->icld - 1, 0));
}

void DLG_KV_SKY::StoreIntoModel(KV_MODEL_RECORD* m) {
    if (m) m->icld = static_cast<int16_t>(sky_position + 1);
}

DLG_KV_SIMPLE_MATERIALS::DLG_KV_SIMPLE_MATERIALS(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Materials", false) {}

void DLG_KV_SIMPLE_MATERIALS::FillFromModel(const KV_MODEL_RECORD& m) {
    for (size_t i = 0; i < reflectances.size(); ++i)
        reflectances[i] = m.surfaces[i].reflectance * 100.0f;
}

void DLG_KV_SIMPLE_MATERIALS::StoreIntoModel(KV_MODEL_RECORD& m) {
    for (size_t i = 0; i < reflectances.size(); ++i)
        m.surfaces[i].reflectance = reflectances[i] / 100.0f;
}

DLG_KV_SIMPLE_LUMINAIRE::DLG_KV_SIMPLE_LUMINAIRE(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Luminaire", false) {}

void DLG_KV_SIMPLE_LUMINAIRE::FillFromModel(const KV_MODEL_RECORD& m) {
    use_group = m.n_lum_groups != 0;
    luminaire_file = m.lum_files[0];
}

void DLG_KV_SIMPLE_LUMINAIRE::StoreIntoModel(KV_MODEL_RECORD& m) {
    m.n_lum_groups = static_cast<int16_t>(use_group);
    m.lum_files[0] = luminaire_file;
}

DLG_KV_PLOT_HEADER::DLG_KV_PLOT_HEADER(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Plot Header", false) {}

DLG_KV_VIEW_INPUT_OPTIONS::DLG_KV_VIEW_INPUT_OPTIONS(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Input Plot Options", true, {KV_INPUT_PLOT}) {}

DLG_KV_VIEW_OUTPUT_OPTIONS::DLG_KV_VIEW_OUTPUT_OPTIONS(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Output Plot Options", false, {KV_OUTPUT_PLOT}) {}

void DLG_KV_VIEW_OUTPUT_OPTIONS::FillFromModel(const KV_MODEL_RECORD* m) {
    if (!m) {
        fill_count = 0;
        return;
    }
    if (m->weather == 2 && fill_count == 0) {
        values.month = m->mfirst;
        values.hour = m->tfirst;
    }
    ++fill_count;
}

DLG_KV_VISUALIZATION_OPTIONS::DLG_KV_VISUALIZATION_OPTIONS(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Visualization", false) {}

DLG_KV_CAD_OPTIONS::DLG_KV_CAD_OPTIONS(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "CAD Import Options", true) {
    values.mapping_file = default_tex_path;
    values.parameters_file = default_def_path;
}

DLG_LIGHTING_SYSTEM::DLG_LIGHTING_SYSTEM(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Lighting System", false) {}

void DLG_LIGHTING_SYSTEM::FillFromLinkRecord(const TMBRX_RECORD& link) {
    taskillum = link.taskillum;
    totalpower = link.totalpower;
    lumeff = link.lumeff;
    lampcontrol = link.lampcontrol;
}

void DLG_LIGHTING_SYSTEM::StoreIntoLinkRecord(TMBRX_RECORD& link) {
    link.taskillum = taskillum;
    link.totalpower = totalpower;
    link.lumeff = lumeff;
    link.lampcontrol = lampcontrol;
}

DLG_OCCUPANCY::DLG_OCCUPANCY(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Occupancy", false) {}

void DLG_OCCUPANCY::FillFromLinkRecord(const TMBRX_RECORD& link) {
    workmode = link.workmode;
    starttime = link.starttime;
    stoptime = link.stoptime;
}

void DLG_OCCUPANCY::StoreIntoLinkRecord(TMBRX_RECORD& link) {
    link.workmode = workmode;
    link.starttime = starttime;
    link.stoptime = stoptime;
}

DLG_SHOW_SUM_FILES::DLG_SHOW_SUM_FILES(UI_WINDOW_OBJECT* owner)
    : KV_STAND_IN_DIALOG(owner, "Show Summary Files", false) {}

KV_RUN_RESULT ImportCadModel(KV_DOCUMENT&, const std::string&, const CAD_IMPORT_OPTIONS&,
                             KV_SHELL_HOST&) {
    return KV_RUN_NOT_APPLICABLE;
}
