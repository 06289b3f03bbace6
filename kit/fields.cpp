// Text and number fields.
#include "kit/fields.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/textfile.h"
#include "kit/managers.h"
#include "kit/paint.h"
#include "kit/rows.h"

namespace {

bool IsPrintable(int raw) {
    int c = raw & 0xFF;
    return c >= 0x20 && c < 0x7F;
}

// Where the line of a text that holds position `pos` starts.
size_t LineStart(const std::string& text, size_t pos) {
    size_t newline = pos == 0 ? std::string::npos : text.rfind('\n', pos - 1);
    return newline == std::string::npos ? 0 : newline + 1;
}

// The line (from 0) of a text that holds position `pos`.
int LineOf(const std::string& text, size_t pos) {
    return static_cast<int>(
        std::count(text.begin(), text.begin() + std::min(pos, text.size()), '\n'));
}

}  // namespace

UIW_STRING::UIW_STRING(int left, int top, int width, const std::string& text, int max_length_,
                       int flags_)
    : UI_WINDOW_OBJECT(left, top, width, 1, flags_),
      max_length(max_length_ > 0 ? max_length_ : 128) {
    SetText(text);
}

void UIW_STRING::SetText(const std::string& text) {
    text_ = text.size() > static_cast<size_t>(max_length) ? text.substr(0, max_length) : text;
    cursor = std::min(cursor, text_.size());
    if (HasFocus()) cursor = text_.size();
}

int UIW_STRING::HandleEvent(const UI_EVENT& event) {
    if (event.type == EVENT_BECOME_CURRENT) {
        cursor = text_.size();
        replace_on_type = ReplacesOnFocus();
        return event.type;
    }
    if (event.type == EVENT_MOUSE) {
        replace_on_type = false;
        int pos = event.x - true_region.left + static_cast<int>(scroll_);
        cursor = static_cast<size_t>(std::clamp(pos, 0, static_cast<int>(text_.size())));
        return event.type;
    }
    if (event.type != EVENT_KEY) return UI_WINDOW_OBJECT::HandleEvent(event);
    if (IsDisabled()) return S_UNKNOWN;
    int raw = event.raw_code;
    if (raw == KEY_ENTER) return SelectOrPost(value, S_UNKNOWN);
    if (flags & OF_VIEW_ONLY) return S_UNKNOWN;
    cursor = std::min(cursor, text_.size());
    bool replace = replace_on_type;
    replace_on_type = false;
    switch (raw) {
    case KEY_LEFT:
        if (cursor > 0) --cursor;
        return EVENT_KEY;
    case KEY_RIGHT:
        if (cursor < text_.size()) ++cursor;
        return EVENT_KEY;
    case KEY_HOME:
        cursor = 0;
        return EVENT_KEY;
    case KEY_END:
        cursor = text_.size();
        return EVENT_KEY;
    case KEY_BACKSPACE:
        if (cursor > 0) text_.erase(--cursor, 1);
        return EVENT_KEY;
    case KEY_DELETE:
        if (cursor < text_.size()) text_.erase(cursor, 1);
        return EVENT_KEY;
    default:
        break;
    }
    if (IsPrintable(raw) && raw != KEY_TAB) {
        char c = static_cast<char>(raw & 0xFF);
        if (!Accepts(c)) return EVENT_KEY;
        if (replace) {
            text_.clear();
            cursor = 0;
        }
        if (text_.size() < static_cast<size_t>(max_length)) {
            text_.insert(cursor, 1, c);
            ++cursor;
        } else if (UI_KIT::display) {
            UI_KIT::display->Beep();
        }
        return EVENT_KEY;
    }
    return S_UNKNOWN;
}

void UIW_STRING::Paint(UI_CELL_GRID& grid, bool focused) {
    int width = std::max(1, true_region.width);
    if (cursor < scroll_) scroll_ = cursor;
    if (cursor >= scroll_ + static_cast<size_t>(width)) scroll_ = cursor - width + 1;
    if (!focused) scroll_ = 0;
    std::string shown = scroll_ < text_.size() ? text_.substr(scroll_, width) : std::string();
    unsigned char attr = FieldAttr(this, focused);
    grid.Fill(true_region.left, true_region.top, width, 1, ' ', attr);
    grid.PutText(true_region.left, true_region.top, shown, attr);
}

bool UIW_STRING::CursorPosition(int* col, int* row) const {
    if (flags & OF_VIEW_ONLY) return false;
    *col = true_region.left +
           static_cast<int>(std::min(cursor, text_.size()) - std::min(scroll_, cursor));
    *row = true_region.top;
    return true;
}

UIW_INTEGER::UIW_INTEGER(int left, int top, int width, int number, int flags_)
    : UIW_STRING(left, top, width, "", 11, flags_) {
    DataSet(number);
}

int UIW_INTEGER::DataGet() const {
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text_.c_str(), &end, 10);
    if (end == text_.c_str() || errno == ERANGE) return 0;
    return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX));
}

void UIW_INTEGER::DataSet(int number) {
    // A value set by code is shown whole, whatever the typing limit.
    text_ = std::to_string(number);
    cursor = std::min(cursor, text_.size());
}

