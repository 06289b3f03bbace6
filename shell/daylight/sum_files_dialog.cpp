#include "shell/daylight/sum_files_dialog.h"

#include <new>

#include "kit/buttons.h"
#include "kit/lists.h"
#include "shell/core/file_dialog.h"
#include "shell/core/message_boxes.h"

namespace {

const char* const LIST_SUM_FILES = "LIST_SUM_FILES";
const char* const ID_PLOT_TITLE_FIELD = "ID_SUM_PLOT_TITLE";
const char* const ID_PLOT_CLIENT_FIELD = "ID_SUM_PLOT_CLIENT";

const FILE_FILTER_RECORD kSummaryFilters[] = {{"Energy Summary Files (*.sum)", "*.sum"}, {"", ""}};
constexpr int kFileDialogHelp = 53;

}  // namespace

DLG_SHOW_SUM_FILES::DLG_SHOW_SUM_FILES(UI_WINDOW_OBJECT* owner_window)
    : MV_DIALOG(owner_window, "DLG_SHOW_SUM_FILES", kDialogFlags) {
    file_dialog_ = new (std::nothrow) DIRECTORY_SERVICE(
        this, kSummaryFilters, "Select Summary Output File", FILE_NO_WILDCARDS | FILE_MUST_EXIST);
    if (!file_dialog_) {
        ShowErrorBox("mvshell: memory allocation for dialog(s) failed.");
        return;
    }
    file_dialog_->help_context = kFileDialogHelp;
    entry_count_ = 0;
}

DLG_SHOW_SUM_FILES::~DLG_SHOW_SUM_FILES() { DeleteKeptDialog(file_dialog_); }

UIW_VT_LIST* DLG_SHOW_SUM_FILES::SummaryList() const {
    return const_cast<DLG_SHOW_SUM_FILES*>(this)->Get<UIW_VT_LIST>(LIST_SUM_FILES);
}

int DLG_SHOW_SUM_FILES::HandleEvent(const UI_EVENT& event) {
    switch (event.type) {
    case DIALOG_OK:
    case SUM_FILES_PLOT:
        title_ = GetTextField(this, title_, ID_PLOT_TITLE_FIELD);
        client_ = GetTextField(this, client_, ID_PLOT_CLIENT_FIELD);
        return SendCompletionEvent();
    case DIALOG_CANCEL:
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    case SUM_FILES_ADD:
        if (ToggleDialog(file_dialog_, SUM_FILES_ADD) == DIALOG_TOGGLE::TAKEN_OFF)
            AddEntry(file_dialog_->GetSelectedPath());
        return event.type;
    case SUM_FILES_REMOVE:
        RemoveCurrentEntry();
        return event.type;
    default:
        if (IsClosingEsc(event)) return HandleEvent(UI_EVENT(DIALOG_CANCEL));
        return MV_DIALOG::HandleEvent(event);
    }
}

void DLG_SHOW_SUM_FILES::AddEntry(const std::string& path) {
    UIW_VT_LIST* list = SummaryList();
    auto* entry = new (std::nothrow)
        UIW_BUTTON(0, 0, 50, path, kSumEntryButtonFlags, OF_NO_FLAGS, nullptr, 0, "file");
    if (!entry) {
        ShowErrorBox("Can't allocate memory for addition of scene file.");
        return;
    }
    if (!list || !list->Add(entry)) {
        delete entry;
        ShowErrorBox("Can't add summary file to list.");
        return;
    }
    entry_count_ = static_cast<uint16_t>(list->Count());
    Refresh(list);
}

void DLG_SHOW_SUM_FILES::RemoveCurrentEntry() {
    UIW_VT_LIST* list = SummaryList();
    if (!list || entry_count_ == 0) return;
    UI_WINDOW_OBJECT* current = list->CurrentItem();
    if (!current || !list->HoldsItem(current)) return;
    list->Subtract(current);
    delete current;
    entry_count_ = static_cast<uint16_t>(list->Count());
    Refresh(list);
}

void DLG_SHOW_SUM_FILES::Refresh(UIW_VT_LIST* list) {
    list->HandleEvent(UI_EVENT(EVENT_CREATE));
    list->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
    list->HandleEvent(UI_EVENT(EVENT_BECOME_CURRENT));
}

void DLG_SHOW_SUM_FILES::GetValues(SHOW_SUM_FILES_VALUES& values) const {
    values.title = title_;
    values.client = client_;
    values.files.clear();
    if (UIW_VT_LIST* list = SummaryList())
        for (int i = 0; i < list->Count(); ++i) values.files.push_back(list->Item(i)->Text());
}
