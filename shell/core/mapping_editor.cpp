#include "shell/core/mapping_editor.h"

#include <initializer_list>
#include <new>

#include "kit/managers.h"
#include "kit/messages.h"
#include "shell/core/element_types.h"
#include "shell/core/file_dialog.h"
#include "shell/core/material_record_dialog.h"
#include "shell/core/message_boxes.h"

const char* const MAT_CODE_FIELD = "MAT_CODE_FIELD";
const char* const MAT_TYPE_FIELD = "MAT_TYPE_FIELD";
const char* const MAT_ITEM_FIELD = "MAT_ITEM_FIELD";
const char* const MAT_DESC_FIELD = "MAT_DESC_FIELD";
const char* const MAT_MAPPING_TABLE = "MAT_MAPPING_TABLE";

namespace {

constexpr int kEditorLeft = 1, kEditorTop = 1, kEditorWidth = 88, kEditorHeight = 19;
constexpr int kEditorHelp = 50;
constexpr int kRowWidth = 85;
constexpr int kAltE = 0x1200;

// A row's fields: identifier, column, width and most characters.
struct ROW_FIELD {
    const char* const* id;
    const char* heading;
    int column, width, max;
};
const ROW_FIELD kRowFields[] = {
    {&MAT_CODE_FIELD, "Code", 1, 4, 3},
    {&MAT_TYPE_FIELD, "Type", 13, 18, 28},
    {&MAT_ITEM_FIELD, "Material", 31, 28, kMappingTextLimit},
    {&MAT_DESC_FIELD, "Description", 59, 26, kMappingTextLimit},
};

std::string EditorTitle(const std::string& path) { return "Edit Mapping " + path; }

}  // namespace

MV_MAPPING_EDITOR::MV_MAPPING_EDITOR(UI_WINDOW_OBJECT* owner_window, int16_t mode_,
                                     const std::string& path)
    : MV_DIALOG(owner_window, kEditorLeft, kEditorTop, kEditorWidth, kEditorHeight),
      mode(mode_),
      path_(path) {
    record_dialog = new (std::nothrow) DLG_EDIT_MATERIAL_RECORD(this);
    static const FILE_FILTER_RECORD tex_filters[] = {{"Material Mapping (*.tex)", "*.tex"},
                                                     {"", ""}};
    file_dialog = new (std::nothrow)
        DIRECTORY_SERVICE(this, tex_filters, "Select Material Mapping File", FILE_NO_WILDCARDS);
    if (!record_dialog || !file_dialog) {
        ShowErrorBox("Memory allocation in edit mapping dialog failed.");
        return;
    }
    file_dialog->help_context = kEditorHelp;
    // Both are read (and each failure reported) before the editor decides;
    // it then closes once, however many failed.
    bool mapping_read = ReadMappingFile() == kMappingOk;
    ready_ = mapping_read && record_dialog->DatabaseRead();
    BuildWindow();
    help_context = kEditorHelp;
    if (UI_SCREEN_MANAGER* screen = ShellScreen()) screen->CenterWindow(this);
    advanced_flags |= AF_MODAL | AF_MODAL_EXTRA;
}

MV_MAPPING_EDITOR::~MV_MAPPING_EDITOR() {
    for (MV_DIALOG* dialog : std::initializer_list<MV_DIALOG*>{record_dialog, file_dialog}) {
        if (IsOnScreen(dialog)) ShellScreen()->RemoveChild(dialog);
        delete dialog;
    }
}

void MV_MAPPING_EDITOR::BuildWindow() {
    Add(new UIW_BORDER);
    Add(new UIW_SYSTEM_BUTTON(true));
    Add(new UIW_TITLE(EditorTitle(path_)));

    auto* menu = new UIW_PULL_DOWN_MENU;
    auto* file = new UIW_PULL_DOWN_ITEM("&File");
    file->Add(new UIW_POP_UP_ITEM("&Save", MAPPING_EDITOR_SAVE));
    file->Add(new UIW_POP_UP_ITEM("Save &as...", MAPPING_EDITOR_SAVE_AS));
    file->Add(new UIW_POP_UP_ITEM("", 0, MNIF_SEPARATOR));
    file->Add(new UIW_POP_UP_ITEM("&Return", DIALOG_OK));
    menu->Add(file);
    auto* edit = new UIW_PULL_DOWN_ITEM("&Edit");
    edit->Add(new UIW_POP_UP_ITEM("Edit current &code...\tAlt+E", MAPPING_EDITOR_EDIT_CODE));
    menu->Add(edit);
    Add(menu);

    // The client area below the menu bar, inside the border.
    table = new UIW_TABLE(0, 0, kEditorWidth - 2, kEditorHeight - 3, kMappingCodes);
    table->string_id = MAT_MAPPING_TABLE;
    table->help_context = kEditorHelp;
    auto* header = new UIW_TABLE_HEADER;
    for (const ROW_FIELD& f : kRowFields) header->Add(new UIW_PROMPT(f.column, 0, f.heading));
    table->Add(header);
    auto* record =
        new UIW_TABLE_RECORD(kRowWidth, 1, [this](UI_WINDOW_OBJECT*, UI_EVENT& e, int code) {
            if (code == EVENT_ROW_SHOW) ShowRow(e.value);
            if (code == EVENT_ROW_STORE) StoreRow(e.value);
            return code;
        });
    for (const ROW_FIELD& f : kRowFields) {
        auto* field = new UIW_STRING(f.column, 0, f.width, "", f.max, OF_VIEW_ONLY);
        field->string_id = *f.id;
        record->Add(field);
    }
    table->Add(record);
    table->Add(new UIW_SCROLL_BAR);
    Add(table);
}

