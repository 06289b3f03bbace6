// A headless kit for tests: display, scripted input, input manager with
// keyboard, mouse and cursor, screen manager, error system, optional storage
// and help system. Inject keys and events, pump until idle, read the screen,
// answer message windows, read and set controls by string identifier.
//
//   UI_TEST_KIT kit("UIW_WINDOW DLG at=10,5,40,10 {\n"
//                   "  UIW_BUTTON ID_OK at=2,2,10,1 text=\"&OK\" value=11000 default\n"
//                   "}\n");
//   auto* w = new UIW_WINDOW("DLG");
//   kit.screen->InsertChild(w);
//   kit.Keys({KEY_TAB, KEY_ENTER});
//   kit.Pump();
//   EXPECT_NE(kit.Screen().find("OK"), std::string::npos);
#pragma once
#include <deque>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "kit/kit.h"

class UI_TEST_KIT {
public:
    struct Options {
        int columns = 80;
        int lines = 25;
        std::string resource_text;   // a storage made the default one ("" for none); a text that
                                     // does not parse is reported on stderr
        bool screen_manager = true;  // false: the test installs its own (UseScreenManager)
        bool help = true;            // a help system on the storage
    };
    UI_TEST_KIT();
    explicit UI_TEST_KIT(const std::string& resource_text);
    explicit UI_TEST_KIT(const Options& options);
    ~UI_TEST_KIT();  // deletes the screen manager (with its windows) and the rest
    UI_TEST_KIT(const UI_TEST_KIT&) = delete;
    UI_TEST_KIT& operator=(const UI_TEST_KIT&) = delete;

    // Installs a screen manager made by the test (owned from now on).
    void UseScreenManager(UI_SCREEN_MANAGER* screen_manager);

    // Input.
    void Key(int raw_code);
    void Keys(std::initializer_list<int> raw_codes);
    void Type(const std::string& text);
    void Click(int col, int row, int clicks = 1);
    void Post(const UI_EVENT& event);  // into the input manager's queue
    void Post(int type) { Post(UI_EVENT(type)); }
    // Clicks the middle of an object's place on the screen (laid out first).
    void ClickOn(UI_WINDOW_OBJECT* object, int clicks = 1);

    // Takes events (queued first, then scripted) and hands them to the
    // screen manager until none is left, then does the idle work. Gives the
    // last code the screen manager answered (EVENT_NONE when there was none).
    // Stops early after EVENT_EXIT or EVENT_SCREEN_EMPTY.
    int Pump(int max_events = 100000);
    // Every code the screen manager answered during the last Pump.
    const std::vector<int>& Results() const { return results_; }

    // The screen as text (after a repaint); one line.
    std::string Screen();
    std::string ScreenLine(int row);
    bool ScreenHas(const std::string& text) { return Screen().find(text) != std::string::npos; }

    // Message windows: the next ones are answered with these answers in
    // order (without being shown); all of them are recorded.
    void AnswerNext(int answer, int count = 1);
    const std::vector<UI_MESSAGE_RECORD>& Messages() const { return messages_; }
    const UI_MESSAGE_RECORD* LastMessage() const {
        return messages_.empty() ? nullptr : &messages_.back();
    }
    void ClearMessages() { messages_.clear(); }
    // Help topics shown, in order.
    const std::vector<int>& HelpShown() const { return help_shown_; }

    // Controls by string identifier, looked for in the windows on the
    // screen from the top one down (or in `window` when given).
    UI_WINDOW_OBJECT* Find(const std::string& id, UI_WINDOW_OBJECT* window = nullptr);
    std::string GetText(const std::string& id, UI_WINDOW_OBJECT* window = nullptr);
    void SetText(const std::string& id, const std::string& text,
                 UI_WINDOW_OBJECT* window = nullptr);
    bool IsSelected(const std::string& id, UI_WINDOW_OBJECT* window = nullptr);
    int ListIndex(const std::string& id, UI_WINDOW_OBJECT* window = nullptr);

    UI_HEADLESS_DISPLAY display;
    UI_SCRIPT_INPUT input;
    std::unique_ptr<UI_INPUT_MANAGER> input_manager;
    std::unique_ptr<UI_STORAGE> storage;
    UI_SCREEN_MANAGER* screen = nullptr;
    std::unique_ptr<UI_ERROR_SYSTEM> error_system;
    std::unique_ptr<UI_HELP_SYSTEM> help;

private:
    void Build(const Options& options);
    std::deque<int> answers_;
    std::vector<UI_MESSAGE_RECORD> messages_;
    std::vector<int> help_shown_;
    std::vector<int> results_;
    UI_STORAGE* previous_default_ = nullptr;
};

// A walk test of a window's code: while it lives, every control that code
// looks up with Get<T> is recorded. Walk the window through everything its
// code does (fill it, store it, press its buttons, send it its events), then
// Problems() names each identifier that was not there or not of the class
// the code wants. A window loaded from the program's resource file so shows
// that every identifier its code uses is in that file with the right class.
//
//   UI_LOOKUP_WALK walk;
//   dialog->LoadFromRecord(record);  dialog->StoreIntoRecord(record);  ...
//   EXPECT_EQ(walk.Problems(), std::vector<std::string>());
class UI_LOOKUP_WALK {
public:
    UI_LOOKUP_WALK();
    ~UI_LOOKUP_WALK();
    UI_LOOKUP_WALK(const UI_LOOKUP_WALK&) = delete;
    UI_LOOKUP_WALK& operator=(const UI_LOOKUP_WALK&) = delete;

    // One line per identifier with a problem, in the order first looked up:
    // "ID_X: not in DLG_Y", "ID_X: UIW_STRING in DLG_Y, the code wants UIW_INTEGER".
    std::vector<std::string> Problems() const;
    // Every identifier looked up, once each, in the order first looked up.
    std::vector<std::string> Identifiers() const;

private:
    // A lookup as it was when made (the window may be gone by the check).
    struct SEEN {
        std::string identifier;
        std::string problem;  // "" when the control was found with the right class
    };
    std::vector<SEEN> seen_;
};
