#include "shell/core/material_record_dialog.h"

#include "common/paths.h"
#include "common/text_scan.h"
#include "shell/core/element_types.h"
#include "shell/core/globals.h"
#include "shell/core/material_database.h"
#include "shell/core/message_boxes.h"

const char* const ID_MAT_MAP_LC = "ID_MAT_MAP_LC";
const char* const ID_MAT_MAP_MAT_NAME = "ID_MAT_MAP_MAT_NAME";
const char* const ID_MAT_MAP_MAT_DESC = "ID_MAT_MAP_MAT_DESC";
const char* const LIST_EDIT_MAT_TYPES = "LIST_EDIT_MAT_TYPES";
const char* const LIST_DATABASE = "LIST_DATABASE";

namespace {

constexpr int kDatabaseItemWidth = 40;
constexpr uint16_t kNoListItem = 0xFFFF;

std::string WithoutLeadingBlanks(std::string text) {
    itrim(text);
    return text;
}

}  // namespace

DLG_EDIT_MATERIAL_RECORD::DLG_EDIT_MATERIAL_RECORD(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_EDIT_MATERIAL_RECORD", kDialogFlags),
      database_path(mv::JoinPath(root_dir, "data/material.dat")) {
    database_read_ = ReadMaterialDatabase() == kDatabaseOk;
}

DLG_EDIT_MATERIAL_RECORD::~DLG_EDIT_MATERIAL_RECORD() = default;

const std::vector<FIELD_RANGE>& DLG_EDIT_MATERIAL_RECORD::Ranges() {
    // The table holds the codes 0 to 99 only.
    static const std::vector<FIELD_RANGE> ranges = {
        {ID_MAT_MAP_LC, "Line code", 0, kMappingCodes - 1}};
    return ranges;
}

int DLG_EDIT_MATERIAL_RECORD::ReadMaterialDatabase() {
    auto* list = Get<UIW_COMBO_BOX>(LIST_DATABASE);
    if (list) list->Clear();
    MaterialDatabase db;
    mv::TextFileError error;
    int status = ::ReadMaterialDatabase(database_path, db, &error);
    if (status != kDatabaseOk) {
        ShowErrorBox("Can't read material database\n" + error.Text());
        return status;
    }
    if (!list) return status;
    for (const std::string& name : db.Names()) {
        auto* item =
            new UIW_STRING(0, 0, kDatabaseItemWidth, name, kDatabaseItemWidth, OF_VIEW_ONLY);
        item->user_function = PostsProgramEvent(MATERIAL_DATABASE_PICKED);
        list->Add(item);
    }
    return status;
}

void DLG_EDIT_MATERIAL_RECORD::LoadFromEntry(const MAPPING_ENTRY& entry) {
    loaded_ = entry;
    SetTextField(this, std::to_string(entry.code), ID_MAT_MAP_LC);
    SetTextField(this, entry.material, ID_MAT_MAP_MAT_NAME);
    SetTextField(this, entry.description, ID_MAT_MAP_MAT_DESC);
    if (entry.type >= 1 && entry.type < kElementTypeCount) {
        SetListIndex(this, static_cast<uint16_t>(entry.type - 1), LIST_EDIT_MAT_TYPES);
    } else if (auto* types = Get<UIW_COMBO_BOX>(LIST_EDIT_MAT_TYPES)) {
        // No type: nothing selected, so that OK keeps it.
        types->SetCurrentIndex(-1);
        types->SetText("");
        types->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
    }
}

void DLG_EDIT_MATERIAL_RECORD::StoreIntoEntry(MAPPING_ENTRY& entry) {
    int code = 0;
    if (mv::ParseIntText(GetTextField(this, "", ID_MAT_MAP_LC), code) && code >= 0 &&
        code < kMappingCodes)
        entry.code = static_cast<uint8_t>(code);
    // The reader drops leading blanks: stored without them, an entry reads
    // back as it is.
    entry.material = WithoutLeadingBlanks(GetTextField(this, entry.material, ID_MAT_MAP_MAT_NAME));
    entry.description =
        WithoutLeadingBlanks(GetTextField(this, entry.description, ID_MAT_MAP_MAT_DESC));
    uint16_t position = GetListIndex(this, kNoListItem, LIST_EDIT_MAT_TYPES);
    if (position != kNoListItem && position + 1 < kElementTypeCount)
        entry.type = static_cast<int16_t>(position + 1);
}

int DLG_EDIT_MATERIAL_RECORD::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK: {
        if (!CheckFieldRanges(this, Ranges())) return event.type;  // stays open
        MAPPING_ENTRY entry = loaded_;
        StoreIntoEntry(entry);
        const std::string problem = MappingEntryProblem(entry);
        if (!problem.empty()) {
            ShowErrorBox("Line code " + std::to_string(entry.code) +
                         " cannot be stored: " + problem + ".");
            return event.type;
        }
        SendCompletionEvent();
        return event.type;
    }
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case MATERIAL_DATABASE_PICKED:
        if (auto* list = Get<UIW_COMBO_BOX>(LIST_DATABASE))
            if (UI_WINDOW_OBJECT* item = list->CurrentItem())
                SetTextField(this, item->Text(), ID_MAT_MAP_MAT_NAME);
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}
