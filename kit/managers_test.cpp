// The input manager and the screen manager: queue, devices, windows, painting, hand-off.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/testing.h"

namespace {

TEST(InputManager, QueueIsFifoWithFrontInsertAndLimit) {
    UI_SCRIPT_INPUT input;
    UI_INPUT_MANAGER events(&input, 3);
    EXPECT_EQ(events.PutEvent(UI_EVENT(1)), 0);
    EXPECT_EQ(events.PutEvent(UI_EVENT(2), Q_END), 0);
    EXPECT_EQ(events.PutEvent(UI_EVENT(3), Q_BEGIN), 0);
    EXPECT_EQ(events.PutEvent(UI_EVENT(4)), -1);  // full
    input.PushKey(KEY_ENTER);
    UI_EVENT e;
    std::vector<int> got;
    while (events.GetEvent(e, Q_NO_WAIT) != EVENT_INPUT_ENDED)
        got.push_back(e.type == EVENT_KEY ? e.raw_code : e.type);
    EXPECT_EQ(got, (std::vector<int>{3, 1, 2, KEY_ENTER}));
}

TEST(InputManager, DevicesSortedByTypeAndMouseFollowsItsDevice) {
    UI_SCRIPT_INPUT input;
    UI_INPUT_MANAGER events(&input, 10);
    auto* cursor = new UI_CURSOR(DEVICE_OFF, -1100);
    auto* mouse = new UI_MOUSE(DEVICE_ON, MOUSE_IMAGE_WAIT);
    auto* keyboard = new UI_KEYBOARD(DEVICE_ON);
    events.Add(cursor);
    events.Add(mouse);
    events.Add(keyboard);
    ASSERT_EQ(events.DeviceCount(), 3);
    EXPECT_EQ(events.Device(0), keyboard);
    EXPECT_EQ(events.Device(1), mouse);
    EXPECT_EQ(events.Device(2), cursor);
    events.SetDeviceState(E_MOUSE, MOUSE_IMAGE_ARROW);
    EXPECT_EQ(mouse->image, MOUSE_IMAGE_ARROW);

    // Without its device, clicks are dropped; keys still come.
    events.Subtract(mouse);
    delete mouse;
    input.PushClick(1, 1);
    input.PushKey(KEY_TAB);
    UI_EVENT e;
    EXPECT_EQ(events.GetEvent(e, Q_NO_WAIT), EVENT_KEY);
    events.Add(new UI_MOUSE(DEVICE_ON, MOUSE_IMAGE_WAIT));
    EXPECT_EQ(events.Device(1)->type, E_MOUSE);
    input.PushClick(2, 2);
    EXPECT_EQ(events.GetEvent(e, Q_NO_WAIT), EVENT_MOUSE);
    EXPECT_EQ(e.x, 2);
}

TEST(InputManager, PendingKeyIsDiscardedOnce) {
    UI_SCRIPT_INPUT input;
    UI_INPUT_MANAGER events(&input, 10);
    EXPECT_FALSE(events.DiscardPendingKey());
    input.PushKey(KEY_ESC);
    input.PushKey(KEY_ENTER);
    EXPECT_TRUE(events.InputPending());
    EXPECT_TRUE(events.DiscardPendingKey());
    UI_EVENT e;
    EXPECT_EQ(events.GetEvent(e, Q_NO_WAIT), EVENT_KEY);
    EXPECT_EQ(e.raw_code, KEY_ENTER);
}

// A window that records what reaches it and when it is deleted.
struct PROBE : UIW_WINDOW {
    PROBE(int* deleted = nullptr, int advanced = AF_NO_FLAGS)
        : UIW_WINDOW(10, 5, 30, 8, OF_NO_FLAGS, advanced), deleted(deleted) {
        Add(new UIW_BORDER);
        Add(new UIW_TITLE("Probe"));
    }
    ~PROBE() override {
        if (deleted) ++*deleted;
    }
    int HandleEvent(const UI_EVENT& event) override {
        seen.push_back(event.type == EVENT_KEY ? event.raw_code : event.type);
        if (event.type == EVENT_KEY) keys.push_back(event.raw_code);
        if (on_event) {
            int r = on_event(event);
            if (r != S_UNKNOWN) return r;
        }
        return UIW_WINDOW::HandleEvent(event);
    }
    int* deleted;
    std::vector<int> seen, keys;
    std::function<int(const UI_EVENT&)> on_event;
};

TEST(ScreenManager, InsertRaiseRemoveAndIndexOfNode) {
    UI_TEST_KIT kit;
    PROBE* a = new PROBE;
    PROBE* b = new PROBE;
    PROBE hidden;
    kit.screen->InsertChild(a);
    kit.screen->InsertChild(b);
    EXPECT_EQ(kit.screen->IndexOfNode(b), 0);
    EXPECT_EQ(kit.screen->IndexOfNode(a), 1);
    EXPECT_EQ(kit.screen->IndexOfNode(&hidden), -1);
    kit.screen->InsertChild(a);  // raise
    EXPECT_EQ(kit.screen->TopWindow(), a);
    EXPECT_EQ(kit.screen->WindowList().Count(), 2);
    kit.screen->RemoveChild(b);
    EXPECT_EQ(kit.screen->IndexOfNode(b), -1);
    delete b;
}

TEST(ScreenManager, CloseHidesKeptWindowsAndDeletesOthersAfterTheEvent) {
    UI_TEST_KIT kit;
    int deleted_base = 0, deleted_kept = 0, deleted_plain = 0;
    PROBE* base = new PROBE(&deleted_base);
    PROBE* kept = new PROBE(&deleted_kept, AF_KEEP_OBJECT);
    PROBE* plain = new PROBE(&deleted_plain);
    kit.screen->InsertChild(base);
    kit.screen->InsertChild(kept);
    kit.screen->InsertChild(plain);
    kit.Post(EVENT_CLOSE);
    EXPECT_EQ(kit.Pump(), EVENT_CLOSE);
    EXPECT_EQ(deleted_plain, 1);
    kit.Post(EVENT_CLOSE);
    kit.Pump();
    EXPECT_EQ(kit.screen->IndexOfNode(kept), -1);
    EXPECT_EQ(deleted_kept, 0);
    // The last window without an exit query: closed, and the screen is empty.
    kit.Post(EVENT_CLOSE);
    EXPECT_EQ(kit.Pump(), EVENT_SCREEN_EMPTY);
    EXPECT_EQ(deleted_base, 1);
    delete kept;
}

TEST(ScreenManager, ExitQueryOnTheBaseWindowAnswersExitOnlyFor1000) {
    UI_TEST_KIT kit;
    PROBE* base = new PROBE;
    kit.screen->InsertChild(base);
    std::vector<int> answers = {-7, 999, EVENT_EXIT};
    size_t asked = 0;
    kit.screen->SetExitQuery([&] { return answers[asked++]; });
    kit.Post(EVENT_CLOSE);
    EXPECT_NE(kit.Pump(), EVENT_EXIT);
    kit.Post(EVENT_CLOSE);
    EXPECT_NE(kit.Pump(), EVENT_EXIT);
    EXPECT_EQ(kit.screen->IndexOfNode(base), 0);  // refused: still there
    kit.Post(EVENT_CLOSE);
    EXPECT_EQ(kit.Pump(), EVENT_EXIT);
    EXPECT_EQ(asked, 3u);
    // A dialog above the base window closes without asking.
    PROBE* dialog = new PROBE;
    kit.screen->InsertChild(dialog);
    kit.Post(EVENT_CLOSE);
    kit.Pump();
    EXPECT_EQ(asked, 3u);
    EXPECT_EQ(kit.screen->TopWindow(), base);
}

TEST(ScreenManager, ExitConfirmationThroughAMessageWindow) {
    // The exit query of a program: a modal message window answered by keys.
    UI_TEST_KIT kit;
    PROBE* base = new PROBE;
    kit.screen->InsertChild(base);
    std::string asked_text;
    kit.screen->SetExitQuery([&] {
        UI_MESSAGE_WINDOW* m =
            new UI_MESSAGE_WINDOW("MIRTOVA", "MVLICON", BUTTON_YES | BUTTON_CANCEL, BUTTON_YES,
                                  "Do you really want to exit?");
        int answer = m->WaitForAnswer();
        delete m;
        return answer == ANSWER_YES ? EVENT_EXIT : -7;
    });
    // Cancel (Tab to it, Enter): refused.
    kit.Post(EVENT_CLOSE);
    kit.Keys({KEY_TAB, KEY_ENTER});
    EXPECT_NE(kit.Pump(), EVENT_EXIT);
    ASSERT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.Messages()[0].answer, ANSWER_CANCEL);
    EXPECT_EQ(kit.Messages()[0].title, "MIRTOVA");
    EXPECT_EQ(kit.Messages()[0].buttons, 0x42);
    EXPECT_EQ(kit.screen->TopWindow(), base);
    // Esc: refused too.
    kit.Post(EVENT_CLOSE);
    kit.Key(KEY_ESC);
    EXPECT_NE(kit.Pump(), EVENT_EXIT);
    // Enter on the default button (Yes): exit.
    kit.Post(EVENT_CLOSE);
    kit.Key(KEY_ENTER);
    EXPECT_EQ(kit.Pump(), EVENT_EXIT);
    EXPECT_EQ(kit.Messages().back().answer, ANSWER_YES);
    // 'y' as hot key, and a preset answer.
    kit.Post(EVENT_CLOSE);
    kit.Key(RawKeyForChar('y'));
    EXPECT_EQ(kit.Pump(), EVENT_EXIT);
    kit.AnswerNext(ANSWER_NO);
    kit.Post(EVENT_CLOSE);
    EXPECT_NE(kit.Pump(), EVENT_EXIT);
    EXPECT_EQ(kit.Messages().back().text, "Do you really want to exit?");
}

