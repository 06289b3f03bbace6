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
