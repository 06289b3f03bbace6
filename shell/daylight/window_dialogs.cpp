#include "shell/daylight/window_dialogs.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "common/textfile.h"
#include "kit/storage.h"
#include "shell/core/message_boxes.h"
#include "shell/daylight/model_dialog_limits.h"

namespace {

// The check box's function: the overhang controls follow it.
int SetOverhang(UI_WINDOW_OBJECT* object, UI_EVENT& event, int code) {
    if (code != EVENT_SELECT) return code;
    event.type = object->IsSelected() ? KV_OVERHANG : KV_NO_OVERHANG;
    UI_KIT::Post(event);
    return code;
}

void RegisterWindowFunctions() {
    UI_STORAGE::RegisterUserFunction("ChangeWindowData", PostsProgramEvent(KV_CHANGE_WINDOW));
    UI_STORAGE::RegisterUserFunction("SetOverhang", SetOverhang);
    UI_STORAGE::RegisterUserFunction("NoCurtainTransparency", PostsProgramEvent(KV_NO_CURTAIN));
    UI_STORAGE::RegisterUserFunction("CurtainTransparency", PostsProgramEvent(KV_CURTAIN));
}

constexpr int kCurtainGlazing = 1;  // glazing position of a window with a curtain

}  // namespace

// ---------------------------------------------------------------- shared

KV_WINDOW_DIALOG::KV_WINDOW_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& resource,
                                   KV_WINDOW_CONTROLS controls, int max_windows, double max_length)
    : MV_DIALOG(owner, resource, kDialogFlags),
      ids_(std::move(controls)),
      windows_(static_cast<size_t>(max_windows)),
      max_length_(max_length) {
    RegisterWindowFunctions();
}

KV_WINDOW_DIALOG::~KV_WINDOW_DIALOG() {
    // The items taken out of the list are the dialog's own.
    for (UIW_STRING* item : names_)
        if (item && !item->parent) delete item;
}

void KV_WINDOW_DIALOG::SetWindowCount(uint16_t count) { count_ = count; }

int KV_WINDOW_DIALOG::SelectedWindow() {
    const int selected = GetListIndexOrNone(this, -1, ids_.name_list);
    const int limit = ids_.width.empty() ? std::min<int>(count_, static_cast<int>(windows_.size()))
                                         : static_cast<int>(windows_.size());
    return selected >= 0 && selected < limit ? selected : 0;
}

int KV_WINDOW_DIALOG::CheckedWindows() const {
    return std::min<int>(count_, static_cast<int>(windows_.size()));
}

int KV_WINDOW_DIALOG::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK: {
        if (!ShownWindowInRange()) return event.type;  // stays open
        ReadControls();
        // The windows not shown hold values of the file or of an earlier
        // showing: the first one outside its range is shown and named.
        for (int k = 0; k < CheckedWindows(); ++k) {
            if (k == current_) continue;
            for (const FIELD_RANGE& range : Ranges(windows_[k], true)) {
                std::string problem =
                    NumberRangeProblem(Value(windows_[k], range.identifier), range);
                if (problem.empty()) continue;
                SetListIndexOrNone(this, k, ids_.name_list);
                WriteControls();
                ReportFieldProblem(this, problem, range.identifier);
                return event.type;
            }
        }
        return SendCompletionEvent();
    }
    case DIALOG_CANCEL:
        WriteControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case KV_NO_CURTAIN:
    case KV_CURTAIN:
        SetControlsEnabled(this, {ids_.curtain}, event.type == KV_CURTAIN);
        return event.type;
    case KV_NO_OVERHANG:
    case KV_OVERHANG:
        SetControlsEnabled(this, ids_.Overhang(), event.type == KV_OVERHANG);
        return event.type;
    case KV_CHANGE_WINDOW:
        // Typed values that are no numbers would be lost by the switch.
        if (SelectedWindow() != current_ && !ShownWindowInRange()) {
            SetListIndexOrNone(this, current_, ids_.name_list);
            return event.type;
        }
        WriteControls();
        return event.type;
    case EVENT_CREATE: {
        int result = UIW_WINDOW::HandleEvent(event);
        if (auto* glazing = Get<UIW_COMBO_BOX>(ids_.glazing))
            if (UI_WINDOW_OBJECT* item = glazing->CurrentItem())
                item->HandleEvent(UI_EVENT(EVENT_SELECT));
        FitNameList();
        return result;
    }
    default:
        return UIW_WINDOW::HandleEvent(event);
    }
}

