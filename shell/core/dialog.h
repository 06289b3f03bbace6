// The dialog base of every shell dialog, and the control accessors through
// which dialogs move values between records and controls.
#pragma once
#include <cstdint>
#include <string>

#include "kit/controls.h"
#include "kit/window.h"
#include "shell/core/events.h"
#include "shell/core/pointer_list.h"

// A window that talks to its owner through one event code. OK (the
// dialog's own handling) calls SendCompletionEvent; Cancel and Esc put
// EVENT_CLOSE at the end of the queue.
class MV_DIALOG : public UIW_WINDOW {
public:
    // Loads the named window from the default resource storage.
    MV_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& resource_name);
    // A window built by code: column, row, width and height in cells; no
    // flags and no help number.
    MV_DIALOG(UI_WINDOW_OBJECT* owner, int left, int top, int width, int height);
    ~MV_DIALOG() override;

    // Esc (raw 0x011B) queues EVENT_CLOSE and gives the event code; every
    // other event goes to UIW_WINDOW::HandleEvent. While a drop-down is open
    // or the window is moved by keyboard, Esc ends that instead.
    int HandleEvent(const UI_EVENT& event) override;

    // Calls the owner's HandleEvent at once with completion_event (a direct
    // call, not through the queue); gives its result, S_UNKNOWN without owner.
    int SendCompletionEvent();

    int16_t completion_event = 0;  // set by the owner each time it shows the dialog
    UI_WINDOW_OBJECT* owner = nullptr;
    uint16_t dialog_flags = 0;  // the file dialog's validation flags
};

// Control accessors. Each searches the window's children by string
// identifier and does nothing when no control of the right class has it.

// UIW_INTEGER: stores the control's value; gives the control, or null.
UI_WINDOW_OBJECT* GetIntegerField(UI_WINDOW_OBJECT* window, int16_t* value,
                                  const std::string& identifier);
void SetIntegerField(UI_WINDOW_OBJECT* window, const int16_t* value, const std::string& identifier);
// UIW_BIGNUM, read and set through double.
void GetRealField(UI_WINDOW_OBJECT* window, float* value, const std::string& identifier);
void SetRealField(UI_WINDOW_OBJECT* window, const float* value, const std::string& identifier);
// UIW_COMBO_BOX: the 0-based position of the current item; unchanged when
// there is none.
void GetListIndex(UI_WINDOW_OBJECT* window, uint16_t* index, const std::string& identifier);
// Makes the item at the position current, then sends the combo EVENT_CREATE
// and EVENT_REDISPLAY; nothing when there is no item there.
void SetListIndex(UI_WINDOW_OBJECT* window, const uint16_t* index, const std::string& identifier);
// The position in the null-terminated identifier array of the first existing
// control that is selected; unchanged when none is.
void GetRadioIndex(UI_WINDOW_OBJECT* window, uint16_t* index, const char* const* identifiers);
// 1 when the control exists and is selected, else 0.
int IsCheckBoxSelected(UI_WINDOW_OBJECT* window, const std::string& identifier);
// Non-zero selects, zero deselects (each only when needed); then the
// control's parent re-inserts it, which redraws it.
void SetCheckBox(UI_WINDOW_OBJECT* window, const uint16_t* value, const std::string& identifier);
