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
// What the controls of one dialog send the dialog itself.
constexpr EVENT_RANGE MATERIAL_RECORD_EVENTS{17004, 17004};  // DLG_EDIT_MATERIAL_RECORD
constexpr EVENT_RANGE DXF_OPTIONS_EVENTS{15050, 15050};      // DLG_MIRT_DXF_OPTIONS
constexpr EVENT_RANGE SSP_DIALOG_EVENTS{15050, 15052};       // DLG_CREATE_SSP_FILE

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

// The material-mapping editor's menu (its Return is DIALOG_OK), what it
// sends its owner when it returns, and the pick of a material database name
// in its material-record dialog.
#define MV_MAPPING_EDITOR_EVENTS(X)                           \
    X(MAPPING_EDITOR_EVENTS, MAPPING_EDITOR_SAVE, 16001)      \
    X(MAPPING_EDITOR_EVENTS, MAPPING_EDITOR_SAVE_AS, 16002)   \
    X(MAPPING_EDITOR_EVENTS, MAPPING_EDITOR_EDIT_CODE, 16050) \
    X(MAPPING_EDITOR_EVENTS, MAPPING_EDITOR_RETURN, 16051)    \
    X(MATERIAL_RECORD_EVENTS, MATERIAL_DATABASE_PICKED, 17004)

// The DXF options dialog's button that edits a DXF mapping file.
#define MV_DXF_OPTIONS_EVENTS(X) X(DXF_OPTIONS_EVENTS, DXF_EDIT_MAPPING_FILE, 15050)

// The sunshine-probability dialog's browse buttons.
#define MV_SSP_DIALOG_EVENTS(X)                             \
    X(SSP_DIALOG_EVENTS, SSP_SELECT_WEATHER_FILE, 15050)    \
    X(SSP_DIALOG_EVENTS, SSP_SELECT_PARAMETERS_FILE, 15051) \
    X(SSP_DIALOG_EVENTS, SSP_SELECT_OUTPUT_FILE, 15052)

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

// The daylight-model shell window's menu items and buttons (the dialogs
// that forward them to it send the same events), and the option event of
// its CAD file dialog.
#define MV_KV_WINDOW_EVENTS(X)                              \
    X(DAYLIGHT_SHELL_EVENTS, KV_NEW_SIMPLE_MODEL, 10001)    \
    X(DAYLIGHT_SHELL_EVENTS, KV_NEW_CAD_MODEL, 10002)       \
    X(DAYLIGHT_SHELL_EVENTS, KV_OPEN_MODEL, 10003)          \
    X(DAYLIGHT_SHELL_EVENTS, KV_SAVE_MODEL, 10004)          \
    X(DAYLIGHT_SHELL_EVENTS, KV_SAVE_MODEL_AS, 10005)       \
    X(DAYLIGHT_SHELL_EVENTS, KV_CLOSE_MODEL, 10006)         \
    X(DAYLIGHT_SHELL_EVENTS, KV_IMPORT_CAD_MODEL, 10007)    \
    X(DAYLIGHT_SHELL_EVENTS, KV_EXIT, 10009)                \
    X(DAYLIGHT_SHELL_EVENTS, KV_SAVE_PARAMETERS, 10014)     \
    X(DAYLIGHT_SHELL_EVENTS, KV_GENERAL_PARAMETERS, 10101)  \
    X(DAYLIGHT_SHELL_EVENTS, KV_EDIT_GEOMETRY, 10102)       \
    X(DAYLIGHT_SHELL_EVENTS, KV_GEOMETRY, 10103)            \
    X(DAYLIGHT_SHELL_EVENTS, KV_MATERIALS, 10104)           \
    X(DAYLIGHT_SHELL_EVENTS, KV_LUMINAIRES, 10105)          \
    X(DAYLIGHT_SHELL_EVENTS, KV_SKY, 10106)                 \
    X(DAYLIGHT_SHELL_EVENTS, KV_SITE, 10107)                \
    X(DAYLIGHT_SHELL_EVENTS, KV_LIGHTING_SYSTEM, 10108)     \
    X(DAYLIGHT_SHELL_EVENTS, KV_OCCUPANCY, 10109)           \
    X(DAYLIGHT_SHELL_EVENTS, KV_WINDOWS, 10110)             \
    X(DAYLIGHT_SHELL_EVENTS, KV_INPUT_PLOT, 10201)          \
    X(DAYLIGHT_SHELL_EVENTS, KV_OUTPUT_PLOT, 10202)         \
    X(DAYLIGHT_SHELL_EVENTS, KV_INPUT_PLOT_OPTIONS, 10203)  \
    X(DAYLIGHT_SHELL_EVENTS, KV_OUTPUT_PLOT_OPTIONS, 10204) \
    X(DAYLIGHT_SHELL_EVENTS, KV_PLOT_HEADER, 10205)         \
    X(DAYLIGHT_SHELL_EVENTS, KV_ENERGY_PLOT, 10220)         \
    X(DAYLIGHT_SHELL_EVENTS, KV_VISUALIZATION, 10221)       \
    X(DAYLIGHT_SHELL_EVENTS, KV_CALCULATE, 10301)           \
    X(DAYLIGHT_SHELL_EVENTS, KV_RUN_LINK, 10302)            \
    X(DAYLIGHT_SHELL_EVENTS, KV_DOS_SHELL, 10351)           \
    X(DAYLIGHT_SHELL_EVENTS, KV_HELP_GENERAL, 10401)        \
    X(DAYLIGHT_SHELL_EVENTS, KV_HELP_INDEX, 10402)          \
    X(OPTION_EVENTS, KV_CAD_OPTIONS, 15225)