UIW_BIGNUM::UIW_BIGNUM(int left, int top, int width, double number, int decimals_, int flags_)
    : UIW_STRING(left, top, width, "", 24, flags_), decimals(decimals_) {
    DataSet(number);
}

double UIW_BIGNUM::DataGet() const {
    char* end = nullptr;
    double v = std::strtod(text_.c_str(), &end);
    if (end == text_.c_str()) return 0.0;
    return v;
}

void UIW_BIGNUM::DataSet(double number) {
    if (decimals >= 0) {
        // Fixed decimals write every digit of a large number (more than any short buffer holds).
        text_ = mv::StringPrintf("%.*f", std::min(decimals, 15), number);
    } else {
        // The shortest text that reads back as the same number; a value that is
        // exactly a float (the dialogs' records hold floats) reads back as that float.
        char buf[64];
        float as_float = static_cast<float>(number);
        bool is_float = static_cast<double>(as_float) == number;
        auto reads_back = [&] {
            double back = std::strtod(buf, nullptr);
            return is_float ? static_cast<float>(back) == as_float : back == number;
        };
        for (int digits = 1; digits <= 17; ++digits) {
            std::snprintf(buf, sizeof buf, "%.*g", digits, number);
            if (reads_back()) break;
        }
        // Few digits of a whole number give an exponent ("5e+01"): numbers of
        // a usual size are written out ("50").
        const double size = std::fabs(number);
        if (std::strchr(buf, 'e') && size >= 1e-4 && size < 1e15) {
            for (int decimals_needed = 0; decimals_needed <= 17; ++decimals_needed) {
                std::snprintf(buf, sizeof buf, "%.*f", decimals_needed, number);
                if (reads_back()) break;
            }
        }
        text_ = buf;
    }
    cursor = std::min(cursor, text_.size());
}

UIW_TEXT::UIW_TEXT(int left, int top, int width, int height, const std::string& text,
                   int max_length_, int flags_)
    : UIW_STRING(left, top, width, text, max_length_ > 0 ? max_length_ : 4096, flags_) {
    relative.height = height;
}

int UIW_TEXT::HandleEvent(const UI_EVENT& event) {
    if (event.type == EVENT_KEY && !IsDisabled()) {
        int raw = event.raw_code;
        if (flags & OF_VIEW_ONLY) {
            int lines = static_cast<int>(std::count(text_.begin(), text_.end(), '\n')) + 1;
            int rows = std::max(1, true_region.height > 0 ? true_region.height : relative.height);
            int last = std::max(0, lines - rows);
            switch (raw) {
            case KEY_DOWN:
                first_line_ = std::min(last, first_line_ + 1);
                return EVENT_KEY;
            case KEY_UP:
                first_line_ = std::max(0, first_line_ - 1);
                return EVENT_KEY;
            case KEY_PGDN:
                first_line_ = std::min(last, first_line_ + rows);
                return EVENT_KEY;
            case KEY_PGUP:
                first_line_ = std::max(0, first_line_ - rows);
                return EVENT_KEY;
            default:
                return S_UNKNOWN;
            }
        }
        if (raw == KEY_ENTER) {
            if (text_.size() < static_cast<size_t>(max_length))
                text_.insert(std::min(cursor, text_.size()), 1, '\n'), ++cursor;
            return EVENT_KEY;
        }
        if (raw == KEY_UP || raw == KEY_DOWN) {
            size_t line_start = LineStart(text_, cursor);
            size_t column = cursor - line_start;
            if (raw == KEY_UP) {
                if (line_start == 0) return EVENT_KEY;
                cursor = std::min(LineStart(text_, line_start - 1) + column, line_start - 1);
            } else {
                size_t next = text_.find('\n', cursor);
                if (next == std::string::npos) return EVENT_KEY;
                size_t next_end = text_.find('\n', next + 1);
                if (next_end == std::string::npos) next_end = text_.size();
                cursor = std::min(next + 1 + column, next_end);
            }
            return EVENT_KEY;
        }
    }
    return UIW_STRING::HandleEvent(event);
}

void UIW_TEXT::Paint(UI_CELL_GRID& grid, bool focused) {
    const UI_REGION& r = true_region;
    unsigned char attr = FieldAttr(this, focused);
    grid.Fill(r.left, r.top, r.width, r.height, ' ', attr);
    // Keep the caret's line in view.
    if (!(flags & OF_VIEW_ONLY))
        first_line_ = TopToShow(first_line_, LineOf(text_, cursor), r.height);
    int line = 0;
    size_t start = 0;
    while (start <= text_.size()) {
        size_t end = text_.find('\n', start);
        if (end == std::string::npos) end = text_.size();
        int row = line - first_line_;
        if (row >= r.height) break;
        if (row >= 0)
            grid.PutText(r.left, r.top + row, text_.substr(start, end - start), attr, r.width);
        ++line;
        start = end + 1;
    }
}

bool UIW_TEXT::CursorPosition(int* col, int* row) const {
    if (flags & OF_VIEW_ONLY) return false;
    size_t c = std::min(cursor, text_.size());
    *col = true_region.left +
           std::min(static_cast<int>(c - LineStart(text_, c)), std::max(0, true_region.width - 1));
    *row = true_region.top + LineOf(text_, c) - first_line_;
    return *row >= true_region.top && *row < true_region.top + true_region.height;
}