TEST(ScreenManager, CreateArrivesAfterTheInsertingCodeFilledTheWindow) {
    UI_TEST_KIT kit;
    PROBE* owner = new PROBE;
    PROBE* dialog = new PROBE(nullptr, AF_KEEP_OBJECT);
    auto* field = new UIW_STRING(1, 1, 10, "");
    field->string_id = "F";
    dialog->Add(field);
    std::string seen_at_create;
    dialog->on_event = [&](const UI_EVENT& e) {
        if (e.type == EVENT_CREATE) seen_at_create = dialog->Find("F")->Text();
        return S_UNKNOWN;
    };
    kit.screen->InsertChild(owner);
    owner->on_event = [&](const UI_EVENT& e) {
        if (e.type != 14008) return S_UNKNOWN;
        kit.screen->InsertChild(dialog);       // shown first ...
        dialog->Find("F")->SetText("filled");  // ... then filled
        return 14008;
    };
    kit.Post(14008);
    kit.Pump();
    EXPECT_EQ(seen_at_create, "filled");
    EXPECT_EQ(std::count(dialog->seen.begin(), dialog->seen.end(), EVENT_CREATE), 1);
    kit.screen->RemoveChild(dialog);
    delete dialog;
}

TEST(ScreenManager, OwnerMayRemoveAndCloseADialogInsideItsHandler) {
    UI_TEST_KIT kit;
    int deleted = 0;
    PROBE* owner = new PROBE;
    PROBE* dialog = new PROBE(&deleted);  // not kept: closing deletes it
    dialog->Add(new UIW_BUTTON(1, 1, 8, "&OK", BTF_DEFAULT_BUTTON, OF_NO_FLAGS, nullptr, 11000));
    kit.screen->InsertChild(owner);
    kit.screen->InsertChild(dialog);
    owner->on_event = [&](const UI_EVENT& e) {
        if (e.type != 777) return S_UNKNOWN;
        kit.screen->CloseWindow(dialog);  // while the dialog's handler runs
        return 777;
    };
    dialog->on_event = [&](const UI_EVENT& e) {
        if (e.type != 11000) return S_UNKNOWN;
        owner->HandleEvent(UI_EVENT(777));
        dialog->SetTitle("still alive");  // touches itself after the owner returned
        return 11000;
    };
    kit.Key(KEY_ENTER);  // presses OK, which posts 11000
    kit.Pump();
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(kit.screen->TopWindow(), owner);
}

