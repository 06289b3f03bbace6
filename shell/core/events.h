// Every program event of the shell, declared once: the numbers that its
// windows' menus, buttons, file dialogs and dialogs send, by window family,
// each family in its range. The resource files name the events
// (value=DIALOG_OK); RegisterShellEvents() gives the names to the resource
// storage, at start-up and in the tests (ShellResources(), shell/core/testing.h).
//
// An event is one line of its family's list below: X(FAMILY, NAME, NUMBER).
// It becomes the constant NAME, is checked to lie in the family's range at
// compile time, and is a name the resource files may write.
#pragma once
#include <vector>

// The first and last number of a family.
struct EVENT_RANGE {
    int first;
    int last;
};

// The families and the ranges they use. Numbers may repeat between families
// whose windows never see each other's events (the daylight shell's menu and
// the Drive Error window's own loop; the Radiance shell's menu and the option
// buttons of file dialogs); inside a family each number is one event.
constexpr EVENT_RANGE DAYLIGHT_SHELL_EVENTS{10001, 10999};  // KV_MAIN_WINDOW's menu and buttons
constexpr EVENT_RANGE DRIVE_ERROR_EVENTS{10001, 10002};     // the Drive Error window's own loop
constexpr EVENT_RANGE DIALOG_BUTTON_EVENTS{11000, 11001};   // every dialog's OK and Cancel
constexpr EVENT_RANGE DIALOG_PROGRAM_EVENTS{12000, 12999};  // posted by a dialog's user functions
                                                            // to the dialog itself
constexpr EVENT_RANGE MAIN_WINDOW_EVENTS{14000, 14999};     // MIRT_MAIN_WINDOW's menu and buttons
constexpr EVENT_RANGE OPTION_EVENTS{15001, 15999};          // the options buttons of file dialogs
constexpr EVENT_RANGE RADIANCE_SHELL_EVENTS{15001, 15999};  // RIF_MAIN_WINDOW's menu and buttons
constexpr EVENT_RANGE MAPPING_EDITOR_EVENTS{16000, 16999};  // MV_MAPPING_EDITOR
constexpr EVENT_RANGE FILE_DIALOG_EVENTS{17000, 17999};     // DIRECTORY_SERVICE

// The option event that a file dialog's options button may send.
constexpr int OPTION_EVENT_FIRST = OPTION_EVENTS.first;
constexpr int OPTION_EVENT_LAST = OPTION_EVENTS.last;

// Completion events of every dialog: the values of its OK and Cancel buttons.
#define MV_DIALOG_EVENTS(X)                   \
    X(DIALOG_BUTTON_EVENTS, DIALOG_OK, 11000) \
    X(DIALOG_BUTTON_EVENTS, DIALOG_CANCEL, 11001)

// The main window's menu items and buttons, and the option event of its DXF
// file dialog.
#define MV_MAIN_WINDOW_EVENTS(X)                            \
    X(MAIN_WINDOW_EVENTS, MIRT_EXIT, 14006)                 \
    X(MAIN_WINDOW_EVENTS, MIRT_GO_SYSTEM, 14007)            \
    X(MAIN_WINDOW_EVENTS, MIRT_PREFERENCES, 14008)          \
    X(MAIN_WINDOW_EVENTS, MIRT_DXF_IMPORT_EVENT, 14101)     \
    X(MAIN_WINDOW_EVENTS, MIRT_START_MODELLER, 14102)       \
    X(MAIN_WINDOW_EVENTS, MIRT_KELVORANT_SHELL, 14201)      \
    X(MAIN_WINDOW_EVENTS, MIRT_RADIANCE_SHELL, 14301)       \
    X(MAIN_WINDOW_EVENTS, MIRT_HELP_GENERAL, 14401)         \
    X(MAIN_WINDOW_EVENTS, MIRT_HELP_INDEX, 14402)           \
    X(MAIN_WINDOW_EVENTS, MIRT_SUNSHINE_PROBABILITY, 14601) \
    X(OPTION_EVENTS, MIRT_DXF_OPTIONS, 15206)

// What the material-mapping editor sends its owner when it returns.
#define MV_MAPPING_EDITOR_EVENTS(X) X(MAPPING_EDITOR_EVENTS, MAPPING_EDITOR_RETURN, 16051)

// The file-selection dialog: its buttons and the events its items queue
// (drive: text of the item; directory: the path to enter; file: its name).
#define MV_FILE_DIALOG_EVENTS(X)                        \
    X(FILE_DIALOG_EVENTS, FILE_DIALOG_OK, 17001)        \
    X(FILE_DIALOG_EVENTS, FILE_DIALOG_CANCEL, 17002)    \
    X(FILE_DIALOG_EVENTS, FILE_DIALOG_HELP, 17003)      \
    X(FILE_DIALOG_EVENTS, FILE_DIALOG_DRIVE, 17004)     \
    X(FILE_DIALOG_EVENTS, FILE_DIALOG_DIRECTORY, 17005) \
    X(FILE_DIALOG_EVENTS, FILE_DIALOG_FILE, 17006)      \
    X(FILE_DIALOG_EVENTS, FILE_DIALOG_FILTER, 17007)    \
    X(DRIVE_ERROR_EVENTS, DRIVE_ERROR_RETRY, 10001)     \
    X(DRIVE_ERROR_EVENTS, DRIVE_ERROR_CANCEL, 10002)

// The daylight-model shell window and its dialogs.
#define MV_DAYLIGHT_SHELL_EVENTS(X)

// The Radiance control-file shell window and its dialogs.
#define MV_RADIANCE_SHELL_EVENTS(X)

// Every family.
#define MV_SHELL_EVENTS(X)      \
    MV_DIALOG_EVENTS(X)         \
    MV_MAIN_WINDOW_EVENTS(X)    \
    MV_MAPPING_EDITOR_EVENTS(X) \
    MV_FILE_DIALOG_EVENTS(X)    \
    MV_DAYLIGHT_SHELL_EVENTS(X) \
    MV_RADIANCE_SHELL_EVENTS(X)

#define MV_DECLARE_EVENT(family, name, number) \
    constexpr int name = number;               \
    static_assert(name >= family.first && name <= family.last, #name " lies outside " #family);
MV_SHELL_EVENTS(MV_DECLARE_EVENT)
#undef MV_DECLARE_EVENT

// One event of the table.
struct SHELL_EVENT {
    const char* name;
    int number;
    const char* family;  // the name of its range ("MAIN_WINDOW_EVENTS")
};
// Every event above, in the order of the lists.
const std::vector<SHELL_EVENT>& ShellEvents();

// Gives every event's name to the resource storage (UI_STORAGE::RegisterName);
// false when a name is taken by another number. Safe to call again.
bool RegisterShellEvents();
