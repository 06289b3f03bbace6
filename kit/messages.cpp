#include "kit/messages.h"

#include <algorithm>
#include <cstdio>

#include "kit/managers.h"
#include "kit/storage.h"

namespace {

// Splits a text into lines of at most `width` characters, breaking at blanks.
std::vector<std::string> WrapText(const std::string& text, size_t width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        for (char& c : line)
            if (c == '\t' || c == '\r') c = ' ';
        while (line.size() > width) {
            // At the last blank that leaves the line within the width (the blank is
            // dropped), else the word is cut at the width.
            size_t blank = line.rfind(' ', width);
            bool at_blank = blank != std::string::npos && blank != 0;
            size_t cut = at_blank ? blank : width;
            lines.push_back(line.substr(0, cut));
            line = line.substr(at_blank ? cut + 1 : cut);
        }
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The text wrapped to the screen's width (20 to 70 columns).
std::vector<std::string> WrapToScreen(const std::string& text) {
    return WrapText(text, static_cast<size_t>(std::max(20, std::min(70, UI_KIT::Columns() - 6))));
}

// The width of a framed window around the lines (at least `inner` inside), at most the screen's.
int FramedWidth(const std::vector<std::string>& lines, size_t inner) {
    for (const auto& l : lines) inner = std::max(inner, l.size());
    return static_cast<int>(std::min<size_t>(inner + 4, static_cast<size_t>(UI_KIT::Columns())));
}

bool IsAnswer(int type) {
    return type == ANSWER_OK || type == ANSWER_YES || type == ANSWER_NO || type == ANSWER_CANCEL;
}

bool IsDialogAnswer(int type) { return type >= -2999 && type <= -2000 && type != ANSWER_NO; }

// Posts the closing of this window (what Esc does in help windows and dialogs).
void PostClose(UIW_WINDOW* window) {
    UI_EVENT close(EVENT_CLOSE);
    close.data = window;
    UI_KIT::Post(close);
}

// Shows the window on top and hands every event to the screen manager (no
// window is deleted meanwhile) until `is_answer` takes one, the input ends
// (*input_ended) or the window leaves the screen; then takes it off the
// screen. Gives the answer, 0 for none.
int RunModal(UIW_WINDOW* window, UI_SCREEN_MANAGER* screen, UI_INPUT_MANAGER* input,
             bool (*is_answer)(int), bool* input_ended) {
    *input_ended = false;
    screen->InsertChild(window);
    screen->EnterModal();
    int answer = 0;
    for (;;) {
        UI_EVENT event;
        input->GetEvent(event);
        if (is_answer(event.type)) {
            answer = event.type;
            break;
        }
        if (event.type == EVENT_INPUT_ENDED) {
            *input_ended = true;
            break;
        }
        screen->HandleEvent(event);
        if (!screen->IsShown(window)) break;
    }
    screen->LeaveModal();
    screen->RemoveChild(window);
    return answer;
}

// A window with a read-only text and one button that closes it (help).
class UI_HELP_WINDOW : public UIW_WINDOW {
public:
    UI_HELP_WINDOW(const std::string& title, const std::string& text, int context)
        : UIW_WINDOW(0, 0, 10, 5, OF_NO_FLAGS, AF_NO_FLAGS, context) {
        std::vector<std::string> lines = WrapToScreen(text);
        int w = FramedWidth(lines, title.size() + 2);
        int text_rows = std::min(static_cast<int>(lines.size()), std::max(1, UI_KIT::Lines() - 6));
        relative = {0, 0, std::max(w, 16), text_rows + 4};
        Add(new UIW_BORDER);
        Add(new UIW_TITLE(title));
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
        text_ = new UIW_TEXT(1, 0, relative.width - 4, text_rows, joined,
                             static_cast<int>(joined.size()) + 1, OF_VIEW_ONLY);
        Add(text_);
        auto* ok = new UIW_BUTTON((relative.width - 2 - 8) / 2, text_rows + 1, 8, "&OK",
                                  BTF_DEFAULT_BUTTON, OF_NO_FLAGS, nullptr, EVENT_CLOSE);
        Add(ok);
        SetCurrent(ok);
        if (UI_KIT::screen_manager) UI_KIT::screen_manager->CenterWindow(this);
    }
    int HandleEvent(const UI_EVENT& event) override {
        if (event.type == EVENT_KEY && event.raw_code == KEY_ESC) {
            PostClose(this);
            return event.type;
        }
        if (event.type == EVENT_KEY && (event.raw_code == KEY_UP || event.raw_code == KEY_DOWN ||
                                        event.raw_code == KEY_PGUP || event.raw_code == KEY_PGDN))
            return text_->HandleEvent(event);  // the text scrolls; the focus stays on OK
        if (event.type == EVENT_HELP) return event.type;
        return UIW_WINDOW::HandleEvent(event);
    }

private:
    UIW_TEXT* text_ = nullptr;
};

}  // namespace

// ---------------------------------------------------------------------------
// UI_MESSAGE_WINDOW

UI_MESSAGE_WINDOW::UI_MESSAGE_WINDOW(const std::string& title, const std::string& icon_name,
                                     int buttons, int default_button, const std::string& text)
    : UIW_WINDOW(0, 0, 10, 5, OF_NO_FLAGS, AF_MODAL | AF_KEEP_OBJECT, 0) {
    if ((buttons & (BUTTON_OK | BUTTON_YES | BUTTON_NO | BUTTON_CANCEL)) == 0) buttons |= BUTTON_OK;
    record_.title = title;
    record_.icon = icon_name;
    record_.text = text;
    record_.buttons = buttons;
    record_.default_button = default_button;
    int screen_lines = UI_KIT::Lines();
    std::vector<std::string> lines = WrapToScreen(text);
    if (static_cast<int>(lines.size()) > screen_lines - 6)
        lines.resize(std::max(1, screen_lines - 6));
    struct B {
        int flag;
        const char* label;
        int answer;
    };
    const B all[] = {{BUTTON_OK, "&OK", ANSWER_OK},
                     {BUTTON_YES, "&Yes", ANSWER_YES},
                     {BUTTON_NO, "&No", ANSWER_NO},
                     {BUTTON_CANCEL, "&Cancel", ANSWER_CANCEL}};
    std::vector<B> used;
    for (const B& b : all)
        if (buttons & b.flag) used.push_back(b);
    const int button_width = 10;
    int buttons_width = static_cast<int>(used.size()) * (button_width + 2) - 2;
    int w =
        FramedWidth(lines, std::max<size_t>(title.size() + 4, static_cast<size_t>(buttons_width)));
    int h = static_cast<int>(lines.size()) + 5;
    relative = {0, 0, w, h};
    Add(new UIW_BORDER);
    Add(new UIW_TITLE(title));
    // The text is plain: an "&" in it is no hot key.
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string escaped;
        for (char c : lines[i]) {
            escaped += c;
            if (c == '&') escaped += '&';
        }
        Add(new UIW_PROMPT(1, static_cast<int>(i), escaped));
    }
    int col = std::max(0, (w - 2 - buttons_width) / 2);
    UIW_BUTTON* focus = nullptr;
    for (const B& b : used) {
        int kind = (b.flag == default_button) ? BTF_DEFAULT_BUTTON : BTF_NO_FLAGS;
        auto* button = new UIW_BUTTON(col, static_cast<int>(lines.size()) + 1, button_width,
                                      b.label, kind, OF_NO_FLAGS, nullptr, b.answer);
        Add(button);
        if (b.flag == default_button || !focus) focus = button;
        col += button_width + 2;
    }
    SetCurrent(focus);
    if (UI_KIT::screen_manager) UI_KIT::screen_manager->CenterWindow(this);
}