TEST(ScreenManager, NoDeletionUnderAModalLoopStartedOutsideTheManager) {
    UI_TEST_KIT kit;
    int deleted = 0;
    PROBE* base = new PROBE;
    PROBE* dialog = new PROBE(&deleted);  // not kept
    kit.screen->InsertChild(base);
    kit.screen->InsertChild(dialog);
    kit.Pump();
    dialog->on_event = [&](const UI_EVENT& e) {
        if (e.type != 555) return S_UNKNOWN;
        kit.screen->CloseWindow(dialog);
        kit.error_system->Report(nullptr, "shown while closing");  // a modal loop of its own
        dialog->SetTitle("still here");
        return 555;
    };
    kit.Key(KEY_ENTER);                  // answers the error box
    dialog->HandleEvent(UI_EVENT(555));  // called directly, not through the screen manager
    EXPECT_EQ(deleted, 0);
    kit.Pump();  // back at the top: now it goes
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(kit.Messages().back().text, "shown while closing");
}

TEST(ScreenManager, UnusedProgramEventsGoDownTheWindowsButKeysDoNot) {
    UI_TEST_KIT kit;
    PROBE* base = new PROBE;
    PROBE* top = new PROBE;
    base->on_event = [](const UI_EVENT& e) { return e.type == 14201 ? 14201 : S_UNKNOWN; };
    kit.screen->InsertChild(base);
    kit.screen->InsertChild(top);
    kit.Post(14201);
    kit.Key(KEY_F10);
    EXPECT_EQ(kit.Pump(), S_UNKNOWN);
    EXPECT_EQ(kit.Results().front(), 14201);
    EXPECT_EQ(std::count(top->seen.begin(), top->seen.end(), 14201), 1);
    EXPECT_EQ(std::count(base->seen.begin(), base->seen.end(), 14201), 1);
    EXPECT_TRUE(base->keys.empty());
    EXPECT_EQ(top->keys, (std::vector<int>{KEY_F10}));
    // The top window using it keeps it.
    top->on_event = [](const UI_EVENT& e) { return e.type == 14201 ? 14201 : S_UNKNOWN; };
    kit.Post(14201);
    kit.Pump();
    EXPECT_EQ(std::count(base->seen.begin(), base->seen.end(), 14201), 1);
}

