#include "shell/daylight/simple_model_dialog.h"

#include <algorithm>
#include <cmath>

#include "kit/storage.h"
#include "shell/daylight/model_dialog_limits.h"

namespace {

const char* const kObstructionFields[] = {"O_O_HEIGHT", "O_O_WIDTH", "O_O_DISPLACEMENT",
                                          "O_O_OFFSET", "O_O_REFLECTANCE"};
const char* const kBuildingFields[] = {"SBD_H", "SBD_W", "SBD_D", "SBD_R"};

std::vector<std::string> ObstructionFields() {
    return {std::begin(kObstructionFields), std::end(kObstructionFields)};
}

}  // namespace

DLG_KV_SIMPLE_MODEL::DLG_KV_SIMPLE_MODEL(UI_WINDOW_OBJECT* owner)
    : MV_DIALOG(owner, "DLG_KV_SIMPLE_MODEL", kDialogFlags) {
    UI_STORAGE::RegisterUserFunction("NoOutdoorObstruction",
                                     PostsProgramEvent(KV_NO_OUTDOOR_OBSTRUCTION));
    UI_STORAGE::RegisterUserFunction("OneOutdoorObstruction",
                                     PostsProgramEvent(KV_ONE_OUTDOOR_OBSTRUCTION));
}

DLG_KV_SIMPLE_MODEL::~DLG_KV_SIMPLE_MODEL() = default;

int DLG_KV_SIMPLE_MODEL::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case KV_GENERAL_PARAMETERS:
    case KV_MATERIALS:
    case KV_LUMINAIRES:
    case KV_SKY:
    case KV_SITE:
    case KV_WINDOWS:
        // This dialog stays open under the one the owner opens.
        return owner ? owner->HandleEvent(event) : event.type;
    case DIALOG_OK:
        if (!CheckFieldRanges(this, Ranges())) return event.type;  // stays open
        ReadControls();
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        WriteControls();
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case KV_NO_OUTDOOR_OBSTRUCTION:
    case KV_ONE_OUTDOOR_OBSTRUCTION:
        SetControlsEnabled(this, ObstructionFields(), event.type == KV_ONE_OUTDOOR_OBSTRUCTION);
        return event.type;
    case EVENT_CREATE: {
        int result = MV_DIALOG::HandleEvent(event);
        // The obstruction fields follow the list's current item.
        if (auto* list = Get<UIW_COMBO_BOX>("LIST_OUTDOOR_OBST"))
            if (UI_WINDOW_OBJECT* item = list->CurrentItem())
                item->HandleEvent(UI_EVENT(EVENT_SELECT));
        return result;
    }
    default:
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_KV_SIMPLE_MODEL::FillFromModel(const KV_MODEL_RECORD& model) {
    m_.room_width = model.room_width;
    m_.room_depth = model.room_depth;
    m_.room_height = model.room_height;
    m_.work_height = model.work_height;
    m_.elevation = model.room_elevation;
    m_.orientation = model.orientation;
    for (int i = 0; i < 3; ++i) m_.building[i] = model.building[i];
    m_.building[3] = ToPercent(model.building[3]);
    for (int i = 0; i < 4; ++i) m_.obstruction[i] = model.obstruction_values[i];
    m_.obstruction[4] = ToPercent(model.obstruction_values[4]);
    m_.obstruction_mode = model.obstruction_mode + 1;
    m_.window_count = model.n_windows;
    m_.window_wall = model.window_wall - 1;
    for (int i = 0; i < kSimpleWindowSlots; ++i)
        windows_[i] = {model.win_width[i], model.win_height[i], model.win_offset[i],
                       model.win_parapet[i]};
    WriteControls();
}

void DLG_KV_SIMPLE_MODEL::StoreIntoModel(KV_MODEL_RECORD& model) {
    ReadControls();
    model.room_width = m_.room_width;
    model.room_depth = m_.room_depth;
    model.room_height = m_.room_height;
    model.work_height = m_.work_height;
    model.room_elevation = m_.elevation;
    model.orientation = m_.orientation;
    for (int i = 0; i < 3; ++i) model.building[i] = m_.building[i];
    model.building[3] = FromPercent(m_.building[3]);
    for (int i = 0; i < 4; ++i) model.obstruction_values[i] = m_.obstruction[i];
    model.obstruction_values[4] = FromPercent(m_.obstruction[4]);
    model.obstruction_mode = static_cast<int16_t>(m_.obstruction_mode - 1);
    model.n_windows = static_cast<int16_t>(m_.window_count);
    model.window_wall = static_cast<int16_t>(m_.window_wall + 1);
}

uint16_t DLG_KV_SIMPLE_MODEL::CurrentWindowCount() {
    return static_cast<uint16_t>(GetListIndexOrNone(this, m_.window_count, "LIST_WIN_NUM"));
}

