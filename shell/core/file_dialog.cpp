#include "shell/core/file_dialog.h"

#include <algorithm>

#include "common/textfile.h"
#include "kit/managers.h"
#include "kit/messages.h"
#include "shell/core/message_boxes.h"

const char* const FILE_NAME_FIELD = "FILE_NAME";
const char* const FILE_LIST_ID = "FILE_LIST";
const char* const FILTER_LIST_ID = "FILTER_LIST";
const char* const DIRECTORY_FIELD = "DIRECTORY_NAME";
const char* const DIRECTORY_LIST_ID = "DIRECTORY_LIST";
const char* const DRIVE_LIST_ID = "DRIVE_LIST";

namespace {

// Linux names and paths are long; the fields take what the system takes.
constexpr int kNameFieldMax = 4096;
constexpr int kDirectoryFieldMax = 65536;
constexpr size_t kItemWidth = 22;

void PostWithText(int type, const std::string& text) {
    UI_EVENT event(type);
    event.text = text;
    UI_KIT::Post(event);
}

UIW_BUTTON* NewItem(const std::string& text, const std::string& image, USER_FUNCTION function) {
    return new UIW_BUTTON(0, 0, static_cast<int>(kItemWidth), text, BTF_NO_FLAGS, OF_NO_FLAGS,
                          std::move(function), 0, image);
}

bool drive_error_open = false;

}  // namespace

DIRECTORY_SERVICE::DIRECTORY_SERVICE(UI_WINDOW_OBJECT* owner_window,
                                     const FILE_FILTER_RECORD* filters, const char* title,
                                     uint16_t flags)
    : DIRECTORY_SERVICE(owner_window, filters, title, flags, 0) {}

DIRECTORY_SERVICE::DIRECTORY_SERVICE(UI_WINDOW_OBJECT* owner_window,
                                     const FILE_FILTER_RECORD* filters, const char* title,
                                     uint16_t flags, int option_event)
    : MV_DIALOG(owner_window, 3, 0, 71, 11), browser_(filters) {
    dialog_flags = flags;
    Build(title, option_event);
}

DIRECTORY_SERVICE::~DIRECTORY_SERVICE() { browser_.ReturnToStart(); }

