#include "shell/core/dialog.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/textfile.h"
#include "kit/managers.h"
#include "shell/core/message_boxes.h"
#include "shell/core/screen_manager.h"

MV_DIALOG::MV_DIALOG(UI_WINDOW_OBJECT* owner_window, const std::string& resource_name)
    : UIW_WINDOW(resource_name), owner(owner_window) {}

MV_DIALOG::MV_DIALOG(UI_WINDOW_OBJECT* owner_window, const std::string& resource_name, int advanced)
    : UIW_WINDOW(resource_name), owner(owner_window) {
    if (UI_KIT::screen_manager) UI_KIT::screen_manager->CenterWindow(this);
    advanced_flags |= advanced;
}

MV_DIALOG::MV_DIALOG(UI_WINDOW_OBJECT* owner_window, int left, int top, int width, int height)
    : UIW_WINDOW(left, top, width, height, OF_NO_FLAGS, AF_NO_FLAGS, 0), owner(owner_window) {}

MV_DIALOG::~MV_DIALOG() = default;

int MV_DIALOG::HandleEvent(const UI_EVENT& event) {
    if (IsClosingEsc(event)) {
        UI_KIT::Post(EVENT_CLOSE);
        return event.type;
    }
    return UIW_WINDOW::HandleEvent(event);
}

int MV_DIALOG::SendCompletionEvent() {
    if (!owner) return S_UNKNOWN;
    return owner->HandleEvent(UI_EVENT(completion_event));
}

UI_SCREEN_MANAGER* ShellScreen() {
    return shell_screen_manager ? shell_screen_manager : UI_KIT::screen_manager;
}

bool IsOnScreen(const UI_WINDOW_OBJECT* window) {
    UI_SCREEN_MANAGER* screen = ShellScreen();
    return window && screen && screen->IndexOfNode(window) >= 0;
}

DIALOG_TOGGLE ToggleDialog(MV_DIALOG* dialog, int event) {
    UI_SCREEN_MANAGER* screen = ShellScreen();
    if (!dialog || !screen) return DIALOG_TOGGLE::NONE;
    if (!IsOnScreen(dialog)) {
        dialog->completion_event = static_cast<int16_t>(event);
        screen->InsertChild(dialog);
        return DIALOG_TOGGLE::SHOWN;
    }
    screen->RemoveChild(dialog);
    return DIALOG_TOGGLE::TAKEN_OFF;
}

DIALOG_TOGGLE ToggleRecordDialog(MV_DIALOG* dialog, int event, const std::function<void()>& fill,
                                 const std::function<void()>& store) {
    const DIALOG_TOGGLE done = ToggleDialog(dialog, event);
    if (done == DIALOG_TOGGLE::SHOWN) fill();
    if (done == DIALOG_TOGGLE::TAKEN_OFF) store();
    return done;
}

void DeleteKeptDialog(MV_DIALOG* dialog) {
    if (!dialog) return;
    UI_SCREEN_MANAGER* screen = ShellScreen();
    if (screen && IsOnScreen(dialog)) screen->RemoveChild(dialog);
    delete dialog;
}

// ---------------------------------------------------------------- OK checks

namespace {

// A limit as the message writes it: whole numbers without a point.
std::string LimitText(double limit) {
    if (limit == std::floor(limit) && std::fabs(limit) < 1e15)
        return mv::StringPrintf("%.0f", limit);
    return mv::StringPrintf("%g", limit);
}

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// The number a field's whole text holds; false for none (empty, a sign
// alone, characters after the number, out of range).
bool ReadNumber(const UI_WINDOW_OBJECT* field, bool integer, double* value) {
    std::string text = Trimmed(field->Text());
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    if (integer) {
        long v = std::strtol(text.c_str(), &end, 10);
        *value = static_cast<double>(v);
    } else {
        *value = std::strtod(text.c_str(), &end);
    }
    return end && *end == '\0' && errno != ERANGE && std::isfinite(*value);
}

}  // namespace

namespace {

std::string Limits(const FIELD_RANGE& range) {
    return LimitText(range.minimum) + " to " + LimitText(range.maximum);
}

std::string NumberMessage(const FIELD_RANGE& range) {
    return range.name + " must be from " + Limits(range) + ".";
}

}  // namespace

std::string NumberRangeProblem(double value, const FIELD_RANGE& range) {
    // Limits computed from other fields (a window inside its wall) carry the
    // rounding of double arithmetic: a value equal to one in its shortest
    // decimals is inside.
    const double slack = 1e-9 * std::max({1.0, std::fabs(range.minimum), std::fabs(range.maximum)});
    if (std::isfinite(value) && value >= range.minimum - slack && value <= range.maximum + slack)
        return "";
    return NumberMessage(range);
}

