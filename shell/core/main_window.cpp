#include "shell/core/main_window.h"

#include <new>

#include "shell/core/dxf_import.h"
#include "shell/core/dxf_options_dialog.h"
#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/message_boxes.h"
#include "shell/core/modeller.h"
#include "shell/core/preferences_dialog.h"
#include "shell/core/runners.h"
#include "shell/core/screen_manager.h"
#include "shell/core/stand_ins.h"
#include "shell/core/sunshine_run.h"
#include "shell/daylight/main_window.h"
#include "shell/daylight/ssp_dialog.h"
#include "shell/radiance/rif_main_window.h"

namespace {

constexpr int kDxfFileDialogHelp = 4;

}  // namespace

MIRT_MAIN_WINDOW::MIRT_MAIN_WINDOW() : UIW_WINDOW("MIRT_MAIN_WINDOW") {
    if (UI_SCREEN_MANAGER* screen = ShellScreen()) screen->CenterWindow(this);
    SetTitle(version_title);
    // Without its window the storage is damaged and the start-up ends: what
    // it reports is the main window, not the dialogs behind it.
    if (!LoadedFromStorage()) return;

    if (daylight_shell_enabled) kelvorant_window = new (std::nothrow) KV_MAIN_WINDOW();
    if (radiance_shell_enabled) radiance_window = new (std::nothrow) RIF_MAIN_WINDOW();

    static const FILE_FILTER_RECORD dxf_filters[] = {{"3D-DXF (*.dxf)", "*.dxf"}, {"", ""}};
    dxf_file_dialog = new (std::nothrow)
        OPTIONS_DIRECTORY_SERVICE(this, dxf_filters, "Import DXF File",
                                  FILE_NO_WILDCARDS | FILE_MUST_EXIST, MIRT_DXF_OPTIONS);

    dxf_options_dialog = new (std::nothrow) DLG_MIRT_DXF_OPTIONS(this);
    preferences_dialog = new (std::nothrow) DLG_MIRT_PREFERENCES(this);
    if (preferences_dialog) preferences_dialog->LoadFromRecord(preferences);
    ssp_dialog = new (std::nothrow) DLG_CREATE_SSP_FILE(this);

    bool complete = (!daylight_shell_enabled || kelvorant_window) &&
                    (!radiance_shell_enabled || radiance_window) && dxf_file_dialog &&
                    dxf_options_dialog && preferences_dialog && ssp_dialog;
    if (!complete) {
        ShowErrorBox("mvshell: memory allocation for menu(s)/dialog(s) failed.");
        return;
    }
    if (kelvorant_window) kelvorant_window->status |= OS_MAXIMIZED;
    if (radiance_window) radiance_window->status |= OS_MAXIMIZED;
    if (UIW_BUTTON* options = dxf_file_dialog->OptionsButton()) options->SetText("&Options...");
    dxf_file_dialog->help_context = kDxfFileDialogHelp;
}

MIRT_MAIN_WINDOW::~MIRT_MAIN_WINDOW() {
    // The objects live as long as the program; they go with the window at
    // its end, whether shown or hidden.
    UI_WINDOW_OBJECT* owned[] = {dxf_file_dialog,    dxf_options_dialog, ssp_dialog,
                                 preferences_dialog, kelvorant_window,   radiance_window};
    UI_SCREEN_MANAGER* screen = ShellScreen();
    for (UI_WINDOW_OBJECT* object : owned) {
        if (!object) continue;
        if (screen && screen->IndexOfNode(object) >= 0) screen->RemoveChild(object);
        delete object;
    }
}

