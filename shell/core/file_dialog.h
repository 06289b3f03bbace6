// The shells' file-selection dialog, built by code: drives, directories,
// filters, files and a name field. Browsing moves the process's current
// directory; the destructor returns to the directory of creation.
#pragma once
#include <string>

#include "shell/core/dialog.h"
#include "shell/core/dir_browser.h"

// String identifiers of the dialog's controls.
extern const char* const FILE_NAME_FIELD;    // "FILE_NAME"
extern const char* const FILE_LIST_ID;       // "FILE_LIST"
extern const char* const FILTER_LIST_ID;     // "FILTER_LIST"
extern const char* const DIRECTORY_FIELD;    // "DIRECTORY_NAME"
extern const char* const DIRECTORY_LIST_ID;  // "DIRECTORY_LIST"
extern const char* const DRIVE_LIST_ID;      // "DRIVE_LIST"

class DIRECTORY_SERVICE : public MV_DIALOG {
public:
    // `filters` ends with a record of empty text (null: none); "All files
    // (*.*)" is always added. A null or empty title gives "select a file".
    DIRECTORY_SERVICE(UI_WINDOW_OBJECT* owner, const FILE_FILTER_RECORD* filters, const char* title,
                      uint16_t flags);
    // Returns to the start drive and directory (staying put when that
    // directory is gone), then destroys the window.
    ~DIRECTORY_SERVICE() override;

    int HandleEvent(const UI_EVENT& event) override;

    // The current directory, a "/" unless it ends with one, and the text of
    // the name field. No length limit.
    std::string GetSelectedPath() const;
    void GetSelectedPath(std::string& buffer) const { buffer = GetSelectedPath(); }

    void FillDirectoryList();
    void FillDriveList();
    void FillFileList();
    void FillFilterList();

    const DIRECTORY_BROWSER& Browser() const { return browser_; }
    // The pattern of the filter combo's text ("*.*" when it names none).
    std::string CurrentPattern() const;

    UIW_BUTTON* ok_button = nullptr;
    UIW_BUTTON* cancel_button = nullptr;
    UIW_BUTTON* help_button = nullptr;
    UIW_STRING* name_field = nullptr;
    UIW_STRING* directory_field = nullptr;
    UIW_VT_LIST* file_list = nullptr;
    UIW_VT_LIST* directory_list = nullptr;
    UIW_COMBO_BOX* filter_list = nullptr;
    UIW_COMBO_BOX* drive_list = nullptr;

protected:
    // The options button of the derived dialog goes in before the border.
    DIRECTORY_SERVICE(UI_WINDOW_OBJECT* owner, const FILE_FILTER_RECORD* filters, const char* title,
                      uint16_t flags, int option_event);
    UIW_BUTTON* options_button_ = nullptr;

private:
    void Build(const char* title, int option_event);
    void Validate();
    void ChangeDrive(const std::string& item_text);
    void AfterChange();
    void ShowDirectory();
    void SelectDriveItem(int drive);
    bool Shown() const;

    DIRECTORY_BROWSER browser_;
};

class OPTIONS_DIRECTORY_SERVICE : public DIRECTORY_SERVICE {
public:
    // As DIRECTORY_SERVICE, with a button "O&ptions..." that sends
    // `option_event` (OPTION_EVENT_FIRST to OPTION_EVENT_LAST) to the owner.
    OPTIONS_DIRECTORY_SERVICE(UI_WINDOW_OBJECT* owner, const FILE_FILTER_RECORD* filters,
                              const char* title, uint16_t flags, int option_event);
    int HandleEvent(const UI_EVENT& event) override;
    UIW_BUTTON* OptionsButton() const { return options_button_; }
};

// The Drive Error window: "The specified drive "%c" cannot be read." with
// Retry and Cancel, run in its own event loop. `retry` tries the drive
// again. Gives true when a retry succeeded. While one is open, another
// fails at once.
bool RunDriveErrorWindow(const DRIVE_ENTRY& drive, const std::function<bool()>& retry);
// The text line of that window.
std::string DriveErrorText(const DRIVE_ENTRY& drive);
