// The dialog base of every shell dialog, the owner's toggle, the check of a
// dialog's OK, and the control accessors through which dialogs move values
// between records and controls. How a dialog is built on them:
// shell/README.md.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kit/controls.h"
#include "kit/window.h"
#include "shell/core/events.h"
#include "shell/core/pointer_list.h"

// The advanced flags that dialogs add: modal, and kept (hidden, not deleted)
// when closed; some dialogs cannot be minimized either.
constexpr int kDialogFlags = AF_MODAL | AF_KEEP_OBJECT;                             // 0x110
constexpr int kDialogFlagsNoMinimize = AF_MODAL | AF_KEEP_OBJECT | AF_NO_MINIMIZE;  // 0x150

// A window that talks to its owner through one event code. OK (the
// dialog's own handling) calls SendCompletionEvent; Cancel and Esc put
// EVENT_CLOSE at the end of the queue.
class MV_DIALOG : public UIW_WINDOW {
public:
    // Loads the named window from the default resource storage.
    MV_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& resource_name);
    // The construction of a shell dialog: loads the named window, centres it
    // on the screen (when there is a screen manager) and adds `advanced`
    // (kDialogFlags, kDialogFlagsNoMinimize) to its advanced flags.
    MV_DIALOG(UI_WINDOW_OBJECT* owner, const std::string& resource_name, int advanced);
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

// The shell's screen manager (the kit's one in tests without it); null
// before there is one.
UI_SCREEN_MANAGER* ShellScreen();

// Whether a window is on the screen (in the shell's screen manager's list).
bool IsOnScreen(const UI_WINDOW_OBJECT* window);

// What ToggleDialog did.
enum class DIALOG_TOGGLE { NONE, SHOWN, TAKEN_OFF };

// The owner's toggle of a dialog by one event code: a dialog that is not on
// the screen gets `event` as its completion_event and is put on the screen
// (the owner then fills it, when its Part says so); one that is on the
// screen (its OK sent `event` back) is taken off (the owner then stores it
// and runs the follow-up). NONE without a dialog or a screen manager.
DIALOG_TOGGLE ToggleDialog(MV_DIALOG* dialog, int event);

// ToggleDialog of a dialog that edits a record: filled once it is shown,
// stored once it is taken off (the owner then marks its file changed).
DIALOG_TOGGLE ToggleRecordDialog(MV_DIALOG* dialog, int event, const std::function<void()>& fill,
                                 const std::function<void()>& store);

// Deletes a dialog that its owner keeps, taking it off the screen first
// when it is shown. Nothing for null.
void DeleteKeptDialog(MV_DIALOG* dialog);

// The range a field must hold for a dialog's OK to be taken.
struct FIELD_RANGE {
    std::string identifier;  // UIW_INTEGER or UIW_BIGNUM: its number; UIW_STRING: its length
    std::string name;        // the field as the message names it ("Room width")
    double minimum;
    double maximum;
    // UIW_STRING: the text is also a word without blanks (a path that a file
    // or a program reads as one word).
    bool one_word = false;
};

// The check of a dialog's OK, before anything is stored: the fields in
// order; the first whose number lies outside its range (or that holds no
// number), or whose text is shorter or longer than its range, is reported in
// an error box ("Room width must be from 0.1 to 1000.", "Editor command must
// have from 1 to 127 characters.", "Mapping file must have from 1 to 127
// characters and no blanks.") and becomes the current control. Gives
// false then: the dialog stays open and the record is not touched. A missing
// control passes, and so does a disabled one (it, or a group around it, is
// not selectable): the user could not change it, and its value is not used.
bool CheckFieldRanges(UIW_WINDOW* dialog, const std::vector<FIELD_RANGE>& ranges);
// The message of a field outside its range, "" when it is inside.
std::string FieldRangeProblem(UI_WINDOW_OBJECT* control, const FIELD_RANGE& range);
// The same for a number a dialog holds (a value it keeps in its member copy).
// A value within a billionth of a limit counts as inside (limits computed
// from other fields carry the rounding of their arithmetic).
std::string NumberRangeProblem(double value, const FIELD_RANGE& range);
// Shows the problem in an error box and makes the field current (when the
// dialog has it).
void ReportFieldProblem(UIW_WINDOW* dialog, const std::string& problem,
                        const std::string& identifier);

// A user function (bound by name from the resource file) that, called with
// EVENT_SELECT, puts `program_event` at the end of the queue (the event
// record rewritten to it) and gives the code unchanged; it does nothing for
// other codes. The event then reaches the dialog's HandleEvent.
USER_FUNCTION PostsProgramEvent(int program_event);