void DIRECTORY_SERVICE::Build(const char* title, int option_event) {
    Add(new UIW_BORDER);
    Add(new UIW_SYSTEM_BUTTON(true));
    Add(new UIW_TITLE(title && *title ? title : "select a file"));

    Add(new UIW_PROMPT(2, 0, "Filename:"));
    name_field = new UIW_STRING(2, 1, 23, "", kNameFieldMax);
    name_field->string_id = FILE_NAME_FIELD;
    name_field->value = FILE_DIALOG_OK;  // Enter acts as OK
    Add(name_field);
    file_list = new UIW_VT_LIST(2, 2, 23, 5);
    file_list->string_id = FILE_LIST_ID;
    file_list->Add(new UIW_SCROLL_BAR);
    Add(file_list);
    Add(new UIW_PROMPT(2, 7, "List of Filters:"));
    const int filter_rows = std::min<int>(static_cast<int>(browser_.Filters().size()), 4);
    filter_list = new UIW_COMBO_BOX(2, 8, 28, filter_rows);
    filter_list->string_id = FILTER_LIST_ID;
    if (browser_.Filters().size() > 4) filter_list->Add(new UIW_SCROLL_BAR);
    Add(filter_list);

    Add(new UIW_PROMPT(27, 0, "Directory:"));
    directory_field =
        new UIW_STRING(27, 1, 23, "", kDirectoryFieldMax, OF_VIEW_ONLY | OF_NOT_SELECTABLE);
    directory_field->string_id = DIRECTORY_FIELD;
    Add(directory_field);
    directory_list = new UIW_VT_LIST(27, 2, 24, 5);
    directory_list->string_id = DIRECTORY_LIST_ID;
    directory_list->Add(new UIW_SCROLL_BAR);
    Add(directory_list);
    Add(new UIW_PROMPT(32, 7, "List of Drives:"));
    drive_list = new UIW_COMBO_BOX(32, 8, 19, 4);
    drive_list->string_id = DRIVE_LIST_ID;
    drive_list->Add(new UIW_SCROLL_BAR);
    Add(drive_list);

    ok_button =
        new UIW_BUTTON(54, 1, 13, "&Ok", BTF_NO_FLAGS, OF_NO_FLAGS, nullptr, FILE_DIALOG_OK);
    cancel_button = new UIW_BUTTON(54, 3, 13, "&Cancel", BTF_NO_FLAGS, OF_NO_FLAGS, nullptr,
                                   FILE_DIALOG_CANCEL);
    help_button =
        new UIW_BUTTON(54, 5, 13, "&Help", BTF_NO_FLAGS, OF_NO_FLAGS, nullptr, FILE_DIALOG_HELP);
    Add(ok_button);
    Add(cancel_button);
    Add(help_button);
    if (option_event) {
        options_button_ = new UIW_BUTTON(54, 7, 13, "O&ptions...", BTF_NO_FLAGS, OF_NO_FLAGS,
                                         nullptr, option_event);
        Add(options_button_);
    }

    if (UI_KIT::screen_manager) UI_KIT::screen_manager->CenterWindow(this);
    advanced_flags |= AF_MODAL | AF_KEEP_OBJECT | AF_NO_MINIMIZE;
    ShowDirectory();
    name_field->SetText(browser_.Filters().front().pattern);

    FillFilterList();
    FillDriveList();
    FillDirectoryList();
    FillFileList();
}

bool DIRECTORY_SERVICE::Shown() const {
    return !UI_KIT::screen_manager || UI_KIT::screen_manager->IsShown(this);
}

std::string DIRECTORY_SERVICE::GetSelectedPath() const {
    return JoinSelectedPath(browser_.Directory(), name_field ? name_field->Text() : std::string());
}

std::string DIRECTORY_SERVICE::CurrentPattern() const {
    return PatternForFilterText(browser_.Filters(),
                                filter_list ? filter_list->Text() : std::string());
}

void DIRECTORY_SERVICE::ShowDirectory() {
    if (directory_field) directory_field->SetText(browser_.Directory());
}

void DIRECTORY_SERVICE::FillFilterList() {
    if (!filter_list) return;
    filter_list->Clear();
    const std::vector<FILTER_ENTRY>& filters = browser_.Filters();
    for (size_t i = 0; i < filters.size(); ++i) {
        UIW_BUTTON* item = NewItem(filters[i].text, "", [](UI_WINDOW_OBJECT*, UI_EVENT&, int code) {
            if (code == EVENT_SELECT) UI_KIT::Post(FILE_DIALOG_FILTER);
            return code;
        });
        item->number_id = static_cast<int>(i);
        item->value = static_cast<int>(i);
        filter_list->Add(item);
    }
    filter_list->SetCurrentIndex(0);
    filter_list->SetText(filters.front().text);
}

void DIRECTORY_SERVICE::FillDriveList() {
    if (!drive_list) return;
    drive_list->Clear();
    std::vector<DRIVE_ENTRY> drives = CurrentFileDrives().Drives();
    for (size_t i = 0; i < drives.size(); ++i) {
        const std::string text = drives[i].name;
        UIW_BUTTON* item = NewItem(text, DriveImage(drives[i].kind),
                                   [text](UI_WINDOW_OBJECT*, UI_EVENT&, int code) {
                                       if (code == EVENT_SELECT)
                                           PostWithText(FILE_DIALOG_DRIVE, text);
                                       return code;
                                   });
        item->number_id = DRIVE_ITEM_ID_BASE + static_cast<int>(i);
        drive_list->Add(item);
    }
    SelectDriveItem(browser_.Drive());
}