// The daylight shell's model dialogs (simple model, windows, general
// parameters, site, materials, luminaire, sky): what their user functions
// and buttons post to the dialog itself, one family per dialog (the two
// window dialogs share theirs).
constexpr EVENT_RANGE KV_SIMPLE_MODEL_PROGRAM_EVENTS{12000, 12001};
constexpr EVENT_RANGE KV_WINDOW_PROGRAM_EVENTS{12000, 12004};
constexpr EVENT_RANGE KV_GENERAL_PARAMETERS_PROGRAM_EVENTS{12000, 12001};
constexpr EVENT_RANGE KV_SITE_PROGRAM_EVENTS{12001, 12003};
constexpr EVENT_RANGE KV_LUMINAIRE_PROGRAM_EVENTS{12001, 12002};
#define MV_KV_MODEL_DIALOG_EVENTS(X)                                         \
    X(KV_SIMPLE_MODEL_PROGRAM_EVENTS, KV_NO_OUTDOOR_OBSTRUCTION, 12000)      \
    X(KV_SIMPLE_MODEL_PROGRAM_EVENTS, KV_ONE_OUTDOOR_OBSTRUCTION, 12001)     \
    X(KV_WINDOW_PROGRAM_EVENTS, KV_NO_CURTAIN, 12000)                        \
    X(KV_WINDOW_PROGRAM_EVENTS, KV_CURTAIN, 12001)                           \
    X(KV_WINDOW_PROGRAM_EVENTS, KV_NO_OVERHANG, 12002)                       \
    X(KV_WINDOW_PROGRAM_EVENTS, KV_OVERHANG, 12003)                          \
    X(KV_WINDOW_PROGRAM_EVENTS, KV_CHANGE_WINDOW, 12004)                     \
    X(KV_GENERAL_PARAMETERS_PROGRAM_EVENTS, KV_ACCURACY_PRESET, 12000)       \
    X(KV_GENERAL_PARAMETERS_PROGRAM_EVENTS, KV_ACCURACY_USER_DEFINED, 12001) \
    X(KV_SITE_PROGRAM_EVENTS, KV_SITE_SUN_AND_IRRADIANCE, 12001)             \
    X(KV_SITE_PROGRAM_EVENTS, KV_SITE_GEOGRAPHICAL, 12002)                   \
    X(KV_SITE_PROGRAM_EVENTS, KV_SITE_SUN_AND_ATMOSPHERE, 12003)             \
    X(KV_LUMINAIRE_PROGRAM_EVENTS, KV_USE_LUMINAIRE_GROUP, 12001)            \
    X(KV_LUMINAIRE_PROGRAM_EVENTS, KV_SELECT_LUMINAIRE_FILE, 12002)