void KV_WINDOW_DIALOG::FitNameList() {
    auto* list = Get<UIW_COMBO_BOX>(ids_.name_list);
    if (!list) return;
    // More windows than the dialog holds: it shows its first ones.
    const int wanted = std::min<int>(count_, static_cast<int>(names_.size()));
    int held = list->Count();
    for (; held < wanted; ++held)
        if (names_[held]) list->Add(names_[held]);
    for (; held > wanted; --held) list->Subtract(list->Item(held - 1));
    list->HandleEvent(UI_EVENT(EVENT_CREATE));
    list->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
    // A list that lost the item of the window shown now names another one:
    // the fields follow it.
    if (SelectedWindow() != current_) WriteControls();
}

void KV_WINDOW_DIALOG::ReadInto(KV_WINDOW_MEMBER& w) {
    if (!ids_.width.empty()) {  // the simple room's geometry
        w.width = GetRealField(this, w.width, ids_.width);
        w.height = GetRealField(this, w.height, ids_.height);
        w.offset = GetRealField(this, w.offset, ids_.offset);
        w.parapet = GetRealField(this, w.parapet, ids_.parapet);
    }
    w.reflectance = GetRealField(this, w.reflectance, ids_.reflectance);
    w.transmittance = GetRealField(this, w.transmittance, ids_.transmittance);
    w.maintenance = GetRealField(this, w.maintenance, ids_.maintenance);
    w.curtain = GetRealField(this, w.curtain, ids_.curtain);
    w.recess = GetRealField(this, w.recess, ids_.recess);
    w.glazing = GetListIndexOrNone(this, w.glazing, ids_.glazing);
    if (Get<UIW_BUTTON>(ids_.has_overhang))
        w.has_overhang = static_cast<uint16_t>(IsCheckBoxSelected(this, ids_.has_overhang));
    w.overhang_type = GetListIndexOrNone(this, w.overhang_type, ids_.overhang_type);
    w.overhang_property = GetListIndexOrNone(this, w.overhang_property, ids_.overhang_property);
    w.depth = GetRealField(this, w.depth, ids_.depth);
    w.lintel = GetRealField(this, w.lintel, ids_.lintel);
    w.overhang_reflectance = GetRealField(this, w.overhang_reflectance, ids_.overhang_reflectance);
    w.transparency = GetRealField(this, w.transparency, ids_.transparency);
}

void KV_WINDOW_DIALOG::ReadControls() { ReadInto(windows_[static_cast<size_t>(current_)]); }

void KV_WINDOW_DIALOG::WriteControls() {
    const int selected = SelectedWindow();
    if (selected != current_) ReadControls();
    const KV_WINDOW_MEMBER& w = windows_[static_cast<size_t>(selected)];
    if (!ids_.width.empty()) {
        SetRealField(this, w.width, ids_.width);
        SetRealField(this, w.height, ids_.height);
        SetRealField(this, w.offset, ids_.offset);
        SetRealField(this, w.parapet, ids_.parapet);
    }
    if (!ids_.line_code.empty()) SetIntegerField(this, w.line_code, ids_.line_code);
    SetRealField(this, w.reflectance, ids_.reflectance);
    SetRealField(this, w.transmittance, ids_.transmittance);
    SetRealField(this, w.maintenance, ids_.maintenance);
    SetRealField(this, w.curtain, ids_.curtain);
    SetRealField(this, w.recess, ids_.recess);
    SetListIndexOrNone(this, w.glazing, ids_.glazing);
    SetCheckBox(this, w.has_overhang, ids_.has_overhang);
    SetListIndexOrNone(this, w.overhang_type, ids_.overhang_type);
    SetListIndexOrNone(this, w.overhang_property, ids_.overhang_property);
    SetRealField(this, w.depth, ids_.depth);
    SetRealField(this, w.lintel, ids_.lintel);
    SetRealField(this, w.overhang_reflectance, ids_.overhang_reflectance);
    SetRealField(this, w.transparency, ids_.transparency);
    SetControlsEnabled(this, ids_.Overhang(), w.has_overhang != 0);
    // The curtain field follows the glazing of the window now shown (its
    // item's function), not of the one shown before.
    if (auto* glazing = Get<UIW_COMBO_BOX>(ids_.glazing)) {
        if (UI_WINDOW_OBJECT* item = glazing->CurrentItem())
            item->HandleEvent(UI_EVENT(EVENT_SELECT));
        else
            SetControlsEnabled(this, {ids_.curtain}, true);
    }
    if (ids_.width.empty()) UIW_WINDOW::HandleEvent(UI_EVENT(EVENT_REDISPLAY));
    current_ = selected;
}