void DIRECTORY_SERVICE::SelectDriveItem(int drive) {
    for (int i = 0; i < drive_list->Count(); ++i) {
        UI_WINDOW_OBJECT* item = drive_list->Item(i);
        if (item->number_id == DRIVE_ITEM_ID_BASE + drive) {
            drive_list->SetCurrentIndex(i);
            drive_list->SetText(item->Text());
            drive_list->Redisplay();
            return;
        }
    }
}

void DIRECTORY_SERVICE::FillDirectoryList() {
    if (!directory_list) return;
    directory_list->Clear();
    const std::string& here = browser_.Directory();
    UI_WINDOW_OBJECT* current = nullptr;
    for (const DIRECTORY_ITEM& entry : ListDirectoryItems(here)) {
        // A subdirectory enters by its full path, so that a repeated choice
        // (select and double click) cannot descend twice.
        const std::string path =
            entry.image == "childDirectory" ? JoinSelectedPath(here, entry.path) : entry.path;
        UIW_BUTTON* item = NewItem(ItemLabel(entry.text, kItemWidth), entry.image,
                                   [path](UI_WINDOW_OBJECT*, UI_EVENT&, int code) {
                                       if (code == EVENT_SELECT || code == EVENT_DOUBLE_CLICK)
                                           PostWithText(FILE_DIALOG_DIRECTORY, path);
                                       return code;
                                   });
        if (entry.image == "currentDirectory") {
            item->status |= OS_SELECTED;
            current = item;
        }
        directory_list->Add(item);
    }
    if (current) directory_list->SetCurrentItem(current);
    directory_list->Redisplay();
}

void DIRECTORY_SERVICE::FillFileList() {
    if (!file_list) return;
    file_list->Clear();
    for (const std::string& name : ListFileItems(browser_.Directory(), CurrentPattern())) {
        // Any event (a click, the arrows) puts the name into the field; a
        // double click or Enter also accepts it.
        file_list->Add(NewItem(ItemLabel(name, kItemWidth), "",
                               [name](UI_WINDOW_OBJECT*, UI_EVENT&, int code) {
                                   PostWithText(FILE_DIALOG_FILE, name);
                                   if (code == EVENT_SELECT || code == EVENT_DOUBLE_CLICK)
                                       UI_KIT::Post(FILE_DIALOG_OK);
                                   return code;
                               }));
    }
    file_list->Redisplay();
}

void DIRECTORY_SERVICE::Validate() {
    // A hidden dialog has been answered already (a double click queues OK twice).
    if (!Shown()) return;
    const std::string shown_directory = browser_.Directory();
    browser_.Refresh();
    if (browser_.Directory() != shown_directory) {
        // The directory went away: show where we are before anything is sent.
        AfterChange();
        return;
    }
    std::string refusal = ValidateFileName(browser_.Directory(), name_field->Text(), dialog_flags);
    if (refusal.empty())
        SendCompletionEvent();
    else
        ShowErrorBox(refusal);
}

void DIRECTORY_SERVICE::AfterChange() {
    ShowDirectory();
    FillDirectoryList();
    UI_KIT::Post(FILE_DIALOG_FILTER);
}

void DIRECTORY_SERVICE::ChangeDrive(const std::string& item_text) {
    const int previous = browser_.Drive();
    const int drive = browser_.DriveByName(item_text);
    if (drive >= 0 && browser_.ChangeDrive(drive, RunDriveErrorWindow)) {
        AfterChange();
        return;
    }
    SelectDriveItem(previous);
}