// The daylight shell's option, energy and import dialogs (the energy
// dialogs are shown by the Radiance shell too): what their buttons and user
// functions post to the dialog itself, and the completion events of their
// file sub-dialogs. Each dialog gives these numbers meanings of its own.
constexpr EVENT_RANGE KV_INPUT_OPTIONS_EVENTS{15050, 15050};
constexpr EVENT_RANGE KV_OUTPUT_OPTIONS_PROGRAM_EVENTS{12010, 12090};
constexpr EVENT_RANGE KV_OUTPUT_OPTIONS_EVENTS{15050, 15050};
constexpr EVENT_RANGE KV_CAD_OPTIONS_EVENTS{15050, 15052};
constexpr EVENT_RANGE LIGHTING_SYSTEM_PROGRAM_EVENTS{12010, 12051};
constexpr EVENT_RANGE LIGHTING_SYSTEM_EVENTS{15050, 15050};
constexpr EVENT_RANGE OCCUPANCY_PROGRAM_EVENTS{12001, 12013};
constexpr EVENT_RANGE SUM_FILES_EVENTS{15130, 15262};

#define MV_KV_OPTION_DIALOG_EVENTS(X)                                              \
    X(KV_INPUT_OPTIONS_EVENTS, KV_INPUT_PLOT_TARGET_FILE, 15050)                   \
    X(KV_OUTPUT_OPTIONS_PROGRAM_EVENTS, KV_PLOT_ISOLUX, 12010)                     \
    X(KV_OUTPUT_OPTIONS_PROGRAM_EVENTS, KV_PLOT_SECTION, 12011)                    \
    X(KV_OUTPUT_OPTIONS_PROGRAM_EVENTS, KV_PLOT_3D, 12012)                         \
    X(KV_OUTPUT_OPTIONS_PROGRAM_EVENTS, KV_ONE_CONTOUR_LINE, 12070)                \
    X(KV_OUTPUT_OPTIONS_PROGRAM_EVENTS, KV_MULTIPLE_CONTOUR_LINES, 12071)          \
    X(KV_OUTPUT_OPTIONS_PROGRAM_EVENTS, KV_SECTIONS_OVERVIEW, 12080)               \
    X(KV_OUTPUT_OPTIONS_PROGRAM_EVENTS, KV_SECTIONS_SELECTED, 12081)               \
    X(KV_OUTPUT_OPTIONS_PROGRAM_EVENTS, KV_AUTOMATIC_CONTOURS, 12090)              \
    X(KV_OUTPUT_OPTIONS_EVENTS, KV_OUTPUT_PLOT_TARGET_FILE, 15050)                 \
    X(KV_CAD_OPTIONS_EVENTS, KV_CAD_MAPPING_FILE, 15050)                           \
    X(KV_CAD_OPTIONS_EVENTS, KV_CAD_PARAMETERS_FILE, 15051)                        \
    X(KV_CAD_OPTIONS_EVENTS, KV_CAD_TARGET_INPUT_FILE, 15052)                      \
    X(LIGHTING_SYSTEM_PROGRAM_EVENTS, LIGHTING_SHADING_WITH_COEFFICIENT, 12010)    \
    X(LIGHTING_SYSTEM_PROGRAM_EVENTS, LIGHTING_NO_SHADING, 12011)                  \
    X(LIGHTING_SYSTEM_PROGRAM_EVENTS, LIGHTING_SHADING_WITHOUT_COEFFICIENT, 12012) \
    X(LIGHTING_SYSTEM_PROGRAM_EVENTS, LIGHTING_ALL_REF_POINTS, 12050)              \
    X(LIGHTING_SYSTEM_PROGRAM_EVENTS, LIGHTING_SELECTED_REF_POINTS, 12051)         \
    X(LIGHTING_SYSTEM_EVENTS, LIGHTING_SUNSHINE_FILE, 15050)                       \
    X(OCCUPANCY_PROGRAM_EVENTS, OCCUPANCY_WHOLE_WEEK, 12001)                       \
    X(OCCUPANCY_PROGRAM_EVENTS, OCCUPANCY_WEEKENDS_IN_SEQUENCE, 12002)             \
    X(OCCUPANCY_PROGRAM_EVENTS, OCCUPANCY_WEEKEND_PERCENTAGE, 12003)               \
    X(OCCUPANCY_PROGRAM_EVENTS, OCCUPANCY_HOLIDAY_FILE, 12013)                     \
    X(SUM_FILES_EVENTS, SUM_FILES_ADD, 15130)                                      \
    X(SUM_FILES_EVENTS, SUM_FILES_REMOVE, 15131)                                   \
    X(SUM_FILES_EVENTS, SUM_FILES_PLOT, 15262)