std::vector<FIELD_RANGE> KV_WINDOW_DIALOG::Ranges(const KV_WINDOW_MEMBER& w,
                                                  bool applicable) const {
    using namespace kv_limits;
    std::vector<FIELD_RANGE> ranges;
    if (!ids_.width.empty()) {
        // The window lies inside its wall: the wall's width, and its height
        // on a wall or the room's depth in the ceiling.
        const bool ceiling = window_wall_ == 2;
        const double wall_width = room_width_ > 0 ? room_width_ : kMaxLength;
        const double wall_height = (ceiling ? room_depth_ : room_height_) > 0
                                       ? (ceiling ? room_depth_ : room_height_)
                                       : kMaxLength;
        const double width = std::clamp(ShortestDecimal(w.width), kMinLength, wall_width);
        const double height = std::clamp(ShortestDecimal(w.height), kMinLength, wall_height);
        const double side = (wall_width - width) / 2;
        ranges.push_back({ids_.width, "Window width", kMinLength, wall_width});
        ranges.push_back({ids_.height, "Window height", kMinLength, wall_height});
        ranges.push_back({ids_.offset, "Window offset", -side, side});
        ranges.push_back({ids_.parapet,
                          ceiling ? "Window distance from the front wall" : "Window centre height",
                          height / 2, wall_height - height / 2});
    }
    ranges.push_back({ids_.reflectance, "Glazing reflectance", 0, kMaxPercent});
    if (!ids_.width.empty())  // the comprehensive model's transmittance is not stored
        ranges.push_back({ids_.transmittance, "Glazing transmittance", 0, kMaxPercent});
    ranges.push_back({ids_.maintenance, "Maintenance factor", 0, kMaxPercent});
    if (!applicable || w.glazing == kCurtainGlazing)
        ranges.push_back({ids_.curtain, "Curtain transmittance", 0, kMaxPercent});
    ranges.push_back({ids_.recess, "Glass recess", 0, max_length_});
    if (!applicable || w.has_overhang) {
        ranges.push_back({ids_.depth, "Overhang depth", 0, max_length_});
        ranges.push_back({ids_.lintel, "Overhang lintel", 0, max_length_});
        ranges.push_back({ids_.overhang_reflectance, "Overhang reflectance", 0, kMaxPercent});
        ranges.push_back({ids_.transparency, "Overhang transparency", 0, kMaxPercent});
    }
    return ranges;
}

double KV_WINDOW_DIALOG::Value(const KV_WINDOW_MEMBER& w, const std::string& id) const {
    const std::pair<const std::string*, float> values[] = {
        {&ids_.width, w.width},
        {&ids_.height, w.height},
        {&ids_.offset, w.offset},
        {&ids_.parapet, w.parapet},
        {&ids_.reflectance, w.reflectance},
        {&ids_.transmittance, w.transmittance},
        {&ids_.maintenance, w.maintenance},
        {&ids_.curtain, w.curtain},
        {&ids_.recess, w.recess},
        {&ids_.depth, w.depth},
        {&ids_.lintel, w.lintel},
        {&ids_.overhang_reflectance, w.overhang_reflectance},
        {&ids_.transparency, w.transparency}};
    for (const auto& [name, value] : values)
        if (*name == id) return ShortestDecimal(value);
    return 0;
}

bool KV_WINDOW_DIALOG::ShownWindowInRange() {
    KV_WINDOW_MEMBER shown = windows_[static_cast<size_t>(current_)];
    ReadInto(shown);
    return CheckFieldRanges(this, Ranges(shown, false));
}

