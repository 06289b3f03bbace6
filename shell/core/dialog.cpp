#include "shell/core/dialog.h"

#include "kit/managers.h"

MV_DIALOG::MV_DIALOG(UI_WINDOW_OBJECT* owner_window, const std::string& resource_name)
    : UIW_WINDOW(resource_name), owner(owner_window) {}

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

namespace {

template <class T>
T* FindControl(UI_WINDOW_OBJECT* window, const std::string& identifier) {
    if (!window) return nullptr;
    auto* found = static_cast<UI_WINDOW_OBJECT*>(
        window->HandleRequest(REQUEST_FIND_BY_NAME, const_cast<char*>(identifier.c_str())));
    return dynamic_cast<T*>(found);
}

bool HasStatus(UI_WINDOW_OBJECT* object, int bits) {
    int status = 0;
    object->HandleRequest(REQUEST_GET_STATUS, &status, CLASS_ID_WINDOW_OBJECT);
    return (status & bits) != 0;
}

}  // namespace

UI_WINDOW_OBJECT* GetIntegerField(UI_WINDOW_OBJECT* window, int16_t* value,
                                  const std::string& identifier) {
    auto* field = FindControl<UIW_INTEGER>(window, identifier);
    if (field) *value = static_cast<int16_t>(field->DataGet());
    return field;
}

void SetIntegerField(UI_WINDOW_OBJECT* window, const int16_t* value,
                     const std::string& identifier) {
    if (auto* field = FindControl<UIW_INTEGER>(window, identifier)) field->DataSet(*value);
}

void GetRealField(UI_WINDOW_OBJECT* window, float* value, const std::string& identifier) {
    if (auto* field = FindControl<UIW_BIGNUM>(window, identifier))
        *value = static_cast<float>(field->DataGet());
}

void SetRealField(UI_WINDOW_OBJECT* window, const float* value, const std::string& identifier) {
    if (auto* field = FindControl<UIW_BIGNUM>(window, identifier))
        field->DataSet(static_cast<double>(*value));
}

void GetListIndex(UI_WINDOW_OBJECT* window, uint16_t* index, const std::string& identifier) {
    auto* combo = FindControl<UIW_COMBO_BOX>(window, identifier);
    if (!combo) return;
    int current = combo->CurrentIndex();
    if (current >= 0) *index = static_cast<uint16_t>(current);
}

void SetListIndex(UI_WINDOW_OBJECT* window, const uint16_t* index, const std::string& identifier) {
    auto* combo = FindControl<UIW_COMBO_BOX>(window, identifier);
    if (!combo || *index >= combo->Count()) return;
    combo->SetCurrentIndex(*index);
    combo->HandleEvent(UI_EVENT(EVENT_CREATE));
    combo->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
}

void GetRadioIndex(UI_WINDOW_OBJECT* window, uint16_t* index, const char* const* identifiers) {
    if (!identifiers) return;
    for (uint16_t i = 0; identifiers[i]; ++i) {
        auto* button = FindControl<UI_WINDOW_OBJECT>(window, identifiers[i]);
        if (button && HasStatus(button, OS_SELECTED)) {
            *index = i;
            return;
        }
    }
}

int IsCheckBoxSelected(UI_WINDOW_OBJECT* window, const std::string& identifier) {
    auto* button = FindControl<UI_WINDOW_OBJECT>(window, identifier);
    return button && HasStatus(button, OS_SELECTED) ? 1 : 0;
}

void SetCheckBox(UI_WINDOW_OBJECT* window, const uint16_t* value, const std::string& identifier) {
    auto* button = FindControl<UI_WINDOW_OBJECT>(window, identifier);
    if (!button) return;
    int bits = OS_SELECTED;
    const bool selected = HasStatus(button, OS_SELECTED);
    if (*value && !selected)
        button->HandleRequest(REQUEST_SET_STATUS, &bits, CLASS_ID_WINDOW_OBJECT);
    else if (!*value && selected)
        button->HandleRequest(REQUEST_CLEAR_STATUS, &bits, CLASS_ID_WINDOW_OBJECT);
    if (auto* parent = dynamic_cast<UI_CONTAINER*>(button->parent)) parent->InsertChild(button);
}