// Disables (OF_NOT_SELECTABLE set) or enables (cleared) the controls in the
// order given, each followed by EVENT_REDISPLAY; missing ones are skipped.
void SetControlsEnabled(UI_WINDOW_OBJECT* window, const std::vector<std::string>& identifiers,
                        bool enabled);

// Radio groups read and set by the texts of their buttons (a button's text
// without the "&" of its hot letter). Reading: the position in `texts` of the
// text of the group's selected button (the last selected one counts);
// `position` when it matches none or there is no such group.
uint16_t GetRadioByText(UI_WINDOW_OBJECT* window, uint16_t position, const std::string& group,
                        const std::vector<std::string>& texts);
// Setting: the group's button whose text is texts[position] is selected and
// re-inserted into the group (the others are deselected); gives it, or null
// when the position is past the table or no button has that text.
UIW_BUTTON* SetRadioByText(UI_WINDOW_OBJECT* window, uint16_t position, const std::string& group,
                           const std::vector<std::string>& texts);
// SetRadioByText for a position held as int; a value that has no place in
// the table (read from a file) shows no selection: every radio button of the
// group is deselected, so that GetRadioByText then keeps the value.
UIW_BUTTON* SetRadioByTextOrNone(UI_WINDOW_OBJECT* window, int position, const std::string& group,
                                 const std::vector<std::string>& texts);

// Control accessors. Each finds its control in the window with
// Get<T>(identifier) and does nothing when no control of that class has it:
// a getter then gives back the value it was given.

// UIW_INTEGER: the control's value (held to the int16 range), or `value`.
int16_t GetIntegerField(UI_WINDOW_OBJECT* window, int16_t value, const std::string& identifier);
void SetIntegerField(UI_WINDOW_OBJECT* window, int16_t value, const std::string& identifier);
// UIW_BIGNUM, read and set through double.
float GetRealField(UI_WINDOW_OBJECT* window, float value, const std::string& identifier);
void SetRealField(UI_WINDOW_OBJECT* window, float value, const std::string& identifier);
// UIW_COMBO_BOX: the 0-based position of the current item; `index` when
// there is none.
uint16_t GetListIndex(UI_WINDOW_OBJECT* window, uint16_t index, const std::string& identifier);
// Makes the item at the position current, then sends the combo EVENT_CREATE
// and EVENT_REDISPLAY; nothing when there is no item there.
void SetListIndex(UI_WINDOW_OBJECT* window, uint16_t index, const std::string& identifier);
// SetListIndex for a position the list has; for any other (a value read from
// a file that has no place in the list) no item is current and the combo's
// text is empty, so that GetListIndex then gives back the value it is given.
void SetListIndexOrNone(UI_WINDOW_OBJECT* window, int index, const std::string& identifier);
// Its counterpart: GetListIndex for positions held as int (a value outside
// the list, negative ones too, comes back unchanged).
int GetListIndexOrNone(UI_WINDOW_OBJECT* window, int index, const std::string& identifier);
// UIW_BUTTON: the position in `identifiers` of the first existing button that
// is selected; `index` when none is.
uint16_t GetRadioIndex(UI_WINDOW_OBJECT* window, uint16_t index,
                       const std::vector<std::string>& identifiers);
// UIW_BUTTON: 1 when the control exists and is selected, else 0.
int IsCheckBoxSelected(UI_WINDOW_OBJECT* window, const std::string& identifier);
// UIW_BUTTON: non-zero selects, zero deselects (each only when needed);
// then the control's parent re-inserts it, which redraws it.
void SetCheckBox(UI_WINDOW_OBJECT* window, uint16_t value, const std::string& identifier);
// UIW_STRING (and UIW_TEXT): its text, or `text`.
std::string GetTextField(UI_WINDOW_OBJECT* window, const std::string& text,
                         const std::string& identifier);
// Sets the text (REQUEST_SET_TEXT: cut to the field's length).
void SetTextField(UI_WINDOW_OBJECT* window, const std::string& text, const std::string& identifier);

// Percent display of the fractions of records (reflectances, transmittances,
// maintenance factors): dialogs show and take percent. Both work on the
// shortest decimal of the float, so that 0.3 shows as 30 (not 30.000002) and
// 30 stores 0.3.
float ToPercent(float fraction);
float FromPercent(float percent);
// The shortest decimal that reads back as the float, as a double (0.3f gives
// 0.3): how a dialog shows the value, and so how its limits compare.
double ShortestDecimal(float value);