// ---------------------------------------------------------------- simple room

namespace {

KV_WINDOW_CONTROLS SimpleControls() {
    KV_WINDOW_CONTROLS c;
    c.name_list = "WINDOW_NAME_LIST";
    c.width = "ID_WIN_WIDTH";
    c.height = "ID_WIN_HEIGHT";
    c.offset = "ID_WIN_OFFSET";
    c.parapet = "ID_WIN_PARAPET";
    c.reflectance = "ID_KV_WIN_REFLECTANCE";
    c.transmittance = "ID_KV_WIN_TRANSMITTANCE";
    c.maintenance = "ID_MAINTENANCE";
    c.curtain = "ID_CURTAIN_TRANS";
    c.recess = "ID_GLASS_RECESS";
    c.glazing = "ID_GLAZING_PROP_LIST";
    c.has_overhang = "ID_HAS_OVERHANG";
    c.overhang_type = "OH_TYPE_LIST";
    c.overhang_property = "OH_PROPERTY_LIST";
    c.depth = "ID_OH_DEPTH";
    c.lintel = "ID_OH_LINTEL";
    c.overhang_reflectance = "ID_OH_REFL";
    c.transparency = "ID_OH_TRANSPARENCY";
    return c;
}

// The optical and overhang values of a record's window into a member.
void FromRecord(const KV_WINDOW_RECORD& r, KV_WINDOW_MEMBER& w) {
    w.reflectance = ToPercent(r.reflectance);
    w.transmittance = ToPercent(r.transmittance);
    w.maintenance = ToPercent(r.mfact);
    w.curtain = ToPercent(r.curtain_trans);
    w.recess = r.recess;
    w.glazing = r.glazing_type - 1;
    w.has_overhang = r.ioh != 0 ? 1 : 0;
    w.overhang_type = r.ioh >= 1 ? r.ioh - 1 : 0;
    w.overhang_property = r.koh;
    w.depth = r.ohw;
    w.lintel = r.ring;
    w.overhang_reflectance = ToPercent(r.ohref);
    w.transparency = ToPercent(r.ohtau);
}

// The member into a record's window; the comprehensive model keeps its
// glazing type and transmittance.
void ToRecord(const KV_WINDOW_MEMBER& w, KV_WINDOW_RECORD& r, bool glazing) {
    if (glazing) {
        r.glazing_type = static_cast<int16_t>(w.glazing + 1);
        r.transmittance = FromPercent(w.transmittance);
    }
    r.reflectance = FromPercent(w.reflectance);
    r.mfact = FromPercent(w.maintenance);
    r.curtain_trans = FromPercent(w.curtain);
    r.recess = w.recess;
    r.ioh = static_cast<int16_t>(w.has_overhang ? w.overhang_type + 1 : 0);
    r.koh = static_cast<int16_t>(w.overhang_property);
    r.ohw = w.depth;
    r.ring = w.lintel;
    r.ohref = FromPercent(w.overhang_reflectance);
    r.ohtau = FromPercent(w.transparency);
}

}  // namespace

DLG_KV_SIMPLE_WINDOW::DLG_KV_SIMPLE_WINDOW(UI_WINDOW_OBJECT* owner)
    : KV_WINDOW_DIALOG(owner, "DLG_KV_SIMPLE_WINDOW", SimpleControls(), kSimpleWindowSlots,
                       kv_limits::kMaxLength) {
    for (int k = 1; k <= kSimpleWindowSlots; ++k)
        names_.push_back(Get<UIW_STRING>("STR_WINNAME_" + std::to_string(k)));
}

DLG_KV_SIMPLE_WINDOW::~DLG_KV_SIMPLE_WINDOW() = default;

void DLG_KV_SIMPLE_WINDOW::FillFromModel(const KV_MODEL_RECORD& model) {
    for (int i = 0; i < kSimpleWindowSlots; ++i) {
        KV_WINDOW_MEMBER& w = windows_[static_cast<size_t>(i)];
        w.width = model.win_width[i];
        w.height = model.win_height[i];
        w.offset = model.win_offset[i];
        w.parapet = model.win_parapet[i];
        FromRecord(model.windows[i], w);
    }
    room_width_ = ShortestDecimal(model.room_width);
    room_height_ = ShortestDecimal(model.room_height);
    room_depth_ = ShortestDecimal(model.room_depth);
    window_wall_ = model.window_wall;
    // The fields show the window of the list; none of theirs is kept.
    current_ = SelectedWindow();
    WriteControls();
}

