#include "shell/radiance/rif_view_dialog.h"

#include "kit/storage.h"
#include "shell/radiance/rif_dialog_util.h"
#include "shell/radiance/rif_record.h"

namespace {

const char* const ID_VIEW_NAME = "VIEWNAME_STRING";
const char* const ID_VIEW_OPTIONS = "ID_RAD_VIEW_ADD_OPTS";
const char* const ID_VIEW_FILE = "ID_RAD_VIEW_FILE_NAME";
const char* const GRP_VIEW_KIND = "GRP_GENERAL_VIEW_SEL";
const char* const LIST_VIEW_TYPE = "VIEWTYPE_LIST";
const std::vector<std::string> kKindTexts = {"Predefined", "User defined", "From view file"};

const char* const kPoint[] = {"VP_X", "VP_Y", "VP_Z"};
const char* const kDirection[] = {"VD_X", "VD_Y", "VD_Z"};
const char* const kUp[] = {"VU_X", "VU_Y", "VU_Z"};

}  // namespace

int ViewTypeCallback(UI_WINDOW_OBJECT*, UI_EVENT&, int code) { return code; }

DLG_RIF_EDIT_VIEW::DLG_RIF_EDIT_VIEW(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_RIF_EDIT_VIEW", kDialogFlags) {
    UI_STORAGE::RegisterUserFunction("ViewTypeCallback", ViewTypeCallback);
}

DLG_RIF_EDIT_VIEW::~DLG_RIF_EDIT_VIEW() = default;

const std::vector<FIELD_RANGE>& DLG_RIF_EDIT_VIEW::Ranges() {
    // rad takes a view name of one word; a view needs an angle of view.
    static const std::vector<FIELD_RANGE> ranges = {
        {ID_VIEW_NAME, "View name", 1, 11},
        {"VA_H", "Horizontal view angle", 0.001, 360},
        {"VA_V", "Vertical view angle", 0.001, 360},
    };
    return ranges;
}

bool DLG_RIF_EDIT_VIEW::CheckFields() {
    if (!CheckFieldRanges(this, Ranges())) return false;
    const std::string name = GetTextField(this, "", ID_VIEW_NAME);
    if (name.find_first_of(" \t") != std::string::npos)
        return RefuseField(this, ID_VIEW_NAME, "View name must be one word without blanks.");
    const uint16_t kind =
        GetRadioByText(this, static_cast<uint16_t>(view_kind), GRP_VIEW_KIND, kKindTexts);
    if (kind == 2 && TrimBlanks(GetTextField(this, "", ID_VIEW_FILE)).empty())
        return RefuseField(this, ID_VIEW_FILE, "View file must be given for a view from a file.");
    return true;
}

int DLG_RIF_EDIT_VIEW::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
        if (!CheckFields()) return event.type;
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case RIF_VIEW_PREDEFINED:
    case RIF_VIEW_USER_DEFINED:
    case RIF_VIEW_FROM_FILE:
        view_kind = static_cast<int16_t>(event.type - RIF_VIEW_PREDEFINED);
        EnableForKind();
        return event.type;
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_RIF_EDIT_VIEW::EnableForKind() {
    SetControlsEnabled(this,
                       {ID_VIEW_FILE, "VP_X", "VP_Y", "VP_Z", "VD_X", "VD_Y", "VD_Z", "VU_X",
                        "VU_Y", "VU_Z", "VA_H", "VA_V", "V_SHIFT", "V_LIFT"},
                       false);
    SetControlsEnabled(this, {ID_VIEW_NAME, ID_VIEW_OPTIONS}, true);
    switch (view_kind) {
    case 0:
        SetControlsEnabled(this, {"VU_X", "VU_Y", "VU_Z", "VA_H", "VA_V", "V_SHIFT", "V_LIFT"},
                           true);
        break;
    case 1:
        SetControlsEnabled(this,
                           {"VP_X", "VP_Y", "VP_Z", "VD_X", "VD_Y", "VD_Z", "VU_X", "VU_Y", "VU_Z",
                            "VA_H", "VA_V", "V_SHIFT", "V_LIFT"},
                           true);
        break;
    case 2:
        SetControlsEnabled(this, {ID_VIEW_FILE}, true);
        break;
    default:
        break;
    }
}

void DLG_RIF_EDIT_VIEW::FillFromView(const RIF_VIEW_ITEM& view) {
    SetTextField(this, view.view_name, ID_VIEW_NAME);
    SetTextField(this, view.view_options, ID_VIEW_OPTIONS);
    SetTextField(this, view.view_file, ID_VIEW_FILE);
    view_kind = static_cast<int16_t>(view.view_kind <= 2 ? view.view_kind : 1);
    for (int i = 0; i < 3; ++i) {
        SetRealField(this, view.vp[i], kPoint[i]);
        SetRealField(this, view.vd[i], kDirection[i]);
        SetRealField(this, view.vu[i], kUp[i]);
    }
    SetRealField(this, view.vh, "VA_H");
    SetRealField(this, view.vv, "VA_V");
    SetRealField(this, view.vs, "V_SHIFT");
    SetRealField(this, view.vl, "V_LIFT");
    SetListIndex(this, view.view_type, LIST_VIEW_TYPE);
    SetRadioByText(this, static_cast<uint16_t>(view_kind), GRP_VIEW_KIND, kKindTexts);
    EnableForKind();
}

void DLG_RIF_EDIT_VIEW::StoreIntoView(RIF_VIEW_ITEM& view) {
    view.view_name = GetTextField(this, view.view_name, ID_VIEW_NAME);
    view.view_options = GetTextField(this, view.view_options, ID_VIEW_OPTIONS);
    view.view_file = GetTextField(this, view.view_file, ID_VIEW_FILE);
    view_kind = static_cast<int16_t>(
        GetRadioByText(this, static_cast<uint16_t>(view_kind), GRP_VIEW_KIND, kKindTexts));
    view.view_kind = static_cast<uint16_t>(view_kind);
    for (int i = 0; i < 3; ++i) {
        view.vp[i] = GetRealField(this, view.vp[i], kPoint[i]);
        view.vd[i] = GetRealField(this, view.vd[i], kDirection[i]);
        view.vu[i] = GetRealField(this, view.vu[i], kUp[i]);
    }
    view.vh = GetRealField(this, view.vh, "VA_H");
    view.vv = GetRealField(this, view.vv, "VA_V");
    view.vs = GetRealField(this, view.vs, "V_SHIFT");
    view.vl = GetRealField(this, view.vl, "V_LIFT");
    const uint16_t type = GetListIndex(this, view.view_type, LIST_VIEW_TYPE);
    view.view_type = type < 4 ? type : view.view_type;
    // The values the dialog showed are the view's now.
    view.given = RIF_VIEW_ALL;
}