TEST(ScreenManager, AddObjectEventShowsItsWindow) {
    UI_TEST_KIT kit;
    PROBE* w = new PROBE;
    UI_EVENT add(EVENT_ADD_OBJECT);
    add.data = w;
    kit.Post(add);
    kit.Pump();
    EXPECT_EQ(kit.screen->TopWindow(), w);
    EXPECT_EQ(std::count(w->seen.begin(), w->seen.end(), EVENT_CREATE), 1);
}

TEST(ScreenManager, ScreenEmptyWhenTheLastWindowGoes) {
    UI_TEST_KIT kit;
    EXPECT_EQ(kit.screen->HandleEvent(UI_EVENT(12345)), EVENT_SCREEN_EMPTY);
    PROBE* w = new PROBE;
    kit.screen->InsertChild(w);
    EXPECT_EQ(kit.screen->HandleEvent(UI_EVENT(12345)), S_UNKNOWN);
    kit.screen->RemoveChild(w);
    EXPECT_EQ(kit.screen->HandleEvent(UI_EVENT(12345)), EVENT_SCREEN_EMPTY);
    delete w;
}

TEST(ScreenManager, KeysReachTheTopWindowAsRawCodes) {
    UI_TEST_KIT kit;
    PROBE* w = new PROBE;
    kit.screen->InsertChild(w);
    kit.Keys({AltKey('x'), KEY_ESC, KEY_F1, RawKeyForChar('q')});
    kit.Pump();
    EXPECT_EQ(w->keys, (std::vector<int>{0x2D00, 0x011B, 0x3B00, 0x1071}));
}

TEST(ScreenManager, ModalTopWindowKeepsClicksFromOthers) {
    UI_TEST_KIT kit;
    PROBE* back = new PROBE;
    back->relative = {0, 0, 20, 5};
    PROBE* modal = new PROBE(nullptr, AF_MODAL);
    modal->relative = {40, 10, 20, 5};
    kit.screen->InsertChild(back);
    kit.screen->InsertChild(modal);
    kit.Click(2, 2);
    kit.Pump();
    EXPECT_EQ(kit.screen->TopWindow(), modal);
    modal->advanced_flags = AF_NO_FLAGS;
    kit.Click(2, 2);
    kit.Pump();
    EXPECT_EQ(kit.screen->TopWindow(), back);
}

TEST(Screen, PaintsOnlyChangesAndRepaintsWholeAfterTheHandOff) {
    UI_TEST_KIT kit;
    PROBE* w = new PROBE;
    auto* field = new UIW_STRING(1, 1, 10, "hello");
    w->Add(field);
    kit.screen->InsertChild(w);
    kit.Pump();
    EXPECT_NE(kit.Screen().find("hello"), std::string::npos);
    EXPECT_NE(kit.Screen().find(" Probe "), std::string::npos);
    kit.display.TakeCellsWritten();
    field->SetText("jello");
    kit.screen->Repaint();
    EXPECT_EQ(kit.display.TakeCellsWritten(), 1);

    // Giving the terminal to a child program and taking it back.
    kit.display.ReleaseTerminal();
    EXPECT_TRUE(kit.display.IsReleased());
    kit.screen->Repaint();
    EXPECT_EQ(kit.display.TakeCellsWritten(), 0);  // nothing is painted while released
    kit.display.RestoreTerminal();
    kit.screen->HandleEvent(UI_EVENT(EVENT_REDISPLAY));
    EXPECT_EQ(kit.display.TakeCellsWritten(), 80 * 25);
    EXPECT_EQ(kit.display.HandOffLog(), (std::vector<std::string>{"release", "restore"}));
    EXPECT_NE(kit.Screen().find("jello"), std::string::npos);
}

}  // namespace
