// The window dialogs of a daylight model: DLG_KV_SIMPLE_WINDOW for the up to
// five windows of a simple room (size and position on the wall, glazing,
// overhang) and DLG_KV_EDIT_WINDOW_DATA for the windows of a comprehensive
// model (glazing and overhang; the geometry comes from the CAD model). Both
// show one window at a time, chosen in a list of window names; switching
// keeps the edits of every window. Layouts: window_dialogs.res.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "shell/core/dialog.h"
#include "shell/daylight/model_record.h"

// What a window dialog holds of one window (reflectance, maintenance factor
// and transmittances in percent; list entries as positions).
struct KV_WINDOW_MEMBER {
    float width = 0, height = 0, offset = 0, parapet = 0;  // simple room only
    float reflectance = 0, maintenance = 0, transmittance = 0, curtain = 0, recess = 0;
    int16_t line_code = 0;  // comprehensive model only: geometry_head, shown
    int glazing = 0;        // glazing_type - 1
    uint16_t has_overhang = 0;
    int overhang_type = 0;  // ioh - 1 (0 without an overhang)
    int overhang_property = 0;
    float depth = 0, lintel = 0, overhang_reflectance = 0, transparency = 0;
};

// The identifiers of a window dialog's controls ("" for one it has not).
struct KV_WINDOW_CONTROLS {
    std::string name_list, width, height, offset, parapet, line_code;
    std::string reflectance, transmittance, maintenance, curtain, recess, glazing;
    std::string has_overhang, overhang_type, overhang_property;
    std::string depth, lintel, overhang_reflectance, transparency;
    std::vector<std::string> Overhang() const {
        return {depth,        lintel,        overhang_reflectance,
                transparency, overhang_type, overhang_property};
    }
};

// What the two dialogs share: the member records, the name list fitted to
// the window count, the switching and the checks of OK.
class KV_WINDOW_DIALOG : public MV_DIALOG {
public:
    ~KV_WINDOW_DIALOG() override;

    // OK: the checks of every window the model writes (a window with a value
    // outside its range is shown and its field named), the controls read,
    // the completion event; Cancel: the member copy of the window chosen in
    // the list back into the fields, closed; curtain and overhang enabling;
    // switching windows (refused while a field of the window shown is
    // outside its range). Everything else goes to the kit's window handling
    // (Esc does not close these dialogs).
    int HandleEvent(const UI_EVENT& event) override;

    // The number of windows the name list offers (the shell window sets it
    // before every showing).
    void SetWindowCount(uint16_t count);
    // The fields into the member record of the current window.
    void ReadControls();
    // The window chosen in the name list into the fields (saving the fields
    // of the window shown before when it is another one).
    void WriteControls();

    // The window whose values the fields show.
    int CurrentWindow() const { return current_; }
    // The window count of the last SetWindowCount.
    uint16_t WindowCount() const { return count_; }

protected:
    KV_WINDOW_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& resource,
                     KV_WINDOW_CONTROLS controls, int max_windows, double max_length);

    // The position chosen in the name list; 0 without one, or for a
    // position the dialog does not show.
    int SelectedWindow();
    // The windows that the model writes and OK checks.
    int CheckedWindows() const;
    // The ranges of a window's values: with `applicable`, only the values
    // the model uses (the curtain of a curtain window, an overhang's values
    // when it has one); the limits of its place follow from its own size.
    std::vector<FIELD_RANGE> Ranges(const KV_WINDOW_MEMBER& w, bool applicable) const;
    // The window values a range checks.
    double Value(const KV_WINDOW_MEMBER& w, const std::string& identifier) const;
    void ReadInto(KV_WINDOW_MEMBER& w);
    void FitNameList();
    // The fields of the window shown are inside their ranges (else the
    // error box names the first one).
    bool ShownWindowInRange();

    KV_WINDOW_CONTROLS ids_;
    std::vector<KV_WINDOW_MEMBER> windows_;
    std::vector<UIW_STRING*> names_;  // the name items, in the list or kept out of it
    uint16_t count_ = 0;
    int current_ = 0;
    double max_length_;
    // Simple room: the room of the last fill and the wall of its windows
    // (2 the ceiling), which the windows must fit. 0: not known.
    double room_width_ = 0, room_height_ = 0, room_depth_ = 0;
    int window_wall_ = 1;
};

class DLG_KV_SIMPLE_WINDOW : public KV_WINDOW_DIALOG {
public:
    // Loads "DLG_KV_SIMPLE_WINDOW" and finds its five name items
    // STR_WINNAME_1 to STR_WINNAME_5.
    explicit DLG_KV_SIMPLE_WINDOW(UI_WINDOW_OBJECT* owner);
    ~DLG_KV_SIMPLE_WINDOW() override;
    // All five windows (and the room they must fit), then WriteControls.
    void FillFromModel(const KV_MODEL_RECORD& model);
    // ReadControls, then all five windows, whatever the count.
    void StoreIntoModel(KV_MODEL_RECORD& model);
};

class DLG_KV_EDIT_WINDOW_DATA : public KV_WINDOW_DIALOG {
public:
    static constexpr int kMaxWindows = 20;
    // Loads "DLG_KV_EDIT_WINDOW_DATA" and builds its twenty name items
    // ("window  1" ...) into COMP_WINDOW_NAME_LIST.
    explicit DLG_KV_EDIT_WINDOW_DATA(UI_WINDOW_OBJECT* owner);
    ~DLG_KV_EDIT_WINDOW_DATA() override;
    // Windows 0 to count - 1 of window_array (at most 20), then WriteControls.
    void FillFromModel(const KV_MODEL_RECORD& model);
    // ReadControls, then those windows without glazing_type, transmittance
    // and geometry_head, which stay as they were.
    void StoreIntoModel(KV_MODEL_RECORD& model);
};
