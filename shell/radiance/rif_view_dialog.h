// The view editor of the Radiance shell: name, kind, projection, view
// point, direction, up vector, angles, shift and lift, the view file and the
// further options of one view. It keeps no copy: the window fills it from
// the view before it shows it and stores it into the view when its OK sends
// the completion event. Layout: rif_view_dialog.res.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"

class RIF_VIEW_ITEM;

class DLG_RIF_EDIT_VIEW : public MV_DIALOG {
public:
    // Loads "DLG_RIF_EDIT_VIEW", centred, modal, kept.
    explicit DLG_RIF_EDIT_VIEW(UI_WINDOW_OBJECT* owner);
    ~DLG_RIF_EDIT_VIEW() override;

    // DIALOG_OK: when the fields are sound (Ranges(), a view name without
    // blanks, a view file for a view from a file), the completion event to
    // the owner; else an error box and the dialog stays open.
    // DIALOG_CANCEL: closes. RIF_VIEW_PREDEFINED ... RIF_VIEW_FROM_FILE (its
    // kind buttons): view_kind, and the fields of that kind are enabled.
    int HandleEvent(const UI_EVENT& event) override;

    void FillFromView(const RIF_VIEW_ITEM& view);
    void StoreIntoView(RIF_VIEW_ITEM& view);

    static const std::vector<FIELD_RANGE>& Ranges();

    int16_t view_kind = 1;  // 0 predefined, 1 user-defined, 2 from a view file

private:
    void EnableForKind();
    bool CheckFields();
};

// The user function of the view-type list: gives the code back.
int ViewTypeCallback(UI_WINDOW_OBJECT* object, UI_EVENT& event, int code);