std::string FieldRangeProblem(UI_WINDOW_OBJECT* control, const FIELD_RANGE& range) {
    bool integer = dynamic_cast<UIW_INTEGER*>(control) != nullptr;
    if (integer || dynamic_cast<UIW_BIGNUM*>(control)) {
        double value = 0;
        if (!ReadNumber(control, integer, &value)) return NumberMessage(range);
        return NumberRangeProblem(value, range);
    }
    const std::string& text = control->Text();
    double length = static_cast<double>(text.size());
    const bool blank = range.one_word && text.find_first_of(" \t") != std::string::npos;
    if (length >= range.minimum && length <= range.maximum && !blank) return "";
    return range.name + " must have from " + Limits(range) + " characters" +
           (range.one_word ? " and no blanks." : ".");
}

void ReportFieldProblem(UIW_WINDOW* dialog, const std::string& problem,
                        const std::string& identifier) {
    ShowErrorBox(problem);
    if (!dialog) return;
    if (auto* field = dialog->Get<UI_WINDOW_OBJECT>(identifier)) dialog->SetCurrent(field);
}

bool CheckFieldRanges(UIW_WINDOW* dialog, const std::vector<FIELD_RANGE>& ranges) {
    if (!dialog) return true;
    for (const FIELD_RANGE& range : ranges) {
        auto* field = dialog->Get<UIW_STRING>(range.identifier);
        if (!field || field->IsDisabled()) continue;
        std::string problem = FieldRangeProblem(field, range);
        if (problem.empty()) continue;
        ShowErrorBox(problem);
        dialog->SetCurrent(field);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- mechanics

USER_FUNCTION PostsProgramEvent(int program_event) {
    return [program_event](UI_WINDOW_OBJECT*, UI_EVENT& event, int code) {
        if (code != EVENT_SELECT) return code;
        event.type = program_event;
        UI_KIT::Post(event);
        return code;
    };
}

void SetControlsEnabled(UI_WINDOW_OBJECT* window, const std::vector<std::string>& identifiers,
                        bool enabled) {
    if (!window) return;
    int bits = OF_NOT_SELECTABLE;
    for (const std::string& identifier : identifiers) {
        auto* control = window->Get<UI_WINDOW_OBJECT>(identifier);
        if (!control) continue;
        control->HandleRequest(enabled ? REQUEST_CLEAR_FLAGS : REQUEST_SET_FLAGS, &bits,
                               CLASS_ID_WINDOW_OBJECT);
        control->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
    }
}

uint16_t GetRadioByText(UI_WINDOW_OBJECT* window, uint16_t position, const std::string& group,
                        const std::vector<std::string>& texts) {
    auto* holder = window ? window->Get<UIW_GROUP>(group) : nullptr;
    if (!holder) return position;
    std::string selected;
    bool any = false;
    for (int i = 0; i < holder->ChildCount(); ++i) {
        UI_WINDOW_OBJECT* button = holder->Child(i);
        if (button->IsRadioButton() && button->IsSelected()) {
            selected = button->Label();
            any = true;
        }
    }
    if (!any) return position;
    for (size_t i = 0; i < texts.size(); ++i)
        if (texts[i] == selected) return static_cast<uint16_t>(i);
    return position;
}

UIW_BUTTON* SetRadioByText(UI_WINDOW_OBJECT* window, uint16_t position, const std::string& group,
                           const std::vector<std::string>& texts) {
    auto* holder = window ? window->Get<UIW_GROUP>(group) : nullptr;
    if (!holder || position >= texts.size()) return nullptr;
    for (int i = 0; i < holder->ChildCount(); ++i) {
        auto* button = dynamic_cast<UIW_BUTTON*>(holder->Child(i));
        if (!button || !button->IsRadioButton() || button->Label() != texts[position]) continue;
        int bits = OS_SELECTED;
        button->HandleRequest(REQUEST_SET_STATUS, &bits, CLASS_ID_WINDOW_OBJECT);
        holder->InsertChild(button);
        return button;
    }
    return nullptr;
}

UIW_BUTTON* SetRadioByTextOrNone(UI_WINDOW_OBJECT* window, int position, const std::string& group,
                                 const std::vector<std::string>& texts) {
    if (position >= 0 && position < static_cast<int>(texts.size()))
        if (UIW_BUTTON* button =
                SetRadioByText(window, static_cast<uint16_t>(position), group, texts))
            return button;
    auto* holder = window ? window->Get<UIW_GROUP>(group) : nullptr;
    if (!holder) return nullptr;
    int bits = OS_SELECTED;
    for (int i = 0; i < holder->ChildCount(); ++i) {
        UI_WINDOW_OBJECT* button = holder->Child(i);
        if (button->IsRadioButton() && button->IsSelected())
            button->HandleRequest(REQUEST_CLEAR_STATUS, &bits, CLASS_ID_WINDOW_OBJECT);
    }
    return nullptr;
}

// ---------------------------------------------------------------- accessors

namespace {

bool HasStatus(UI_WINDOW_OBJECT* object, int bits) {
    int status = 0;
    object->HandleRequest(REQUEST_GET_STATUS, &status, CLASS_ID_WINDOW_OBJECT);
    return (status & bits) != 0;
}

template <class T>
T* Control(UI_WINDOW_OBJECT* window, const std::string& identifier) {
    return window ? window->Get<T>(identifier) : nullptr;
}

}  // namespace

int16_t GetIntegerField(UI_WINDOW_OBJECT* window, int16_t value, const std::string& identifier) {
    auto* field = Control<UIW_INTEGER>(window, identifier);
    if (!field) return value;
    return static_cast<int16_t>(std::clamp(field->DataGet(), -32768, 32767));
}

void SetIntegerField(UI_WINDOW_OBJECT* window, int16_t value, const std::string& identifier) {
    if (auto* field = Control<UIW_INTEGER>(window, identifier)) field->DataSet(value);
}

float GetRealField(UI_WINDOW_OBJECT* window, float value, const std::string& identifier) {
    auto* field = Control<UIW_BIGNUM>(window, identifier);
    return field ? static_cast<float>(field->DataGet()) : value;
}

void SetRealField(UI_WINDOW_OBJECT* window, float value, const std::string& identifier) {
    if (auto* field = Control<UIW_BIGNUM>(window, identifier))
        field->DataSet(static_cast<double>(value));
}

uint16_t GetListIndex(UI_WINDOW_OBJECT* window, uint16_t index, const std::string& identifier) {
    auto* combo = Control<UIW_COMBO_BOX>(window, identifier);
    if (!combo) return index;
    int current = combo->CurrentIndex();
    return current >= 0 ? static_cast<uint16_t>(current) : index;
}

void SetListIndex(UI_WINDOW_OBJECT* window, uint16_t index, const std::string& identifier) {
    auto* combo = Control<UIW_COMBO_BOX>(window, identifier);
    if (!combo || index >= combo->Count()) return;
    combo->SetCurrentIndex(index);
    combo->HandleEvent(UI_EVENT(EVENT_CREATE));
    combo->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
}

void SetListIndexOrNone(UI_WINDOW_OBJECT* window, int index, const std::string& identifier) {
    auto* combo = Control<UIW_COMBO_BOX>(window, identifier);
    if (!combo) return;
    if (index >= 0 && index < combo->Count()) {
        SetListIndex(window, static_cast<uint16_t>(index), identifier);
        return;
    }
    combo->SetCurrentIndex(-1);
    combo->SetText("");
    combo->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
}

int GetListIndexOrNone(UI_WINDOW_OBJECT* window, int index, const std::string& identifier) {
    auto* combo = Control<UIW_COMBO_BOX>(window, identifier);
    if (!combo) return index;
    int current = combo->CurrentIndex();
    return current >= 0 ? current : index;
}

uint16_t GetRadioIndex(UI_WINDOW_OBJECT* window, uint16_t index,
                       const std::vector<std::string>& identifiers) {
    for (size_t i = 0; i < identifiers.size(); ++i) {
        auto* button = Control<UIW_BUTTON>(window, identifiers[i]);
        if (button && HasStatus(button, OS_SELECTED)) return static_cast<uint16_t>(i);
    }
    return index;
}

int IsCheckBoxSelected(UI_WINDOW_OBJECT* window, const std::string& identifier) {
    auto* button = Control<UIW_BUTTON>(window, identifier);
    return button && HasStatus(button, OS_SELECTED) ? 1 : 0;
}

void SetCheckBox(UI_WINDOW_OBJECT* window, uint16_t value, const std::string& identifier) {
    auto* button = Control<UIW_BUTTON>(window, identifier);
    if (!button) return;
    int bits = OS_SELECTED;
    const bool selected = HasStatus(button, OS_SELECTED);
    if (value && !selected)
        button->HandleRequest(REQUEST_SET_STATUS, &bits, CLASS_ID_WINDOW_OBJECT);
    else if (!value && selected)
        button->HandleRequest(REQUEST_CLEAR_STATUS, &bits, CLASS_ID_WINDOW_OBJECT);
    if (auto* parent = dynamic_cast<UI_CONTAINER*>(button->parent)) parent->InsertChild(button);
}

std::string GetTextField(UI_WINDOW_OBJECT* window, const std::string& text,
                         const std::string& identifier) {
    auto* field = Control<UIW_STRING>(window, identifier);
    return field ? field->Text() : text;
}

void SetTextField(UI_WINDOW_OBJECT* window, const std::string& text,
                  const std::string& identifier) {
    if (auto* field = Control<UIW_STRING>(window, identifier))
        field->HandleRequest(REQUEST_SET_TEXT, const_cast<char*>(text.c_str()));
}

// ---------------------------------------------------------------- percent

double ShortestDecimal(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char buf[32];
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return std::strtod(buf, nullptr);
}

float ToPercent(float fraction) { return static_cast<float>(ShortestDecimal(fraction) * 100.0); }

float FromPercent(float percent) { return static_cast<float>(ShortestDecimal(percent) / 100.0); }