int UI_MESSAGE_WINDOW::HandleEvent(const UI_EVENT& event) {
    if (event.type == EVENT_KEY && event.raw_code == KEY_ESC) {
        UI_KIT::Post(UI_EVENT(ANSWER_CANCEL));
        return event.type;
    }
    if (IsAnswer(event.type)) {
        // Answered while not in WaitForAnswer: it only goes away.
        record_.answer = event.type;
        if (UI_KIT::screen_manager) UI_KIT::screen_manager->RemoveChild(this);
        return event.type;
    }
    return UIW_WINDOW::HandleEvent(event);
}

int UI_MESSAGE_WINDOW::WaitForAnswer() {
    int answer = 0;
    if (UI_KIT::message_answerer && UI_KIT::message_answerer(record_, &answer)) {
        record_.answer = answer;
        if (UI_KIT::message_observer) UI_KIT::message_observer(record_);
        return answer;
    }
    UI_SCREEN_MANAGER* screen = UI_KIT::screen_manager;
    UI_INPUT_MANAGER* input = UI_KIT::input_manager;
    if (!screen || !input) {
        std::fprintf(stderr, "%s\n%s\n", record_.title.c_str(), record_.text.c_str());
        answer = (record_.buttons & BUTTON_OK) ? ANSWER_OK : ANSWER_CANCEL;
    } else {
        bool input_ended;
        answer = RunModal(this, screen, input, IsAnswer, &input_ended);
        if (!answer) answer = ANSWER_CANCEL;
        if (input_ended && UI_KIT::display && UI_KIT::display->IsTerminal())
            std::fprintf(stderr, "%s\n%s\n", record_.title.c_str(), record_.text.c_str());
        screen->Repaint();
    }
    record_.answer = answer;
    if (UI_KIT::message_observer) UI_KIT::message_observer(record_);
    return answer;
}

