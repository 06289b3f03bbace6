// Buttons: plain, check box and radio button.
#pragma once
#include <string>

#include "kit/object.h"

// A button: plain (posts its value or calls its user function), check box
// (flips OS_SELECTED, then the user function) or radio button (selected,
// the other radio buttons of its group deselected, then the user function).
class UIW_BUTTON : public UI_WINDOW_OBJECT {
public:
    UIW_BUTTON(int left, int top, int width, const std::string& text,
               int button_flags = BTF_NO_FLAGS, int flags = OF_NO_FLAGS,
               USER_FUNCTION function = nullptr, int value = 0, const std::string& image = "");
    int ClassID() const override { return ID_BUTTON; }
    const char* ClassName() const override { return "UIW_BUTTON"; }
    // EVENT_SELECT (and Enter, Space, a click) presses the button.
    int HandleEvent(const UI_EVENT& event) override;
    void* HandleRequest(int request, void* data = nullptr, int class_id = 0) override;
    bool CanTakeFocus() const override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    // Presses it as the user would (nothing when disabled); gives the code.
    int Press();
    bool IsCheckBox() const { return (button_flags & BTF_CHECK_BOX) != 0; }
    bool IsRadioButton() const override { return (button_flags & BTF_RADIO_BUTTON) != 0; }
    bool IsPressable() const override { return true; }
    bool IsDefaultButton() const override { return (button_flags & BTF_DEFAULT_BUTTON) != 0; }
    bool IsListItem() const;  // inside a list or combo box
    int NaturalWidth() const override;

    int button_flags;
};