void DLG_KV_SIMPLE_MODEL::ReadControls() {
    m_.room_width = GetRealField(this, m_.room_width, "RD_WIDTH");
    m_.room_depth = GetRealField(this, m_.room_depth, "RD_DEPTH");
    m_.room_height = GetRealField(this, m_.room_height, "RD_HEIGHT");
    m_.work_height = GetRealField(this, m_.work_height, "ID_WORK_SURFACE");
    m_.elevation = GetRealField(this, m_.elevation, "RP_E");
    m_.orientation = GetRealField(this, m_.orientation, "RP_O");
    for (int i = 0; i < 4; ++i)
        m_.building[i] = GetRealField(this, m_.building[i], kBuildingFields[i]);
    for (int i = 0; i < 5; ++i)
        m_.obstruction[i] = GetRealField(this, m_.obstruction[i], kObstructionFields[i]);
    // A list without a current item (a value that has no place in it) keeps
    // the member's value.
    m_.obstruction_mode = GetListIndexOrNone(this, m_.obstruction_mode, "LIST_OUTDOOR_OBST");
    m_.window_count = GetListIndexOrNone(this, m_.window_count, "LIST_WIN_NUM");
    m_.window_wall = GetListIndexOrNone(this, m_.window_wall, "LIST_WIN_LOC");
}

void DLG_KV_SIMPLE_MODEL::WriteControls() {
    SetRealField(this, m_.room_width, "RD_WIDTH");
    SetRealField(this, m_.room_depth, "RD_DEPTH");
    SetRealField(this, m_.room_height, "RD_HEIGHT");
    SetRealField(this, m_.work_height, "ID_WORK_SURFACE");
    SetRealField(this, m_.elevation, "RP_E");
    SetRealField(this, m_.orientation, "RP_O");
    for (int i = 0; i < 4; ++i) SetRealField(this, m_.building[i], kBuildingFields[i]);
    for (int i = 0; i < 5; ++i) SetRealField(this, m_.obstruction[i], kObstructionFields[i]);
    SetListIndexOrNone(this, m_.obstruction_mode, "LIST_OUTDOOR_OBST");
    SetListIndexOrNone(this, m_.window_count, "LIST_WIN_NUM");
    SetListIndexOrNone(this, m_.window_wall, "LIST_WIN_LOC");
}

std::vector<FIELD_RANGE> DLG_KV_SIMPLE_MODEL::Ranges() {
    using namespace kv_limits;
    // No window of those the model is written with is larger than its
    // wall: their width, their height on a wall or in the ceiling (window
    // wall 2) along the depth. (Their places on the wall are the window
    // dialog's to check.)
    const int count = std::clamp<int>(CurrentWindowCount(), 0, kSimpleWindowSlots);
    const int wall = GetListIndexOrNone(this, m_.window_wall, "LIST_WIN_LOC") + 1;
    double width = kMinLength, height = kMinLength, depth = kMinLength;
    for (int i = 0; i < count; ++i) {
        const PLACE& w = windows_[i];
        width = std::max(width, ShortestDecimal(w.width));
        if (wall == 2)
            depth = std::max(depth, ShortestDecimal(w.height));
        else
            height = std::max(height, ShortestDecimal(w.height));
    }
    const double room_height =
        std::clamp<double>(GetRealField(this, m_.room_height, "RD_HEIGHT"), 0, kMaxLength);
    return {
        {"RD_WIDTH", "Room width", width, kMaxLength},
        {"RD_DEPTH", "Room depth", depth, kMaxLength},
        {"RD_HEIGHT", "Room height", height, kMaxLength},
        {"ID_WORK_SURFACE", "Work-surface height", 0, room_height},
        {"RP_E", "Room elevation", -kMaxLength, kMaxLength},
        {"RP_O", "Orientation", -kMaxAngle, kMaxAngle},
        {"SBD_H", "Building height", kMinLength, kMaxLength},
        {"SBD_W", "Building width", kMinLength, kMaxLength},
        {"SBD_D", "Building distance", -kMaxLength, kMaxLength},
        {"SBD_R", "Building reflectance", 0, kMaxPercent},
        {"O_O_HEIGHT", "Obstruction height", kMinLength, kMaxLength},
        {"O_O_WIDTH", "Obstruction width", kMinLength, kMaxLength},
        {"O_O_DISPLACEMENT", "Obstruction displacement", -kMaxLength, kMaxLength},
        {"O_O_OFFSET", "Obstruction offset", kMinLength, kMaxLength},
        {"O_O_REFLECTANCE", "Obstruction reflectance", 0, kMaxPercent},
    };
}
