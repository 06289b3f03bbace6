#include "shell/radiance/rif_used_files_dialog.h"

#include <vector>

#include "kit/lists.h"
#include "shell/radiance/rif_record.h"

namespace {

const char* const LIST_MATERIALS = "MATERIAL_FILE_LIST";
const char* const LIST_ILLUMS = "ILLUM_FILE_LIST";
const char* const LIST_OBJECTS = "OBJECT_FILE_LIST";
const char* const ID_REMOVE_MATERIAL = "ID_REM_MAT_FILE";
const char* const ID_REMOVE_ILLUM = "ID_REM_ILLUM_FILE";
const char* const ID_REMOVE_OBJECT = "ID_REM_OBJ_FILE";
constexpr int kItemWidth = 50;

struct TEXT_FIELD {
    const char* id;
    std::string RIF_RECORD::*field;
};
const TEXT_FIELD kTextFields[] = {{"ID_OCTREE_NAME", &RIF_RECORD::octree_file},
                                  {"ID_PICTURE_NAME", &RIF_RECORD::picture_file},
                                  {"ID_AMBIENT_FILE", &RIF_RECORD::ambient_file},
                                  {"ID_OPTION_FILE", &RIF_RECORD::option_file},
                                  {"ID_ERROR_FILE", &RIF_RECORD::report_file}};

// A file name as a list item shows it: "&" is no hot letter.
std::string ItemText(const std::string& name) {
    std::string text;
    for (char c : name) {
        if (c == '&') text += '&';
        text += c;
    }
    return text;
}

void ShowList(UI_WINDOW_OBJECT* dialog, const char* list_id, const char* remove_id,
              const UI_NODE_LIST& entries) {
    const std::vector<std::string> names = RIF_RECORD::Names(entries);
    if (auto* list = dialog->Get<UIW_VT_LIST>(list_id)) {
        const int current = list->CurrentIndex();
        list->Clear();
        for (const std::string& name : names)
            list->Add(new UIW_BUTTON(0, 0, kItemWidth, ItemText(name), BTF_NO_FLAGS, OF_NO_FLAGS,
                                     nullptr, 0, "file"));
        if (!names.empty())
            list->SetCurrentIndex(current < 0 ? 0
                                  : current >= static_cast<int>(names.size())
                                      ? static_cast<int>(names.size()) - 1
                                      : current);
        list->HandleEvent(UI_EVENT(EVENT_CREATE));
        list->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
    }
    SetControlsEnabled(dialog, {remove_id}, !names.empty());
}

int CurrentPosition(UI_WINDOW_OBJECT* dialog, const char* list_id) {
    auto* list = dialog->Get<UIW_VT_LIST>(list_id);
    return list ? list->CurrentIndex() : -1;
}

}  // namespace

DLG_RIF_USED_FILES::DLG_RIF_USED_FILES(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_USED_FILES", kDialogFlags) {
    SetControlsEnabled(this, {ID_REMOVE_MATERIAL, ID_REMOVE_ILLUM, ID_REMOVE_OBJECT}, false);
}

DLG_RIF_USED_FILES::~DLG_RIF_USED_FILES() = default;

int DLG_RIF_USED_FILES::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case RIF_ADD_MATERIAL:
    case RIF_ADD_ILLUM:
    case RIF_ADD_OBJECT:
        return owner ? owner->HandleEvent(event) : event.type;
    case RIF_REMOVE_MATERIAL:
        if (record) {
            record->DeleteMaterial(CurrentPosition(this, LIST_MATERIALS));
            ShowMaterials();
            if (owner) owner->HandleEvent(event);  // the file has changed
        }
        return event.type;
    case RIF_REMOVE_ILLUM:
        if (record) {
            record->DeleteIllum(CurrentPosition(this, LIST_ILLUMS));
            ShowIllums();
            if (owner) owner->HandleEvent(event);  // the file has changed
        }
        return event.type;
    case RIF_REMOVE_OBJECT:
        if (record) {
            record->DeleteObject(CurrentPosition(this, LIST_OBJECTS));
            ShowObjects();
            if (owner) owner->HandleEvent(event);  // the file has changed
        }
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_RIF_USED_FILES::FillFromRecord(RIF_RECORD& filled) {
    record = &filled;
    for (const TEXT_FIELD& f : kTextFields) SetTextField(this, filled.*f.field, f.id);
    ShowMaterials();
    ShowIllums();
    ShowObjects();
}

void DLG_RIF_USED_FILES::StoreIntoRecord(RIF_RECORD& stored) {
    for (const TEXT_FIELD& f : kTextFields)
        stored.*f.field = GetTextField(this, stored.*f.field, f.id);
}

void DLG_RIF_USED_FILES::ShowMaterials() {
    if (record) ShowList(this, LIST_MATERIALS, ID_REMOVE_MATERIAL, record->material_list);
}

void DLG_RIF_USED_FILES::ShowIllums() {
    if (record) ShowList(this, LIST_ILLUMS, ID_REMOVE_ILLUM, record->illum_list);
}

void DLG_RIF_USED_FILES::ShowObjects() {
    if (record) ShowList(this, LIST_OBJECTS, ID_REMOVE_OBJECT, record->object_list);
}
