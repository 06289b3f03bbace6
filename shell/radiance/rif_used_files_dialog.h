// The used-files dialog of the Radiance shell: the octree, picture, ambient,
// option and error file names of the open control file and its material,
// illum and object lists. The window fills it from the record before it
// shows it and stores the five names on its OK; additions to the lists go
// through the window (which owns the file dialog), removals the dialog
// makes itself on the record it was filled from. Layout:
// rif_used_files_dialog.res.
#pragma once
#include "shell/core/dialog.h"

class RIF_RECORD;

class DLG_RIF_USED_FILES : public MV_DIALOG {
public:
    // Loads "DLG_RIF_USED_FILES", centred, modal, kept; the remove buttons
    // are disabled.
    explicit DLG_RIF_USED_FILES(UI_WINDOW_OBJECT* owner);
    ~DLG_RIF_USED_FILES() override;

    // DIALOG_OK: the completion event to the owner. DIALOG_CANCEL: closes.
    // RIF_ADD_MATERIAL, RIF_ADD_ILLUM, RIF_ADD_OBJECT: to the owner.
    // RIF_REMOVE_MATERIAL ...: the current entry of that list is taken out of
    // the record, the list shown again and the event sent to the owner (the
    // file has changed, whether the dialog ends on OK or Cancel).
    int HandleEvent(const UI_EVENT& event) override;

    // Remembers the record, shows its five names and three lists.
    void FillFromRecord(RIF_RECORD& record);
    // The five names into the record.
    void StoreIntoRecord(RIF_RECORD& record);

    // Each list as the remembered record holds it, its remove button
    // enabled while it has entries.
    void ShowMaterials();
    void ShowIllums();
    void ShowObjects();

    RIF_RECORD* record = nullptr;  // the record it was last filled from
};