int DIRECTORY_SERVICE::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case EVENT_KEY:
        if (!IsClosingEsc(event)) break;
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case FILE_DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case FILE_DIALOG_OK:
        Validate();
        return event.type;
    case FILE_DIALOG_HELP:
        if (UI_KIT::help_system) UI_KIT::help_system->ShowHelpTopic(help_context);
        return event.type;
    case FILE_DIALOG_DRIVE:
        ChangeDrive(event.text);
        return event.type;
    case FILE_DIALOG_DIRECTORY:
        if (browser_.ChangeDirectory(event.text)) AfterChange();
        return event.type;
    case FILE_DIALOG_FILE:
        name_field->SetText(event.text);
        return event.type;
    case FILE_DIALOG_FILTER:
        FillFileList();
        name_field->SetText(CurrentPattern());
        return event.type;
    case EVENT_CREATE: {
        int result = MV_DIALOG::HandleEvent(event);
        browser_.Refresh();
        ShowDirectory();
        name_field->SetText(browser_.Filters().front().pattern);
        FillDriveList();
        FillDirectoryList();
        FillFileList();
        return result;
    }
    default:
        break;
    }
    return MV_DIALOG::HandleEvent(event);
}

OPTIONS_DIRECTORY_SERVICE::OPTIONS_DIRECTORY_SERVICE(UI_WINDOW_OBJECT* owner_window,
                                                     const FILE_FILTER_RECORD* filters,
                                                     const char* title, uint16_t flags,
                                                     int option_event)
    : DIRECTORY_SERVICE(owner_window, filters, title, flags, option_event) {}

int OPTIONS_DIRECTORY_SERVICE::HandleEvent(const UI_EVENT& event) {
    if (event.type >= OPTION_EVENT_FIRST && event.type <= OPTION_EVENT_LAST) {
        if (owner) owner->HandleEvent(event);
        return event.type;
    }
    return DIRECTORY_SERVICE::HandleEvent(event);
}

std::string DriveErrorText(const DRIVE_ENTRY& drive) {
    return mv::StringPrintf("The specified drive \"%s\" cannot be read.", drive.name.c_str());
}

bool RunDriveErrorWindow(const DRIVE_ENTRY& drive, const std::function<bool()>& retry) {
    UI_SCREEN_MANAGER* screen = UI_KIT::screen_manager;
    UI_INPUT_MANAGER* input = UI_KIT::input_manager;
    if (drive_error_open || !screen || !input) return false;
    drive_error_open = true;

    auto* window = new UIW_WINDOW(0, 0, 52, 6, OF_NO_FLAGS, AF_MODAL);
    window->Add(new UIW_BORDER);
    window->Add(new UIW_TITLE("Drive Error"));
    window->Add(
        new UIW_STRING(9, 1, 40, DriveErrorText(drive), 128, OF_VIEW_ONLY | OF_NOT_SELECTABLE));
    window->Add(
        new UIW_BUTTON(12, 3, 14, "&Retry", BTF_NO_FLAGS, OF_NO_FLAGS, nullptr, DRIVE_ERROR_RETRY));
    window->Add(new UIW_BUTTON(29, 3, 14, "&Cancel", BTF_NO_FLAGS, OF_NO_FLAGS, nullptr,
                               DRIVE_ERROR_CANCEL));
    screen->CenterWindow(window);
    screen->InsertChild(window);
    if (UI_KIT::error_system) UI_KIT::error_system->Beep();

    bool ok = false;
    while (screen->IsShown(window)) {
        UI_EVENT event;
        int type = input->GetEvent(event);
        if (type == EVENT_INPUT_ENDED || type == DRIVE_ERROR_CANCEL) break;
        if (type == DRIVE_ERROR_RETRY) {
            if (retry && retry()) {
                ok = true;
                break;
            }
            if (UI_KIT::error_system) UI_KIT::error_system->Beep();
            continue;
        }
        screen->HandleEvent(event);
    }
    // Taken off the screen; the screen manager deletes it when it is safe
    // (as it does when the window was closed from its system button).
    if (screen->IsShown(window)) screen->CloseWindow(window);
    drive_error_open = false;
    return ok;
}
