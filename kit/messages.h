// Message windows, the error system, the help system and the modal dialog shell.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "kit/controls.h"

// What a message window said and how it was answered (for tests and logs).
struct UI_MESSAGE_RECORD {
    std::string title;
    std::string icon;
    std::string text;
    int buttons = 0;
    int default_button = 0;
    int answer = 0;
};

// A modal message: title, icon name, buttons (BUTTON_OK, BUTTON_YES,
// BUTTON_NO, BUTTON_CANCEL), the default button (Enter) and the text. The
// caller owns it (it has AF_KEEP_OBJECT) and deletes it after the answer.
class UI_MESSAGE_WINDOW : public UIW_WINDOW {
public:
    UI_MESSAGE_WINDOW(const std::string& title, const std::string& icon_name, int buttons,
                      int default_button, const std::string& text);
    int HandleEvent(const UI_EVENT& event) override;
    // Puts it on the screen, runs a modal loop until a button is pressed (or
    // Esc, or it is closed) and takes it off again. ANSWER_OK, ANSWER_YES,
    // ANSWER_NO or ANSWER_CANCEL (Cancel, Esc, closed, or no input left).
    int WaitForAnswer();
    const UI_MESSAGE_RECORD& Record() const { return record_; }

private:
    UI_MESSAGE_RECORD record_;
};

// Error reports as modal message windows with an OK button.
class UI_ERROR_SYSTEM {
public:
    UI_ERROR_SYSTEM();
    virtual ~UI_ERROR_SYSTEM();
    // Shows the text (cut at 1023 characters) under the caption ("Error"
    // when empty) and waits until it is dismissed. parent may be null.
    virtual int ReportWithCaption(UI_WINDOW_OBJECT* parent, const std::string& caption,
                                  const std::string& text);
    int Report(UI_WINDOW_OBJECT* parent, const std::string& text) {
        return ReportWithCaption(parent, "", text);
    }
    void Beep();
    static constexpr size_t kMaxText = 1023;
};

struct UI_HELP_TOPIC {
    int context = 0;
    std::string name;
    std::string title;
    std::string text;
};

// Help topics read from the resource file; ShowHelpTopic puts a help window
// (title, text, "&OK") on the screen. F1 in a window shows the topic of its
// current object.
class UI_HELP_SYSTEM {
public:
    UI_HELP_SYSTEM(const std::string& resource_path, UI_SCREEN_MANAGER* screen_manager);
    UI_HELP_SYSTEM(const UI_STORAGE& storage, UI_SCREEN_MANAGER* screen_manager);
    virtual ~UI_HELP_SYSTEM();
    // Shows the topic (a topic that does not exist shows "No help is
    // available for this topic."). Gives 0, -1 for a missing topic.
    virtual int ShowHelpTopic(int help_context);
    const UI_HELP_TOPIC* Topic(int help_context) const;
    int TopicCount() const { return static_cast<int>(topics_.size()); }
    bool Ok() const { return ok_; }

private:
    std::map<int, UI_HELP_TOPIC> topics_;
    UI_SCREEN_MANAGER* screen_manager_;
    bool ok_ = false;
};

// A dialog window loaded by resource name with a modal loop of its own:
// Run() shows it and hands every event to the screen manager until an event
// from -2999 to -2000 other than ANSWER_NO arrives (the answer) or the
// dialog is no longer on the screen (0); then it takes it off the screen.
// Esc closes it.
class UI_DIALOG_SHELL : public UIW_WINDOW {
public:
    explicit UI_DIALOG_SHELL(const std::string& resource_name, UI_STORAGE* storage = nullptr);
    UI_DIALOG_SHELL(int left, int top, int width, int height);
    int HandleEvent(const UI_EVENT& event) override;
    int Run();
};