void MV_MAPPING_EDITOR::ShowRow(int row) {
    if (row < 0 || row >= kMappingCodes || !table || !table->Record()) return;
    const MAPPING_ENTRY& e = table_[row];
    UIW_TABLE_RECORD* record = table->Record();
    SetTextField(record, std::to_string(e.code), MAT_CODE_FIELD);
    SetTextField(record, ElementTypeWord(e.type), MAT_TYPE_FIELD);
    SetTextField(record, e.material, MAT_ITEM_FIELD);
    SetTextField(record, e.description, MAT_DESC_FIELD);
}

void MV_MAPPING_EDITOR::StoreRow(int row) {
    if (row < 0 || row >= kMappingCodes || !table || !table->Record()) return;
    MAPPING_ENTRY& e = table_[row];
    UIW_TABLE_RECORD* record = table->Record();
    e.material = GetTextField(record, e.material, MAT_ITEM_FIELD);
    e.description = GetTextField(record, e.description, MAT_DESC_FIELD);
}

int MV_MAPPING_EDITOR::ReadMappingFile() {
    MappingFileError error;
    const int status = ::ReadMappingFile(path_, table_, &error);
    if (status == kMappingOk) return status;
    std::string text = "Can't read material mapping file.\n" + error.Text();
    if (status == kMappingFormatError) text += " (group " + std::to_string(error.group) + ")";
    ShowErrorBox(text);
    return status;
}

int MV_MAPPING_EDITOR::WriteTo(const std::string& path) {
    std::string error;
    const int status = ::WriteMappingFile(path, table_, &error);
    if (status == kMappingOk)
        changes_ = 0;
    else
        ShowErrorBox("Error writing *.tex file\n" + error);
    return status;
}

int MV_MAPPING_EDITOR::WriteMappingFile() { return WriteTo(path_); }

void MV_MAPPING_EDITOR::SaveAs() {
    if (ToggleDialog(file_dialog, MAPPING_EDITOR_SAVE_AS) != DIALOG_TOGGLE::TAKEN_OFF) return;
    const std::string path = file_dialog->GetSelectedPath();
    if (WriteTo(path) != kMappingOk) return;  // still the old file's editor
    path_ = path;
    SetTitle(EditorTitle(path_));
}

void MV_MAPPING_EDITOR::EditCurrentCode() {
    const int row = table ? table->CurrentRecord() : -1;
    switch (ToggleDialog(record_dialog, MAPPING_EDITOR_EDIT_CODE)) {
    case DIALOG_TOGGLE::SHOWN:
        if (row >= 0) record_dialog->LoadFromEntry(table_[row]);
        break;
    case DIALOG_TOGGLE::TAKEN_OFF: {
        if (row < 0) break;
        MAPPING_ENTRY entry = table_[row];
        record_dialog->StoreIntoEntry(entry);
        entry.used = 1;
        // Stored under the code it holds; another code's row leaves this
        // one as it was, and becomes current.
        table_[entry.code] = entry;
        if (entry.code == row)
            table->RefreshCurrent();
        else
            table->SetCurrentRecord(entry.code);
        ++changes_;
        break;
    }
    case DIALOG_TOGGLE::NONE:
        break;
    }
}

void MV_MAPPING_EDITOR::Close() {
    UI_EVENT close(EVENT_CLOSE);
    close.data = this;
    UI_KIT::Post(close);
}

void MV_MAPPING_EDITOR::Return() {
    if (changes_ != 0) {
        UI_MESSAGE_WINDOW question("Save File?", "", BUTTON_YES | BUTTON_NO | BUTTON_CANCEL,
                                   BUTTON_YES, "Do you want to save the edited file?");
        const int answer = question.WaitForAnswer();
        if (answer == ANSWER_NO) {
            Close();
            return;
        }
        if (answer != ANSWER_YES || WriteMappingFile() != kMappingOk) return;  // stays open
    }
    Close();
    if (owner) owner->HandleEvent(UI_EVENT(MAPPING_EDITOR_RETURN));
}

int MV_MAPPING_EDITOR::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case EVENT_KEY:
        if (event.raw_code != kAltE) return UIW_WINDOW::HandleEvent(event);
        CloseDropDown();  // an open menu does not stay under the dialog
        UI_KIT::Post(MAPPING_EDITOR_EDIT_CODE);
        return event.type;
    case MAPPING_EDITOR_SAVE:
        WriteMappingFile();
        return event.type;
    case MAPPING_EDITOR_SAVE_AS:
        SaveAs();
        return event.type;
    case MAPPING_EDITOR_EDIT_CODE:
        EditCurrentCode();
        return event.type;
    case DIALOG_OK:
        Return();
        return event.type;
    case EVENT_CREATE: {
        const int result = MV_DIALOG::HandleEvent(event);
        // Nothing to edit: it goes again once it is on the screen.
        if (!ready_) Close();
        return result;
    }
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

MV_MAPPING_EDITOR* OpenMappingEditor(UI_WINDOW_OBJECT* owner, int16_t mode, const std::string& path,
                                     int completion_event) {
    auto* editor = new (std::nothrow) MV_MAPPING_EDITOR(owner, mode, path);
    UI_SCREEN_MANAGER* screen = ShellScreen();
    if (!editor || !screen) {
        delete editor;
        ShowErrorBox("Can't allocate memory for material dialog.");
        return nullptr;
    }
    editor->completion_event = static_cast<int16_t>(completion_event);
    screen->InsertChild(editor);
    return editor;
}