void MIRT_MAIN_WINDOW::ToggleShellWindow(UIW_WINDOW* window, bool keep_when_minimized) {
    UI_SCREEN_MANAGER* screen = ShellScreen();
    if (!screen) return;
    if (screen->IndexOfNode(window) < 0) {
        window->status |= OS_MAXIMIZED;
        screen->InsertChild(window);
    } else if (keep_when_minimized && (window->status & OS_MINIMIZED)) {
        // A minimized window stays and comes back at full size.
        window->status &= ~OS_MINIMIZED;
        window->status |= OS_MAXIMIZED;
        screen->InsertChild(window);
    } else {
        screen->RemoveChild(window);
    }
}

int MIRT_MAIN_WINDOW::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case EVENT_KEY:
        if (event.raw_code != 0x2D00) return UIW_WINDOW::HandleEvent(event);  // Alt+X
        UI_KIT::Post(MIRT_EXIT);
        break;
    case MIRT_EXIT:
        UI_KIT::Post(EVENT_CLOSE);  // the base window's close asks ConfirmExit
        break;
    case MIRT_GO_SYSTEM:
        ShowMessageBox("go system called", "Message");
        RunCommandLine("command.com", this, RUN_TEXT_SCREEN);
        break;
    case MIRT_PREFERENCES:
        ToggleDialog(preferences_dialog, MIRT_PREFERENCES);
        break;
    case MIRT_DXF_IMPORT_EVENT:
        if (ToggleDialog(dxf_file_dialog, MIRT_DXF_IMPORT_EVENT) == DIALOG_TOGGLE::TAKEN_OFF)
            RunDxfImport();
        break;
    case MIRT_START_MODELLER:
        StartModeller(this);
        break;
    case MIRT_KELVORANT_SHELL:
        if (!kelvorant_window)
            ShowWarningBox("This option is not available.");
        else
            ToggleShellWindow(kelvorant_window, true);
        break;
    case MIRT_RADIANCE_SHELL:
        if (!radiance_window)
            ShowWarningBox("This option is not available.");
        else
            ToggleShellWindow(radiance_window, false);
        break;
    case MIRT_HELP_GENERAL:
        if (help_display) help_display->ShowHelpTopic(MIRT_HELP_GENERAL_TOPIC);
        break;
    case MIRT_HELP_INDEX:
        if (help_display) help_display->ShowHelpTopic(MIRT_HELP_INDEX_TOPIC);
        break;
    case MIRT_SUNSHINE_PROBABILITY:
        if (ToggleDialog(ssp_dialog, MIRT_SUNSHINE_PROBABILITY) == DIALOG_TOGGLE::TAKEN_OFF)
            RunSunshineProbability();
        break;
    case MIRT_DXF_OPTIONS:
        ToggleDialog(dxf_options_dialog, MIRT_DXF_OPTIONS);
        break;
    default:
        return UIW_WINDOW::HandleEvent(event);
    }
    return event.type;
}

int MIRT_MAIN_WINDOW::RunDxfImport() {
    // korbest runs in the current directory, the one the file dialog moved to.
    SpawnProgram(
        kDxfConverter, this, kDxfImportFlags,
        KorbestArguments(dxf_options_dialog->GetOptionsText(), dxf_file_dialog->GetSelectedPath()));
    return 0;
}

int16_t MIRT_MAIN_WINDOW::RunSunshineProbability() {
    return RunSunshinePrograms(ssp_dialog->Values(), this);
}

int MirtovaAbout(UI_WINDOW_OBJECT*, UI_EVENT&, int code) {
    if (code != EVENT_SELECT) return code;
    UI_SCREEN_MANAGER* screen = ShellScreen();
    auto* about = new (std::nothrow) UIW_WINDOW("MIRT_INFO_ABOUT");
    if (!about || !screen) {
        delete about;
        return code;
    }
    if (!about->LoadedFromStorage()) {  // nothing to show
        delete about;
        return code;
    }
    about->SetTitle(version_title);
    screen->CenterWindow(about);
    screen->InsertChild(about);
    return code;
}

void RegisterMainWindowFunctions() {
    UI_STORAGE::RegisterUserFunction("MirtovaAbout", MirtovaAbout);
}