void DLG_KV_SIMPLE_WINDOW::StoreIntoModel(KV_MODEL_RECORD& model) {
    ReadControls();
    for (int i = 0; i < kSimpleWindowSlots; ++i) {
        const KV_WINDOW_MEMBER& w = windows_[static_cast<size_t>(i)];
        model.win_width[i] = w.width;
        model.win_height[i] = w.height;
        model.win_offset[i] = w.offset;
        model.win_parapet[i] = w.parapet;
        ToRecord(w, model.windows[i], true);
    }
}

// ---------------------------------------------------------------- comprehensive model

namespace {

KV_WINDOW_CONTROLS ComprehensiveControls() {
    KV_WINDOW_CONTROLS c;
    c.name_list = "COMP_WINDOW_NAME_LIST";
    c.line_code = "ID_COMP_WIN_LC";
    c.reflectance = "ID_COMP_KV_WIN_REFLECTANCE";
    c.transmittance = "ID_COMP_KV_WIN_TRANSMITTANCE";
    c.maintenance = "ID_COMP_MAINTENANCE";
    c.curtain = "ID_COMP_CURTAIN_TRANS";
    c.recess = "ID_COMP_GLASS_RECESS";
    c.glazing = "ID_COMP_GLAZING_PROP_LIST";
    c.has_overhang = "ID_COMP_HAS_OVERHANG";
    c.overhang_type = "COMP_OH_TYPE_LIST";
    c.overhang_property = "COMP_OH_PROPERTY_LIST";
    c.depth = "ID_COMP_OH_DEPTH";
    c.lintel = "ID_COMP_OH_LINTEL";
    c.overhang_reflectance = "ID_COMP_OH_REFL";
    c.transparency = "ID_COMP_OH_TRANSPARENCY";
    return c;
}

}  // namespace

DLG_KV_EDIT_WINDOW_DATA::DLG_KV_EDIT_WINDOW_DATA(UI_WINDOW_OBJECT* owner)
    : KV_WINDOW_DIALOG(owner, "DLG_KV_EDIT_WINDOW_DATA", ComprehensiveControls(), kMaxWindows,
                       kv_limits::kMaxCoordinate) {
    auto* list = Get<UIW_COMBO_BOX>(ids_.name_list);
    for (int k = 1; k <= kMaxWindows; ++k) {
        auto* item =
            new (std::nothrow) UIW_STRING(0, 0, 20, mv::StringPrintf("window %2d", k), -1, 0x814);
        if (!item) {
            ShowErrorBox("kvshell: Can't allocate memory for string constants");
            return;
        }
        item->user_function_name = "ChangeWindowData";
        names_.push_back(item);
        if (list) list->Add(item);
    }
}

DLG_KV_EDIT_WINDOW_DATA::~DLG_KV_EDIT_WINDOW_DATA() = default;

void DLG_KV_EDIT_WINDOW_DATA::FillFromModel(const KV_MODEL_RECORD& model) {
    const int n = std::min<int>(CheckedWindows(), static_cast<int>(model.window_array.size()));
    for (int i = 0; i < n; ++i) {
        KV_WINDOW_MEMBER& w = windows_[static_cast<size_t>(i)];
        const KV_WINDOW_RECORD& r = model.window_array[static_cast<size_t>(i)];
        FromRecord(r, w);
        w.line_code = r.geometry_head;
    }
    current_ = SelectedWindow();
    WriteControls();
}

void DLG_KV_EDIT_WINDOW_DATA::StoreIntoModel(KV_MODEL_RECORD& model) {
    ReadControls();
    const int n = std::min<int>(CheckedWindows(), static_cast<int>(model.window_array.size()));
    for (int i = 0; i < n; ++i)
        ToRecord(windows_[static_cast<size_t>(i)], model.window_array[static_cast<size_t>(i)],
                 false);
}
