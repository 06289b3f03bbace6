// The suite's base window: menu and buttons that open the two shell windows,
// the core dialogs, the DOS shell, the modeller, help and exit.
#pragma once
#include <cstdint>

#include "kit/kit.h"
#include "shell/core/events.h"

class OPTIONS_DIRECTORY_SERVICE;
class DLG_MIRT_DXF_OPTIONS;
class DLG_CREATE_SSP_FILE;
class DLG_MIRT_PREFERENCES;
class KV_MAIN_WINDOW;
class RIF_MAIN_WINDOW;

// Help numbers that the help events show.
constexpr int MIRT_HELP_GENERAL_TOPIC = 25;
constexpr int MIRT_HELP_INDEX_TOPIC = 0;

class MIRT_MAIN_WINDOW : public UIW_WINDOW {
public:
    // Loads "MIRT_MAIN_WINDOW", then creates the shell windows (unless left
    // out by their option) and the core dialogs, all hidden; nothing more
    // when the storage lacks the main window (the start-up then ends).
    MIRT_MAIN_WINDOW();
    // Takes the objects below off the screen and deletes them.
    ~MIRT_MAIN_WINDOW() override;
    int HandleEvent(const UI_EVENT& event) override;

    // Follow-ups of the DXF file dialog's and the sunshine dialog's OK.
    int RunDxfImport();
    int16_t RunSunshineProbability();

    OPTIONS_DIRECTORY_SERVICE* dxf_file_dialog = nullptr;
    DLG_MIRT_DXF_OPTIONS* dxf_options_dialog = nullptr;
    DLG_CREATE_SSP_FILE* ssp_dialog = nullptr;
    DLG_MIRT_PREFERENCES* preferences_dialog = nullptr;
    KV_MAIN_WINDOW* kelvorant_window = nullptr;  // null when left out by -r
    RIF_MAIN_WINDOW* radiance_window = nullptr;  // null when left out by -s

private:
    void ToggleShellWindow(UIW_WINDOW* window, bool keep_when_minimized);
};

// The about window: for EVENT_SELECT, a new "MIRT_INFO_ABOUT" window titled
// with version_title, centred and put on the screen. Gives the code.
int MirtovaAbout(UI_WINDOW_OBJECT* object, UI_EVENT& event, int code);

// Registers the main window's user functions with the resource storage.
void RegisterMainWindowFunctions();