// ---------------------------------------------------------------------------
// UI_ERROR_SYSTEM

UI_ERROR_SYSTEM::UI_ERROR_SYSTEM() { UI_KIT::error_system = this; }

UI_ERROR_SYSTEM::~UI_ERROR_SYSTEM() {
    if (UI_KIT::error_system == this) UI_KIT::error_system = nullptr;
}

int UI_ERROR_SYSTEM::ReportWithCaption(UI_WINDOW_OBJECT*, const std::string& caption,
                                       const std::string& text) {
    std::string shown = text.size() > kMaxText ? text.substr(0, kMaxText) : text;
    Beep();
    UI_MESSAGE_WINDOW window(caption.empty() ? "Error" : caption, "", BUTTON_OK, BUTTON_OK, shown);
    return window.WaitForAnswer();
}

void UI_ERROR_SYSTEM::Beep() {
    if (UI_KIT::display) UI_KIT::display->Beep();
}

// ---------------------------------------------------------------------------
// UI_HELP_SYSTEM

UI_HELP_SYSTEM::UI_HELP_SYSTEM(const std::string& resource_path, UI_SCREEN_MANAGER* screen_manager)
    : screen_manager_(screen_manager) {
    UI_STORAGE storage(resource_path, UIS_READ);
    ok_ = storage.Ok();
    if (ok_) topics_ = storage.HelpTopics();
    UI_KIT::help_system = this;
}

UI_HELP_SYSTEM::UI_HELP_SYSTEM(const UI_STORAGE& storage, UI_SCREEN_MANAGER* screen_manager)
    : topics_(storage.HelpTopics()), screen_manager_(screen_manager), ok_(storage.Ok()) {
    UI_KIT::help_system = this;
}

UI_HELP_SYSTEM::~UI_HELP_SYSTEM() {
    if (UI_KIT::help_system == this) UI_KIT::help_system = nullptr;
}

const UI_HELP_TOPIC* UI_HELP_SYSTEM::Topic(int help_context) const {
    auto it = topics_.find(help_context);
    return it == topics_.end() ? nullptr : &it->second;
}

int UI_HELP_SYSTEM::ShowHelpTopic(int help_context) {
    if (UI_KIT::help_observer) UI_KIT::help_observer(help_context);
    const UI_HELP_TOPIC* topic = Topic(help_context);
    UI_SCREEN_MANAGER* screen = UI_KIT::screen_manager ? UI_KIT::screen_manager : screen_manager_;
    if (!screen) return topic ? 0 : -1;
    std::string title = topic && !topic->title.empty() ? topic->title : "Help";
    std::string text = topic ? topic->text : "No help is available for this topic.";
    screen->InsertChild(new UI_HELP_WINDOW(title, text, help_context));
    return topic ? 0 : -1;
}

// ---------------------------------------------------------------------------
// UI_DIALOG_SHELL

UI_DIALOG_SHELL::UI_DIALOG_SHELL(const std::string& resource_name, UI_STORAGE* storage)
    : UIW_WINDOW(resource_name, storage) {
    advanced_flags |= AF_MODAL | AF_KEEP_OBJECT;
}

UI_DIALOG_SHELL::UI_DIALOG_SHELL(int left, int top, int width, int height)
    : UIW_WINDOW(left, top, width, height, OF_NO_FLAGS, AF_MODAL | AF_KEEP_OBJECT, 0) {}

int UI_DIALOG_SHELL::HandleEvent(const UI_EVENT& event) {
    if (IsClosingEsc(event)) {
        PostClose(this);
        return event.type;
    }
    return UIW_WINDOW::HandleEvent(event);
}

int UI_DIALOG_SHELL::Run() {
    UI_SCREEN_MANAGER* screen = UI_KIT::screen_manager;
    UI_INPUT_MANAGER* input = UI_KIT::input_manager;
    if (!screen || !input) return 0;
    bool input_ended;
    return RunModal(this, screen, input, IsDialogAnswer, &input_ended);
}
