#include "shell/radiance/rif_document.h"

#include <new>

#include "common/textfile.h"
#include "kit/constants.h"
#include "shell/radiance/rif_host.h"

namespace {

// The menu items and controls that need an open file; those that need
// scenes, views, or an energy-link file or a plain one besides.
const char* const kFileItems[] = {
    "RIF_OPT_CLOSE",        "RIF_OPT_SAVE",
    "RIF_OPT_SAVE_AS",      "RIF_ADD_SCENE_BUTTON",
    "RIF_FILE_SAVE_BUTTON", "RIF_OPT_EDIT",
    "RIF_QUALITY_CBOX",     "RIF_VARIABILITY_CBOX",
    "RIF_DETAIL_CBOX",      "ID_RIF_DESCRIPTION",
    "RIF_OPT_RAD_OPTIONS",  "RIF_OPT_ADD_SCENE",
    "RIF_OPT_ADD_VIEW",     "RIF_OPT_USED_FILES",
    "RIF_OPT_PICTURE",      "RIF_OPT_ADDITIONAL_OPTIONS",
    "RIF_OPT_SKY",          "RIF_OPT_IMPORT_ADD",
    "RIF_OPT_IMPORT_DXF",   "RIF_SCENE_LIST",
    "RIF_VIEW_LIST",
};
const char* const kSceneItems[] = {
    "RIF_OPT_DELETE_SCENE", "RIF_DELETE_SCENE_BUTTON", "RIF_OPT_EDIT_SCENE", "RIF_OPT_VIEW_SCENE",
    "RIF_OPT_TRAFO_SCENE",  "RIF_OPT_SHOW_BBOX",       "RIF_OPT_RAD_START",  "RIF_START_RAD_BUTTON",
    "RIF_OPT_SCENE_UP",     "RIF_OPT_SCENE_DOWN",
};
const char* const kViewItems[] = {"RIF_OPT_DELETE_VIEW", "RIF_OPT_EDIT_VIEW"};
const char* const kEnergyLinkItems[] = {"RIF_OPT_ORBALIX_OPTIONS", "RIF_OPT_START_ORBALIX",
                                        "RIF_START_ORBALIX_BUTTON"};
const char* const kPlainFileItems[] = {"RIF_OPT_IMPORT_LUMINAIRE"};

}  // namespace

std::string RIF_DOCUMENT::Caption() const {
    if (!file_open) return kRifShellTitle;
    return mv::StringPrintf("%s - %s", kRifShellTitle, file_name.c_str());
}

void RIF_DOCUMENT::New(RIF_SHELL_HOST& host) {
    record = std::make_unique<RIF_RECORD>(&host, "", 0);
    file_name = kRifNewFileName;
    file_open = 1;
    modified = 1;
    energy_link = 0;
}

bool RIF_DOCUMENT::Open(const std::string& path, RIF_SHELL_HOST& host) {
    Close();
    auto opened = std::make_unique<RIF_RECORD>(&host, path, 0);
    if (opened->status != 0) {
        host.ShowError(mv::StringPrintf(kRifReadErrorFormat, path.c_str()));
        return false;
    }
    record = std::move(opened);
    file_name = path;
    file_open = 1;
    modified = 0;
    energy_link = record->energy_link;
    return true;
}

bool RIF_DOCUMENT::Save(RIF_SHELL_HOST&) {
    if (!file_open || !record) return true;
    if (!record->WriteControlFile()) return false;
    modified = 0;
    return true;
}

bool RIF_DOCUMENT::SaveAs(const std::string& path, RIF_SHELL_HOST& host) {
    if (!file_open || !record) return true;
    const std::string old_name = file_name;
    const std::string old_path = record->path;
    file_name = path;
    record->path = path;
    if (Save(host)) return true;
    file_name = old_name;
    record->path = old_path;
    return false;
}

RIF_CLOSE_ANSWER RIF_DOCUMENT::ConfirmClose(RIF_SHELL_HOST& host) {
    if (!file_open || !modified) return RIF_CLOSE_GO;
    switch (host.AskYesNoCancel(kRifSaveQuestionTitle, kRifSaveQuestionText, BUTTON_YES)) {
    case ANSWER_YES:
        if (Unnamed()) return RIF_CLOSE_SAVE_AS_FIRST;
        return Save(host) ? RIF_CLOSE_GO : RIF_CLOSE_STAY;
    case ANSWER_NO:
        return RIF_CLOSE_GO;
    default:
        return RIF_CLOSE_STAY;
    }
}

void RIF_DOCUMENT::Close() {
    record.reset();
    file_name = kRifNewFileName;
    file_open = 0;
    modified = 0;
    energy_link = 0;
}

void RIF_DOCUMENT::TakeEdits(uint16_t quality, uint16_t variability, uint16_t detail,
                             const std::string& description) {
    if (!file_open || !record) return;
    RIF_RECORD& r = *record;
    if (r.quality != quality || r.variability != variability || r.detail != detail ||
        r.description != description)
        modified = 1;
    r.quality = quality;
    r.variability = variability;
    r.detail = detail;
    r.description = description;
}

std::map<std::string, bool> RIF_DOCUMENT::MenuItemStates() const {
    const bool open = file_open && record;
    const bool link = open && energy_link;
    std::map<std::string, bool> states;
    for (const char* id : kFileItems) states[id] = open;
    for (const char* id : kSceneItems) states[id] = open && record->scene_count() > 0;
    for (const char* id : kViewItems) states[id] = open && record->view_count() > 0;
    for (const char* id : kEnergyLinkItems) states[id] = link;
    for (const char* id : kPlainFileItems) states[id] = open && !link;
    return states;
}
