// The template dialog's test (shell/README.md): loaded from mvres.res, every
// control its code uses there; filled from the record, the values shown; the
// controls changed; OK stores, a value outside its range is refused with the
// dialog open, Cancel and Esc put the record back.
#include "shell/core/preferences_dialog.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "kit/testing.h"
#include "shell/core/startup.h"
#include "shell/core/testing.h"

namespace {

class PreferencesDialogTest : public ::testing::Test {
protected:
    PreferencesDialogTest() : kit(ShellResources()) {
        ResetShellGlobals();
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        dialog = new DLG_MIRT_PREFERENCES(owner);
        // The main window fills it once, after creating it; its toggle only
        // shows it.
        owner->dialog = dialog;
        owner->event = MIRT_PREFERENCES;
        kit.Pump();
    }
    ~PreferencesDialogTest() override {
        // The dialog is kept: its owner's to delete, here the test's.
        if (IsOnScreen(dialog)) kit.screen->RemoveChild(dialog);
        delete dialog;
        ResetShellGlobals();
    }

    // The owner's toggle.
    void Show() {
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    void SetCommand(PREFERENCES_RECORD& record, const std::string& command) {
        std::memcpy(record.editor_command, command.c_str(), command.size() + 1);
    }
    std::string Shown() { return kit.GetText(ID_EDITOR_COMMAND, dialog); }
    // Clears the field by keys (the caret is at the end of the text).
    void ClearByKeys() {
        for (size_t i = Shown().size(); i > 0; --i) kit.Key(KEY_BACKSPACE);
        kit.Pump();
    }

    UI_TEST_KIT kit;
    TEST_OWNER* owner = nullptr;
    DLG_MIRT_PREFERENCES* dialog = nullptr;
};

TEST_F(PreferencesDialogTest, LoadedFromTheResourceFileWithEveryControlItsCodeUses) {
    EXPECT_TRUE(dialog->LoadedFromStorage());
    EXPECT_EQ(dialog->advanced_flags & 0x150, 0x150);
    EXPECT_EQ(dialog->owner, owner);
    EXPECT_EQ(dialog->Title(), "Preferences");
    EXPECT_TRUE(dialog->centered);

    UI_LOOKUP_WALK walk;
    PREFERENCES_RECORD record;
    dialog->LoadFromRecord(record);
    dialog->StoreIntoRecord(record);
    for (int event : {DIALOG_OK, DIALOG_CANCEL}) {
        Show();
        dialog->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    Show();
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers(), std::vector<std::string>{ID_EDITOR_COMMAND});
}

TEST_F(PreferencesDialogTest, ShowsTheRecordAndOkStoresWhatWasTyped) {
    // Bytes after the command's NUL, as a file may have them: they stay.
    std::memset(preferences.editor_command, 'J', kEditorCommandSize);
    SetCommand(preferences, "emacs -nw");
    PREFERENCES_RECORD before = preferences;
    dialog->LoadFromRecord(preferences);
    Show();
    EXPECT_EQ(Shown(), "emacs -nw");
    EXPECT_TRUE(kit.ScreenHas("emacs -nw"));
    EXPECT_EQ(dialog->Current(), dialog->Find(ID_EDITOR_COMMAND));
    EXPECT_EQ(std::memcmp(&before, &preferences, sizeof before), 0) << "showing changes nothing";

    ClearByKeys();
    kit.Type("vi");
    kit.Key(KEY_ENTER);  // OK is the default button
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_TRUE(owner->received.empty()) << "it stores and closes itself";
    EXPECT_STREQ(preferences.editor_command, "vi");
    EXPECT_EQ(std::memcmp(preferences.editor_command + 3, before.editor_command + 3,
                          kEditorCommandSize - 3),
              0);
    EXPECT_TRUE(kit.Messages().empty());

    // Shown again, it holds what was stored.
    Show();
    EXPECT_EQ(Shown(), "vi");
}

TEST_F(PreferencesDialogTest, CancelAndEscPutTheRecordBack) {
    SetCommand(preferences, "vim");
    dialog->LoadFromRecord(preferences);
    struct Way {
        const char* name;
        int key;
    };
    for (Way way : {Way{"Cancel", AltKey('c')}, Way{"Esc", KEY_ESC}}) {
        Show();
        kit.ClickOn(dialog->Find(ID_EDITOR_COMMAND));  // the focus is where it was left
        kit.Type(" -p");
        kit.Pump();
        ASSERT_EQ(Shown(), "vim -p") << way.name;
        kit.Key(way.key);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(dialog)) << way.name;
        EXPECT_STREQ(preferences.editor_command, "vim") << way.name;
        EXPECT_EQ(Shown(), "vim") << way.name << ": the next showing shows the record";
    }
}

TEST_F(PreferencesDialogTest, OkRefusesAnEmptyCommandNamingTheFieldAndItsRange) {
    SetCommand(preferences, "ed");
    dialog->LoadFromRecord(preferences);
    Show();
    ClearByKeys();
    kit.Key(KEY_TAB);  // away from the field: the check brings it back
    kit.Key(KEY_ENTER);
    kit.Pump();
    ASSERT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.Messages()[0].title, "Error");
    EXPECT_EQ(kit.Messages()[0].text, "Editor command must have from 1 to 127 characters.");
    EXPECT_TRUE(IsOnScreen(dialog));
    EXPECT_EQ(dialog->Current(), dialog->Find(ID_EDITOR_COMMAND));
    EXPECT_STREQ(preferences.editor_command, "ed");

    kit.Type("nano");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_STREQ(preferences.editor_command, "nano");
}

TEST_F(PreferencesDialogTest, TheLongestCommandFitsAndTypingStopsThere) {
    const std::string longest(kEditorCommandSize - 1, 'e');
    SetCommand(preferences, longest);
    dialog->LoadFromRecord(preferences);
    Show();
    EXPECT_EQ(Shown(), longest);
    kit.Type("xyz");  // the field takes no more
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(std::string(preferences.editor_command), longest);
}

}  // namespace
