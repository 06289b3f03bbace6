// The simple model dialog: every control its code uses is in mvres.res; the
// record shown (reflectances in percent) and stored; the obstruction fields
// follow the obstruction list; Cancel puts the last accepted values back;
// the buttons open the owner's dialogs; OK refuses values the model file or
// the calculation cannot take.
#include "shell/daylight/simple_model_dialog.h"

#include <gtest/gtest.h>

#include "shell/daylight/model_dialog_testing.h"

namespace {

class SimpleModelDialogTest : public ModelDialogTest<DLG_KV_SIMPLE_MODEL> {
protected:
    SimpleModelDialogTest() : ModelDialogTest(KV_NEW_SIMPLE_MODEL) {}
};

TEST_F(SimpleModelDialogTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    EXPECT_TRUE(dialog->LoadedFromStorage());
    EXPECT_EQ(dialog->advanced_flags & 0x110, 0x110);
    UI_LOOKUP_WALK walk;
    Show();
    dialog->CurrentWindowCount();
    for (int event : {KV_NO_OUTDOOR_OBSTRUCTION, KV_ONE_OUTDOOR_OBSTRUCTION, DIALOG_CANCEL}) {
        dialog->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    Show();
    Ok();
    Show();
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers().size(), 18u);
}

TEST_F(SimpleModelDialogTest, ShowsTheModelAndOkStoresTheControls) {
    model->building[3] = 0.5f;
    model->obstruction_values[4] = 0.3f;
    model->obstruction_mode = -1;
    model->n_windows = 0;
    Show();
    EXPECT_EQ(Shown("RD_WIDTH"), "5");
    EXPECT_EQ(Shown("RD_HEIGHT"), "2.7");
    EXPECT_EQ(Shown("ID_WORK_SURFACE"), "0.8");
    EXPECT_EQ(Shown("SBD_R"), "50");
    EXPECT_EQ(Shown("O_O_REFLECTANCE"), "30");
    EXPECT_EQ(kit.ListIndex("LIST_OUTDOOR_OBST", dialog), 0);
    EXPECT_EQ(kit.ListIndex("LIST_WIN_NUM", dialog), 0);
    EXPECT_EQ(kit.ListIndex("LIST_WIN_LOC", dialog), 0);
    EXPECT_FALSE(Enabled("O_O_HEIGHT")) << "no obstruction: its fields are disabled";

    Enter("RD_WIDTH", "6");
    Enter("RD_DEPTH", "4");
    Enter("SBD_R", "40");
    Pick("LIST_OUTDOOR_OBST", 2);
    EXPECT_TRUE(Enabled("O_O_HEIGHT"));
    EXPECT_TRUE(Enabled("O_O_REFLECTANCE"));
    Enter("O_O_REFLECTANCE", "20");
    Pick("LIST_WIN_NUM", 2);
    EXPECT_EQ(dialog->CurrentWindowCount(), 2) << "read from the list before OK";
    Pick("LIST_WIN_LOC", 1);
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_TRUE(kit.Messages().empty());
    EXPECT_FLOAT_EQ(model->room_width, 6.0f);
    EXPECT_FLOAT_EQ(model->room_depth, 4.0f);
    EXPECT_FLOAT_EQ(model->building[3], 0.4f);
    EXPECT_FLOAT_EQ(model->obstruction_values[4], 0.2f);
    EXPECT_EQ(model->obstruction_mode, 1);
    EXPECT_EQ(model->n_windows, 2);
    EXPECT_EQ(model->window_wall, 2);

    SetListIndex(dialog, 1, "LIST_OUTDOOR_OBST");  // changed while hidden
    Show();
    EXPECT_EQ(kit.ListIndex("LIST_OUTDOOR_OBST", dialog), 2) << "filled from the record again";
    EXPECT_TRUE(Enabled("O_O_WIDTH"));
}

TEST_F(SimpleModelDialogTest, CancelPutsTheLastAcceptedValuesBackAndLeavesTheRecord) {
    Show();
    Enter("RD_HEIGHT", "3.5");
    Pick("LIST_WIN_NUM", 3);
    const KV_MODEL_RECORD before = *model;
    kit.Key(AltKey('c'));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_TRUE(*model == before);
    EXPECT_EQ(Shown("RD_HEIGHT"), "2.7");
    EXPECT_EQ(kit.ListIndex("LIST_WIN_NUM", dialog), 1);
    EXPECT_EQ(dialog->CurrentWindowCount(), 1);
}

TEST_F(SimpleModelDialogTest, ItsButtonsOpenTheOwnersDialogsWhileItStaysOpen) {
    Show();
    for (const char* text :
         {"General...", "Materials...", "Luminaire...", "Sky...", "Site...", "Windows..."}) {
        UI_WINDOW_OBJECT* button = nullptr;
        for (int i = 0; i < dialog->ChildCount() && !button; ++i)
            if (dialog->Child(i)->Label() == text) button = dialog->Child(i);
        ASSERT_NE(button, nullptr) << text;
        kit.ClickOn(button);
        kit.Pump();
    }
    EXPECT_EQ(owner->received, (std::vector<int>{KV_GENERAL_PARAMETERS, KV_MATERIALS, KV_LUMINAIRES,
                                                 KV_SKY, KV_SITE, KV_WINDOWS}));
    EXPECT_TRUE(IsOnScreen(dialog));
}

TEST_F(SimpleModelDialogTest, ValuesWithoutAPlaceInTheListsShowNoItemAndAreKept) {
    model->obstruction_mode = 4;
    model->window_wall = 9;
    Show();
    EXPECT_EQ(kit.ListIndex("LIST_OUTDOOR_OBST", dialog), -1);
    EXPECT_EQ(Shown("LIST_OUTDOOR_OBST"), "");
    EXPECT_EQ(kit.ListIndex("LIST_WIN_LOC", dialog), -1);
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(model->obstruction_mode, 4);
    EXPECT_EQ(model->window_wall, 9);
    Show();
    Pick("LIST_WIN_LOC", 0);
    Ok();
    EXPECT_EQ(model->window_wall, 1) << "changed by the user";
}

TEST_F(SimpleModelDialogTest, OkRefusesValuesOutsideWhatTheModelTakesNamingTheFieldAndRange) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"RD_WIDTH", "-5", "Room width must be from 1 to 999."},  // the window is 1 wide
        {"RD_DEPTH", "-", "Room depth must be from 0.01 to 999."},
        {"RD_HEIGHT", "1", "Room height must be from 1.5 to 999."},  // the window's height
        {"ID_WORK_SURFACE", "3", "Work-surface height must be from 0 to 2.7."},
        {"SBD_R", "101", "Building reflectance must be from 0 to 100."},
        {"SBD_H", "0", "Building height must be from 0.01 to 999."},
        {"RP_O", "", "Orientation must be from -360 to 360."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        model = std::make_unique<KV_MODEL_RECORD>(1);
        const KV_MODEL_RECORD before = *model;
        kit.ClearMessages();
        Show();
        Enter(c.field, c.text);
        Ok();
        EXPECT_EQ(Refusal(), c.message);
        EXPECT_TRUE(IsOnScreen(dialog));
        EXPECT_EQ(dialog->Current(), dialog->Find(c.field));
        EXPECT_TRUE(*model == before);
        Cancel();
    }
    // The obstruction's fields count only with an obstruction.
    kit.ClearMessages();
    Show();
    ASSERT_FALSE(Enabled("O_O_HEIGHT"));
    kit.SetText("O_O_HEIGHT", "0", dialog);
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog)) << "disabled: not checked, not written";
    Show();
    Pick("LIST_OUTDOOR_OBST", 2);
    Enter("O_O_HEIGHT", "0");
    Ok();
    EXPECT_EQ(Refusal(), "Obstruction height must be from 0.01 to 999.");
    EXPECT_TRUE(IsOnScreen(dialog));
}

}  // namespace
