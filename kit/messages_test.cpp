// Message windows, the error system, the dialog shell and the help system.
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "kit/testing.h"

namespace {

TEST(Messages, ErrorSystemCutsTheTextAndUsesTheCaption) {
    UI_TEST_KIT kit;
    kit.AnswerNext(ANSWER_OK);
    kit.error_system->ReportWithCaption(nullptr, "File Error", std::string(1500, 'x'));
    ASSERT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.Messages()[0].title, "File Error");
    EXPECT_EQ(kit.Messages()[0].text.size(), 1023u);
    // Shown on the screen and dismissed with Enter.
    kit.Key(KEY_ENTER);
    EXPECT_EQ(kit.error_system->ReportWithCaption(
                  nullptr, "", "Data storage file \n'x'\n not found or not correct."),
              ANSWER_OK);
    EXPECT_EQ(kit.Messages().back().title, "Error");
    EXPECT_EQ(kit.screen->WindowList().Count(), 0);
}

TEST(Messages, WaitEndsWhenTheInputRunsOut) {
    UI_TEST_KIT kit;
    UI_MESSAGE_WINDOW m("Title", "", BUTTON_YES | BUTTON_NO, BUTTON_NO, "Line one\nLine & two");
    kit.Key(KEY_TAB);
    EXPECT_EQ(m.WaitForAnswer(), ANSWER_CANCEL);  // Tab, then no answer can come
    EXPECT_EQ(kit.screen->IndexOfNode(&m), -1);
    EXPECT_EQ(kit.Messages().back().text, "Line one\nLine & two");
}

TEST(Messages, MessageWindowShowsItsTextAndButtons) {
    UI_TEST_KIT kit;
    UI_MESSAGE_WINDOW* m =
        new UI_MESSAGE_WINDOW("Save File?", "", BUTTON_YES | BUTTON_NO | BUTTON_CANCEL, BUTTON_YES,
                              "Do you want to save the edited file?\nA & B");
    kit.screen->InsertChild(m);
    std::string screen = kit.Screen();
    EXPECT_NE(screen.find("Do you want to save the edited file?"), std::string::npos);
    EXPECT_NE(screen.find("Save File?"), std::string::npos);
    EXPECT_NE(screen.find("Yes"), std::string::npos);
    EXPECT_NE(screen.find("Cancel"), std::string::npos);
    EXPECT_NE(screen.find("A & B"), std::string::npos);  // "&" in a message is plain text
    kit.screen->RemoveChild(m);
    delete m;
}

TEST(Messages, LongLinesBreakAtABlankOrAtTheWidth) {
    UI_TEST_KIT kit;  // 80 columns: lines of at most 70
    std::string text = std::string(70, 'a') + " next\n" + std::string(75, 'x') + "\nshort line";
    UI_MESSAGE_WINDOW m("Title", "", BUTTON_OK, BUTTON_OK, text);
    std::vector<std::string> lines;
    for (int i = 0; i < m.ChildCount(); ++i)
        if (dynamic_cast<UIW_PROMPT*>(m.Child(i))) lines.push_back(m.Child(i)->Text());
    // The blank a line breaks at is dropped; a word longer than the width is cut.
    EXPECT_EQ(lines, (std::vector<std::string>{std::string(70, 'a'), "next", std::string(70, 'x'),
                                               "xxxxx", "short line"}));
}

TEST(DialogShell, RunEndsWithTheAnswerOrZero) {
    UI_TEST_KIT kit(R"(UIW_WINDOW DLG_START size=40,8 {
  UIW_BORDER -
  UIW_STRING ID_OPTIONS at=1,0,30,1 text="-x"
  UIW_BUTTON - at=2,3,10,1 text="&OK" value=ANSWER_OK default
  UIW_BUTTON - at=20,3,10,1 text="&Cancel" value=EVENT_CLOSE
}
)");
    UI_DIALOG_SHELL dialog("DLG_START");
    EXPECT_TRUE(dialog.LoadedFromStorage());
    kit.Type("yz");
    kit.Key(KEY_ENTER);
    EXPECT_EQ(dialog.Run(), ANSWER_OK);
    EXPECT_EQ(dialog.Find("ID_OPTIONS")->Text(), "-xyz");
    EXPECT_EQ(kit.screen->IndexOfNode(&dialog), -1);
    kit.Key(KEY_ESC);
    EXPECT_EQ(dialog.Run(), 0);
    kit.Keys({KEY_TAB, KEY_TAB, KEY_ENTER});  // to Cancel
    EXPECT_EQ(dialog.Run(), 0);
    EXPECT_EQ(kit.screen->IndexOfNode(&dialog), -1);
}

// Esc first closes an open drop-down list; only the next Esc is the dialog's.
TEST(DialogShell, EscClosesAnOpenComboBoxFirst) {
    UI_TEST_KIT kit(R"(UIW_WINDOW DLG_START size=40,8 {
  UIW_COMBO_BOX LIST_MODE at=1,0,20,3 {
    UIW_BUTTON - text="one" value=1
    UIW_BUTTON - text="two" value=2
  }
  UIW_BUTTON - at=2,4,10,1 text="&OK" value=ANSWER_OK default
}
)");
    UI_DIALOG_SHELL dialog("DLG_START");
    ASSERT_TRUE(dialog.LoadedFromStorage());
    kit.Keys({KEY_DOWN, KEY_ESC, KEY_ENTER});
    EXPECT_EQ(dialog.Run(), ANSWER_OK);
    kit.Keys({KEY_DOWN, KEY_ESC, KEY_ESC});
    EXPECT_EQ(dialog.Run(), 0);
}

TEST(Help, LongTopicsScrollAndEscCloses) {
    std::string res = "help 5 LONG title=\"Long topic\" {\n";
    for (int i = 1; i <= 40; ++i) res += "line number " + std::to_string(i) + "\n";
    res += "}\n";
    UI_TEST_KIT kit(res);
    ASSERT_TRUE(kit.storage->Ok()) << kit.storage->ErrorMessage();
    EXPECT_EQ(kit.help->TopicCount(), 1);
    EXPECT_EQ(kit.help->ShowHelpTopic(5), 0);
    std::string screen = kit.Screen();
    EXPECT_NE(screen.find("Long topic"), std::string::npos);
    EXPECT_NE(screen.find("line number 1 "), std::string::npos) << screen;
    EXPECT_EQ(screen.find("line number 40"), std::string::npos);
    kit.Keys({KEY_PGDN, KEY_PGDN, KEY_PGDN});
    kit.Pump();
    screen = kit.Screen();
    EXPECT_NE(screen.find("line number 40"), std::string::npos) << screen;
    kit.Key(KEY_ESC);
    EXPECT_EQ(kit.Pump(), EVENT_SCREEN_EMPTY);  // the help window was the only one
    EXPECT_EQ(kit.help->ShowHelpTopic(6), -1);
    EXPECT_NE(kit.Screen().find("No help is available for this topic."), std::string::npos);
    kit.Key(KEY_ENTER);  // its OK button
    EXPECT_EQ(kit.Pump(), EVENT_SCREEN_EMPTY);
    EXPECT_EQ(kit.HelpShown(), (std::vector<int>{5, 6}));
}

}  // namespace