#define MV_DAYLIGHT_SHELL_EVENTS(X) \
    MV_KV_WINDOW_EVENTS(X)          \
    MV_KV_MODEL_DIALOG_EVENTS(X)    \
    MV_KV_OPTION_DIALOG_EVENTS(X)

// The Radiance control-file shell window's menu items and buttons (and the
// events its dialogs send it).
#define MV_RIF_WINDOW_EVENTS(X)                             \
    X(RADIANCE_SHELL_EVENTS, RIF_NEW_FILE, 15001)           \
    X(RADIANCE_SHELL_EVENTS, RIF_OPEN_FILE, 15002)          \
    X(RADIANCE_SHELL_EVENTS, RIF_SAVE_FILE, 15003)          \
    X(RADIANCE_SHELL_EVENTS, RIF_SAVE_FILE_AS, 15004)       \
    X(RADIANCE_SHELL_EVENTS, RIF_CLOSE_FILE, 15005)         \
    X(RADIANCE_SHELL_EVENTS, RIF_EXIT, 15006)               \
    X(RADIANCE_SHELL_EVENTS, RIF_CAD_IMPORT_NEW, 15030)     \
    X(RADIANCE_SHELL_EVENTS, RIF_DOS_SHELL, 15060)          \
    X(RADIANCE_SHELL_EVENTS, RIF_ADD_SCENE, 15101)          \
    X(RADIANCE_SHELL_EVENTS, RIF_DELETE_SCENE, 15102)       \
    X(RADIANCE_SHELL_EVENTS, RIF_ADD_VIEW, 15103)           \
    X(RADIANCE_SHELL_EVENTS, RIF_EDIT_VIEW, 15104)          \
    X(RADIANCE_SHELL_EVENTS, RIF_DELETE_VIEW, 15105)        \
    X(RADIANCE_SHELL_EVENTS, RIF_USED_FILES, 15106)         \
    X(RADIANCE_SHELL_EVENTS, RIF_PICTURE_OPTIONS, 15107)    \
    X(RADIANCE_SHELL_EVENTS, RIF_CAD_IMPORT, 15110)         \
    X(RADIANCE_SHELL_EVENTS, RIF_ADDITIONAL_OPTIONS, 15111) \
    X(RADIANCE_SHELL_EVENTS, RIF_SKY, 15112)                \
    X(RADIANCE_SHELL_EVENTS, RIF_FILE_INFO, 15113)          \
    X(RADIANCE_SHELL_EVENTS, RIF_EDIT_SCENE, 15120)         \
    X(RADIANCE_SHELL_EVENTS, RIF_OBJVIEW, 15121)            \
    X(RADIANCE_SHELL_EVENTS, RIF_GETBBOX, 15122)            \
    X(RADIANCE_SHELL_EVENTS, RIF_TRANSFORM_SCENE, 15123)    \
    X(RADIANCE_SHELL_EVENTS, RIF_IMPORT_LUMINAIRE, 15124)   \
    X(RADIANCE_SHELL_EVENTS, RIF_ADD_MATERIAL, 15130)       \
    X(RADIANCE_SHELL_EVENTS, RIF_ADD_ILLUM, 15132)          \
    X(RADIANCE_SHELL_EVENTS, RIF_ADD_OBJECT, 15134)         \
    X(RADIANCE_SHELL_EVENTS, RIF_SCENE_UP, 15140)           \
    X(RADIANCE_SHELL_EVENTS, RIF_SCENE_DOWN, 15141)         \
    X(RADIANCE_SHELL_EVENTS, RIF_SITE, 15162)               \
    X(RADIANCE_SHELL_EVENTS, RIF_LIGHTING_SYSTEM, 15163)    \
    X(RADIANCE_SHELL_EVENTS, RIF_OCCUPANCY, 15164)          \
    X(RADIANCE_SHELL_EVENTS, RIF_DXF_IMPORT, 15171)         \
    X(RADIANCE_SHELL_EVENTS, RIF_START_RAD, 15201)          \
    X(RADIANCE_SHELL_EVENTS, RIF_DISPLAY_OPTIONS, 15203)    \
    X(RADIANCE_SHELL_EVENTS, RIF_DISPLAY_PICTURE, 15204)    \
    X(RADIANCE_SHELL_EVENTS, RIF_EXPORT_PICTURE, 15205)     \
    X(RADIANCE_SHELL_EVENTS, RIF_EXPORT_OPTIONS, 15206)     \
    X(RADIANCE_SHELL_EVENTS, RIF_DAYFACT, 15210)            \
    X(RADIANCE_SHELL_EVENTS, RIF_FALSECOLOR, 15211)         \
    X(RADIANCE_SHELL_EVENTS, RIF_EDITOR, 15221)             \
    X(RADIANCE_SHELL_EVENTS, RIF_CAD_OPTIONS, 15225)        \
    X(RADIANCE_SHELL_EVENTS, RIF_DXF_OPTIONS, 15226)        \
    X(RADIANCE_SHELL_EVENTS, RIF_ENERGY_PLOT, 15262)        \
    X(RADIANCE_SHELL_EVENTS, RIF_START_ORBALIX, 15263)      \
    X(RADIANCE_SHELL_EVENTS, RIF_HELP_GENERAL, 15301)       \
    X(RADIANCE_SHELL_EVENTS, RIF_HELP_INDEX, 15302)

