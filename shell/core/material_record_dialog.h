// The material-record dialog of the mapping editor: one entry of a material
// mapping (line code, element type, material, description); the material is
// typed or picked from the names of the installation's material database
// (data/material.dat). Layout: material_record_dialog.res.
#pragma once
#include <string>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/core/mapping_file.h"

// String identifiers of its controls.
extern const char* const ID_MAT_MAP_LC;        // UIW_INTEGER: code
extern const char* const ID_MAT_MAP_MAT_NAME;  // UIW_STRING: material
extern const char* const ID_MAT_MAP_MAT_DESC;  // UIW_STRING: description
extern const char* const LIST_EDIT_MAT_TYPES;  // UIW_COMBO_BOX: type (position + 1)
extern const char* const LIST_DATABASE;        // UIW_COMBO_BOX: the database's names

class DLG_EDIT_MATERIAL_RECORD : public MV_DIALOG {
public:
    // Loads "DLG_EDIT_MATERIAL_RECORD", centred, modal, kept; then lists the
    // database of the installation (root_dir/data/material.dat). A database
    // that cannot be read is reported in an error box; DatabaseRead() then
    // says so and the owner closes (the dialog closes nothing itself).
    explicit DLG_EDIT_MATERIAL_RECORD(UI_WINDOW_OBJECT* owner);
    ~DLG_EDIT_MATERIAL_RECORD() override;

    // DIALOG_OK: a code outside 0-99, or an entry that would not read back
    // from the mapping file as it is, is refused with an error box (the
    // dialog stays open); else the completion event to the owner, which
    // stores. DIALOG_CANCEL: close. MATERIAL_DATABASE_PICKED: the picked
    // name into the material field.
    int HandleEvent(const UI_EVENT& event) override;

    // The names of database_path into LIST_DATABASE, in file order: 0; -1
    // when the file cannot be opened, 1 when it is damaged (the list is then
    // empty). The error box names the file and, for damage, the line.
    int ReadMaterialDatabase();
    bool DatabaseRead() const { return database_read_; }

    // The entry into the controls; type 0 leaves the type list without a
    // selection.
    void LoadFromEntry(const MAPPING_ENTRY& entry);
    // The controls into the entry: the code (when it is one of 0-99), the
    // material and description without leading blanks, and the type of the
    // selected item (the entry's own type when none is selected).
    void StoreIntoEntry(MAPPING_ENTRY& entry);

    // What OK checks first.
    static const std::vector<FIELD_RANGE>& Ranges();

    std::string database_path;

private:
    bool database_read_ = false;
    MAPPING_ENTRY loaded_;  // the entry of the last LoadFromEntry
};
