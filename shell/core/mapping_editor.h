// The material-mapping editor: a mapping file (.tex) shown as a table of
// its 100 line codes; one code at a time is edited in the material-record
// dialog, and the file is saved whole. A window built by code, modal, made
// anew for each mapping and deleted when it closes. The file itself is read
// and written by the mapping library (mapping_file.h).
//
// Opening it from a window or dialog of a shell:
//
//   OpenMappingEditor(this, 1, model->tex_path, KV_MATERIALS);
//
// After a Return that saved the file (or had nothing to save) the editor
// calls owner->HandleEvent(MAPPING_EDITOR_RETURN) and closes; closed by
// its system menu, or with its changes dropped, it tells the owner nothing.
#pragma once
#include <cstdint>
#include <string>

#include "shell/core/dialog.h"
#include "shell/core/mapping_file.h"

class DIRECTORY_SERVICE;
class DLG_EDIT_MATERIAL_RECORD;

// String identifiers of a table row's fields (view-only UIW_STRINGs).
extern const char* const MAT_CODE_FIELD;  // the code
extern const char* const MAT_TYPE_FIELD;  // the type word ("unknown" for none)
extern const char* const MAT_ITEM_FIELD;  // the material
extern const char* const MAT_DESC_FIELD;  // the description
// The table of the 100 codes.
extern const char* const MAT_MAPPING_TABLE;

class MV_MAPPING_EDITOR : public MV_DIALOG {
public:
    // Reads the mapping file at `path` and builds the editor over it (`mode`
    // changes nothing). The caller puts it on the screen. When the file or
    // the material database cannot be read (each is reported in an error
    // box), the editor closes itself as soon as it is on the screen.
    MV_MAPPING_EDITOR(UI_WINDOW_OBJECT* owner, int16_t mode, const std::string& path);
    // Takes its dialogs off the screen and deletes them (deleting the file
    // dialog returns to the directory that was current at the start).
    ~MV_MAPPING_EDITOR() override;

    // Alt+E: MAPPING_EDITOR_EDIT_CODE. Every other key goes to the window
    // (Esc does not close the editor).
    // MAPPING_EDITOR_SAVE: WriteMappingFile.
    // MAPPING_EDITOR_SAVE_AS: the file dialog's toggle; when its OK sends
    // the event back, the table is written to the chosen path, which then
    // becomes the editor's path (a failed write keeps the old one).
    // MAPPING_EDITOR_EDIT_CODE: the material-record dialog's toggle; filled
    // from the current row, and when its OK sends the event back, the entry
    // is stored under the code it holds (the current row moves there).
    // DIALOG_OK (Return): unchanged, close and MAPPING_EDITOR_RETURN to the
    // owner. Changed: "Save File?": Yes writes and, when that worked, closes
    // and returns (a failed save keeps it open); No closes without writing
    // or returning; Cancel keeps it open.
    int HandleEvent(const UI_EVENT& event) override;

    // The file at Path() into the table: kMappingOk, kMappingFormatError or
    // kMappingCannotOpen. Only a clean reading changes the table; a failed
    // one is reported in an error box that names the file and the line.
    int ReadMappingFile();
    // The table to Path(): kMappingOk (the table counts as unchanged), or
    // kMappingCannotCreate, kMappingWriteFailed or kMappingRefused, each
    // reported in an error box; the file is then as it was.
    int WriteMappingFile();

    const std::string& Path() const { return path_; }
    const MappingTable& Table() const { return table_; }
    // Edits since the file was last read or written (0: unchanged).
    int16_t Changes() const { return changes_; }
    // False when the mapping or the database could not be read.
    bool Ready() const { return ready_; }

    const int16_t mode;
    DIRECTORY_SERVICE* file_dialog = nullptr;
    DLG_EDIT_MATERIAL_RECORD* record_dialog = nullptr;
    UIW_TABLE* table = nullptr;

private:
    void BuildWindow();
    void ShowRow(int row);
    void StoreRow(int row);
    int WriteTo(const std::string& path);
    void EditCurrentCode();
    void SaveAs();
    void Return();
    void Close();

    std::string path_;
    int16_t changes_ = 0;
    MappingTable table_ = EmptyMappingTable();
    bool ready_ = false;
};

// A new editor on `path` for `owner`, its completion_event set, put on the
// screen. Null, after the error box "Can't allocate memory for material
// dialog.", when it cannot be made.
MV_MAPPING_EDITOR* OpenMappingEditor(UI_WINDOW_OBJECT* owner, int16_t mode, const std::string& path,
                                     int completion_event);