// The Radiance shell's dialogs: what their buttons and user functions post
// to the dialog itself and the completion events of their file dialogs, one
// family per dialog (the window's add buttons of the used-files dialog are
// the window's own events).
constexpr EVENT_RANGE RIF_VIEW_PROGRAM_EVENTS{12000, 12002};       // DLG_RIF_EDIT_VIEW
constexpr EVENT_RANGE RIF_USED_FILES_EVENTS{15131, 15135};         // DLG_RIF_USED_FILES
constexpr EVENT_RANGE RIF_PICTURE_PROGRAM_EVENTS{12000, 12001};    // DLG_RIF_PICTURE_OPTIONS
constexpr EVENT_RANGE RIF_SIMULATION_EVENTS{15202, 15202};         // DLG_RIF_SIMULATION_OPTIONS
constexpr EVENT_RANGE RIF_DISPLAY_PROGRAM_EVENTS{12000, 12001};    // DLG_RIF_DISPLAY_OPTIONS
constexpr EVENT_RANGE RIF_CAD_OPTIONS_EVENTS{15050, 15225};        // DLG_RIF_CAD_OPTIONS
constexpr EVENT_RANGE RIF_DXF_OPTIONS_EVENTS{15050, 15052};        // DLG_RIF_DXF_OPTIONS
constexpr EVENT_RANGE RIF_SKY_EVENTS{15225, 15225};                // DLG_RIF_SKY
constexpr EVENT_RANGE RIF_START_PRG_PROGRAM_EVENTS{12001, 12001};  // DLG_START_PRG_OPTIONS
constexpr EVENT_RANGE RIF_ORBALIX_EVENTS{15050, 15050};            // DLG_RIF_ORBALIX_OPTIONS
#define MV_RIF_DIALOG_EVENTS(X)                                       \
    X(RIF_VIEW_PROGRAM_EVENTS, RIF_VIEW_PREDEFINED, 12000)            \
    X(RIF_VIEW_PROGRAM_EVENTS, RIF_VIEW_USER_DEFINED, 12001)          \
    X(RIF_VIEW_PROGRAM_EVENTS, RIF_VIEW_FROM_FILE, 12002)             \
    X(RIF_USED_FILES_EVENTS, RIF_REMOVE_MATERIAL, 15131)              \
    X(RIF_USED_FILES_EVENTS, RIF_REMOVE_ILLUM, 15133)                 \
    X(RIF_USED_FILES_EVENTS, RIF_REMOVE_OBJECT, 15135)                \
    X(RIF_PICTURE_PROGRAM_EVENTS, RIF_ZONE_BOUNDING_BOX, 12000)       \
    X(RIF_PICTURE_PROGRAM_EVENTS, RIF_ZONE_USER_DEFINED, 12001)       \
    X(RIF_SIMULATION_EVENTS, RIF_SIMULATION_OK, 15202)                \
    X(RIF_DISPLAY_PROGRAM_EVENTS, RIF_DISPLAY_SET_GAMMA, 12000)       \
    X(RIF_DISPLAY_PROGRAM_EVENTS, RIF_DISPLAY_SET_EXPOSURE, 12001)    \
    X(RIF_CAD_OPTIONS_EVENTS, RIF_CAD_MAPPING_FILE, 15050)            \
    X(RIF_CAD_OPTIONS_EVENTS, RIF_CAD_PARAMETERS_FILE, 15051)         \
    X(RIF_CAD_OPTIONS_EVENTS, RIF_CAD_SCENE_FILE, 15052)              \
    X(RIF_CAD_OPTIONS_EVENTS, RIF_CAD_TARGET_RADIANCE, 15060)         \
    X(RIF_CAD_OPTIONS_EVENTS, RIF_CAD_TARGET_ORBALIX, 15061)          \
    X(RIF_CAD_OPTIONS_EVENTS, RIF_CAD_EDIT_MAPPING, 15225)            \
    X(RIF_DXF_OPTIONS_EVENTS, RIF_DXF_MATERIAL_FILE, 15050)           \
    X(RIF_DXF_OPTIONS_EVENTS, RIF_DXF_SCENE_FILE, 15052)              \
    X(RIF_SKY_EVENTS, RIF_SKY_OUTPUT_FILE, 15225)                     \
    X(RIF_START_PRG_PROGRAM_EVENTS, RIF_START_PRG_OUTPUT_FILE, 12001) \
    X(RIF_ORBALIX_EVENTS, RIF_ORBALIX_SUMMARY_FILE, 15050)

#define MV_RADIANCE_SHELL_EVENTS(X) \
    MV_RIF_WINDOW_EVENTS(X)         \
    MV_RIF_DIALOG_EVENTS(X)

// Every family.
#define MV_SHELL_EVENTS(X)      \
    MV_DIALOG_EVENTS(X)         \
    MV_MAIN_WINDOW_EVENTS(X)    \
    MV_MAPPING_EDITOR_EVENTS(X) \
    MV_DXF_OPTIONS_EVENTS(X)    \
    MV_SSP_DIALOG_EVENTS(X)     \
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
