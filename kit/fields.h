// Text and number fields.
#pragma once
#include <cstddef>
#include <string>

#include "kit/object.h"

// A one-line text field of at most max_length characters. Enter calls its
// user function with EVENT_SELECT, or posts its value when it has one.
class UIW_STRING : public UI_WINDOW_OBJECT {
public:
    UIW_STRING(int left, int top, int width, const std::string& text = "", int max_length = 128,
               int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_STRING; }
    const char* ClassName() const override { return "UIW_STRING"; }
    int HandleEvent(const UI_EVENT& event) override;
    void SetText(const std::string& text) override;
    std::string DataGet() const { return text_; }
    void DataSet(const std::string& text) { SetText(text); }
    bool CanTakeFocus() const override { return !IsDisabled(); }
    bool TakesText() const override { return (flags & OF_VIEW_ONLY) == 0; }
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    bool CursorPosition(int* col, int* row) const override;
    int NaturalWidth() const override { return 20; }

    int max_length;
    size_t cursor = 0;  // caret position in the text
    // Set when a number field gets the focus from the keyboard: the first
    // typed character replaces the text; moving the caret keeps it.
    bool replace_on_type = false;

protected:
    // Characters the field takes (all printable ones for a string).
    virtual bool Accepts(char c) const { return c >= 0x20 && c < 0x7F; }
    virtual bool ReplacesOnFocus() const { return false; }
    size_t scroll_ = 0;
};

// An integer field.
class UIW_INTEGER : public UIW_STRING {
public:
    UIW_INTEGER(int left, int top, int width, int value = 0, int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_INTEGER; }
    const char* ClassName() const override { return "UIW_INTEGER"; }
    int DataGet() const;       // 0 for an empty or unreadable text
    void DataSet(int number);  // shown whole, whatever max_length

protected:
    bool Accepts(char c) const override { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }
    bool ReplacesOnFocus() const override { return true; }
};

// A decimal number field. decimals < 0 shows the shortest text that reads back exactly.
class UIW_BIGNUM : public UIW_STRING {
public:
    UIW_BIGNUM(int left, int top, int width, double value = 0.0, int decimals = -1,
               int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_BIGNUM; }
    const char* ClassName() const override { return "UIW_BIGNUM"; }
    double DataGet() const;  // 0 for an empty or unreadable text
    void DataSet(double number);
    int decimals;

protected:
    bool Accepts(char c) const override {
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
    }
    bool ReplacesOnFocus() const override { return true; }
};

// A multi-line text (lines separated by "\n").
class UIW_TEXT : public UIW_STRING {
public:
    UIW_TEXT(int left, int top, int width, int height, const std::string& text = "",
             int max_length = 4096, int flags = OF_NO_FLAGS);
    int ClassID() const override { return ID_TEXT; }
    const char* ClassName() const override { return "UIW_TEXT"; }
    int HandleEvent(const UI_EVENT& event) override;
    void Paint(UI_CELL_GRID& grid, bool focused) override;
    bool CursorPosition(int* col, int* row) const override;
    bool CanTakeFocus() const override { return !IsDisabled(); }

private:
    int first_line_ = 0;
};
