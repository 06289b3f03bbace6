// Test helpers of the shell's windows and dialogs (include in tests only).
//
//   UI_TEST_KIT kit(ShellResources());      // every window of mvres.res, events named
//   auto* owner = new TEST_OWNER;  kit.screen->InsertChild(owner);
//   owner->dialog = new DLG_KV_SITE(owner);  owner->event = 10107;
//   owner->fill = [&] { ... LoadFromRecord(record) ... };
//   owner->store = [&] { ... StoreIntoRecord(record) ... };
//   owner->Toggle();  kit.Pump();           // shown and filled, as its owner does it
//   UI_LOOKUP_WALK walk;                    // kit/testing.h
//   ... fill, store, OK, Cancel, every program event ...
//   EXPECT_EQ(walk.Problems(), std::vector<std::string>());
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/textfile.h"
#include "shell/core/dialog.h"
#include "shell/core/events.h"

// The resource file as the build lays it out (build/mvres.res: the *.res
// files of shell/core, shell/daylight and shell/radiance in one), for a
// UI_TEST_KIT. The shell's event names are registered first, as the start-up
// does. A missing file fails the test, naming it.
inline std::string ShellResources() {
    EXPECT_TRUE(RegisterShellEvents()) << "an event name is taken by another number";
    const std::string path = MV_BINARY_DIR "/mvres.res";
    std::string text;
    EXPECT_TRUE(mv::ReadFileBytes(path, text)) << path << " cannot be read (build it first)";
    return text;
}

// An owner for a dialog's test, doing what the shells' windows do: its
// toggle event shows the dialog (then `fill` runs) or, when the dialog's OK
// sends it back, takes it off (then `store` runs). Every other program event
// it is handed (10000 to 17999) it keeps in `received`. The dialog is kept:
// the test deletes it.
class TEST_OWNER : public UIW_WINDOW {
public:
    TEST_OWNER() : UIW_WINDOW(0, 0, 80, 24) {}
    DIALOG_TOGGLE Toggle() {
        DIALOG_TOGGLE done = ToggleDialog(dialog, event);
        if (done == DIALOG_TOGGLE::SHOWN && fill) fill();
        if (done == DIALOG_TOGGLE::TAKEN_OFF && store) store();
        return done;
    }
    int HandleEvent(const UI_EVENT& e) override {
        if (dialog && e.type == event) {
            Toggle();
            return e.type;
        }
        if (e.type >= 10000 && e.type <= 17999) {
            received.push_back(e.type);
            return e.type;
        }
        return UIW_WINDOW::HandleEvent(e);
    }

    MV_DIALOG* dialog = nullptr;
    int event = 0;  // the toggle event (the dialog's completion event)
    std::function<void()> fill, store;
    std::vector<int> received;
};
