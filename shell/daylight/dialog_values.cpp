#include "shell/daylight/dialog_values.h"

#include <cerrno>
#include <cstdlib>

#include "common/textfile.h"
#include "kit/controls.h"
#include "shell/core/dialog.h"
#include "shell/core/file_dialog.h"
#include "shell/core/message_boxes.h"

uint16_t DevicePosition(uint16_t code) {
    if (code == kScreenDevice) return 0;
    return static_cast<uint16_t>(code < 30 ? code - 20 : code - 25);
}

uint16_t GetDeviceCode(UI_WINDOW_OBJECT* window, uint16_t code, const std::string& list) {
    auto* combo = window ? window->Get<UIW_COMBO_BOX>(list) : nullptr;
    if (!combo) return code;
    UI_WINDOW_OBJECT* item = combo->CurrentItem();
    if (!item) return kScreenDevice;
    int value = 0;
    item->HandleRequest(REQUEST_GET_VALUE, &value);
    return static_cast<uint16_t>(value - kDeviceItemBase);
}

void SetDeviceCode(UI_WINDOW_OBJECT* window, uint16_t code, const std::string& list) {
    ShowListPosition(window, DevicePosition(code), list);
}

void ShowListPosition(UI_WINDOW_OBJECT* window, uint16_t position, const std::string& list) {
    auto* combo = window ? window->Get<UIW_COMBO_BOX>(list) : nullptr;
    if (!combo) return;
    if (position < combo->Count()) {
        SetListIndex(window, position, list);
        return;
    }
    combo->SetCurrentIndex(-1);
    combo->SetText("");
    combo->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
}

UIW_BUTTON* ShowRadioByText(UI_WINDOW_OBJECT* window, uint16_t position, const std::string& group,
                            const std::vector<std::string>& texts) {
    if (UIW_BUTTON* button = SetRadioByText(window, position, group, texts)) return button;
    auto* holder = window ? window->Get<UIW_GROUP>(group) : nullptr;
    if (!holder) return nullptr;
    int bits = OS_SELECTED;
    for (int i = 0; i < holder->ChildCount(); ++i) {
        UI_WINDOW_OBJECT* button = holder->Child(i);
        if (button->IsRadioButton())
            button->HandleRequest(REQUEST_CLEAR_STATUS, &bits, CLASS_ID_WINDOW_OBJECT);
    }
    holder->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
    return nullptr;
}

namespace {

std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

NUMBER_LIST ParseNumberList(const std::string& text) {
    NUMBER_LIST list;
    if (Trimmed(text).empty()) return list;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string piece = Trimmed(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        errno = 0;
        char* end = nullptr;
        const long number = std::strtol(piece.c_str(), &end, 10);
        if (piece.empty() || *end != '\0' || errno == ERANGE)
            list.all_numbers = false;
        else
            list.numbers.push_back(number);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return list;
}

std::string NumberListText(const std::vector<uint16_t>& numbers, size_t count) {
    std::string text;
    for (size_t i = 0; i < count && i < numbers.size(); ++i)
        text += mv::StringPrintf(i == 0 ? "%u" : ",%u", static_cast<unsigned>(numbers[i]));
    return text;
}

std::string NumberListProblem(const std::string& text, const std::string& name, long minimum,
                              long maximum) {
    const NUMBER_LIST list = ParseNumberList(text);
    bool ok = list.all_numbers;
    for (long n : list.numbers) ok = ok && n >= minimum && n <= maximum;
    if (ok) return "";
    return mv::StringPrintf("%s must be whole numbers from %ld to %ld, separated by commas.",
                            name.c_str(), minimum, maximum);
}

bool BrowseForPath(DIRECTORY_SERVICE* file_dialog, int event, UI_WINDOW_OBJECT* window,
                   const std::string& field, std::string* path) {
    if (ToggleDialog(file_dialog, event) != DIALOG_TOGGLE::TAKEN_OFF) return false;
    const std::string chosen = file_dialog->GetSelectedPath();
    SetTextField(window, chosen, field);
    if (path) *path = chosen;
    return true;
}

bool CheckEnabledFieldRanges(UIW_WINDOW* dialog, const std::vector<FIELD_RANGE>& ranges) {
    std::vector<FIELD_RANGE> enabled;
    for (const FIELD_RANGE& range : ranges) {
        auto* field = dialog ? dialog->Get<UI_WINDOW_OBJECT>(range.identifier) : nullptr;
        if (field && !field->IsDisabled()) enabled.push_back(range);
    }
    return CheckFieldRanges(dialog, enabled);
}

bool CheckNumberListField(UIW_WINDOW* dialog, const std::string& field, const std::string& name,
                          long minimum, long maximum) {
    auto* text = dialog ? dialog->Get<UIW_STRING>(field) : nullptr;
    if (!text || text->IsDisabled()) return true;
    const std::string problem = NumberListProblem(text->Text(), name, minimum, maximum);
    if (problem.empty()) return true;
    ShowErrorBox(problem);
    dialog->SetCurrent(text);
    return false;
}
