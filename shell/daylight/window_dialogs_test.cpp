// The window dialogs: every control their code uses is in mvres.res; one
// window at a time by the name list, switching keeps the edits of every
// window; the overhang and curtain enabling; the name list fitted to the
// window count; the comprehensive dialog stores no glazing type or
// transmittance; OK refuses a window that does not fit its wall.
#include "shell/daylight/window_dialogs.h"

#include <gtest/gtest.h>

#include "shell/daylight/model_dialog_testing.h"

namespace {

const char* const kOverhang[] = {"ID_OH_DEPTH",        "ID_OH_LINTEL", "ID_OH_REFL",
                                 "ID_OH_TRANSPARENCY", "OH_TYPE_LIST", "OH_PROPERTY_LIST"};

class SimpleWindowDialogTest : public ModelDialogTest<DLG_KV_SIMPLE_WINDOW> {
protected:
    SimpleWindowDialogTest() : ModelDialogTest(KV_WINDOWS) {}
    // The shell window's showing: the count first.
    void ShowWith(int count) {
        model->n_windows = static_cast<int16_t>(count);
        dialog->SetWindowCount(static_cast<uint16_t>(count));
        Show();
    }
    int Names() { return dialog->Get<UIW_COMBO_BOX>("WINDOW_NAME_LIST")->Count(); }
};

TEST_F(SimpleWindowDialogTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    UI_LOOKUP_WALK walk;
    ShowWith(2);
    for (int event : {KV_NO_CURTAIN, KV_CURTAIN, KV_NO_OVERHANG, KV_OVERHANG, KV_CHANGE_WINDOW,
                      DIALOG_CANCEL}) {
        dialog->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    ShowWith(2);
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers().size(), 18u);
}

TEST_F(SimpleWindowDialogTest, ShowsTheWindowInPercentAndOkStoresTheOverhang) {
    model->windows[0].ioh = 0;
    ShowWith(1);
    EXPECT_EQ(Shown("ID_WIN_WIDTH"), "1");
    EXPECT_EQ(Shown("ID_WIN_PARAPET"), "1.5");
    EXPECT_EQ(Shown("ID_KV_WIN_REFLECTANCE"), "5");
    EXPECT_EQ(Shown("ID_KV_WIN_TRANSMITTANCE"), "90");
    EXPECT_EQ(Shown("ID_MAINTENANCE"), "100");
    EXPECT_EQ(Shown("ID_OH_REFL"), "50");
    EXPECT_FALSE(kit.IsSelected("ID_HAS_OVERHANG", dialog));
    EXPECT_EQ(kit.ListIndex("OH_TYPE_LIST", dialog), 0);
    for (const char* id : kOverhang) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled("ID_CURTAIN_TRANS")) << "clear glazing";

    kit.ClickOn(dialog->Find("ID_HAS_OVERHANG"));
    kit.Pump();
    for (const char* id : kOverhang) EXPECT_TRUE(Enabled(id)) << id;
    Pick("OH_TYPE_LIST", 1);
    Pick("OH_PROPERTY_LIST", 2);
    Enter("ID_OH_TRANSPARENCY", "25");
    Pick("ID_GLAZING_PROP_LIST", 1);
    EXPECT_TRUE(Enabled("ID_CURTAIN_TRANS")) << "the curtain item's function";
    Enter("ID_CURTAIN_TRANS", "40");
    Enter("ID_WIN_WIDTH", "2.5");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_TRUE(kit.Messages().empty()) << Refusal();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(model->windows[0].ioh, 2);
    EXPECT_EQ(model->windows[0].koh, 2);
    EXPECT_FLOAT_EQ(model->windows[0].ohtau, 0.25f);
    EXPECT_EQ(model->windows[0].glazing_type, 2);
    EXPECT_FLOAT_EQ(model->windows[0].curtain_trans, 0.4f);
    EXPECT_FLOAT_EQ(model->win_width[0], 2.5f);

    ShowWith(1);
    EXPECT_TRUE(Enabled("ID_CURTAIN_TRANS")) << "follows the glazing as soon as shown";
    kit.ClickOn(dialog->Find("ID_HAS_OVERHANG"));
    kit.Pump();
    Ok();
    EXPECT_EQ(model->windows[0].ioh, 0) << "unchecked: no overhang";
}

TEST_F(SimpleWindowDialogTest, SwitchingWindowsKeepsTheEditsOfEachAndOkStoresAllFive) {
    model->windows[1].glazing_type = 2;
    model->win_width[4] = 0.7f;
    ShowWith(3);
    Enter("ID_WIN_HEIGHT", "1.2");
    Enter("ID_KV_WIN_REFLECTANCE", "8");
    Pick("WINDOW_NAME_LIST", 1);
    EXPECT_EQ(dialog->CurrentWindow(), 1);
    EXPECT_EQ(Shown("ID_WIN_OFFSET"), "-1");
    EXPECT_TRUE(Enabled("ID_CURTAIN_TRANS")) << "window 2 has a curtain";
    Enter("ID_WIN_WIDTH", "1.4");
    Pick("WINDOW_NAME_LIST", 0);
    EXPECT_EQ(Shown("ID_WIN_HEIGHT"), "1.2") << "the edits of window 1 kept";
    EXPECT_FALSE(Enabled("ID_CURTAIN_TRANS")) << "window 1 is clear";
    Pick("WINDOW_NAME_LIST", 1);
    EXPECT_EQ(Shown("ID_WIN_WIDTH"), "1.4");
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_FLOAT_EQ(model->win_height[0], 1.2f);
    EXPECT_FLOAT_EQ(model->windows[0].reflectance, 0.08f);
    EXPECT_FLOAT_EQ(model->win_width[1], 1.4f);
    EXPECT_FLOAT_EQ(model->win_width[4], 0.7f) << "every slot stored, also past the count";

    // Cancel puts the fields back to the member copy of the listed window.
    ShowWith(3);
    EXPECT_EQ(kit.ListIndex("WINDOW_NAME_LIST", dialog), 1);
    Enter("ID_WIN_WIDTH", "2");
    const KV_MODEL_RECORD before = *model;
    Cancel();
    EXPECT_TRUE(*model == before);
    EXPECT_EQ(Shown("ID_WIN_WIDTH"), "1.4");
}

TEST_F(SimpleWindowDialogTest, TheNameListIsFittedToTheWindowCount) {
    model->win_offset[3] = 2;  // the default slot lies outside a 5 m wall
    ShowWith(5);
    EXPECT_EQ(Names(), 5);
    Pick("WINDOW_NAME_LIST", 4);
    Ok();
    ShowWith(3);
    EXPECT_EQ(Names(), 3);
    EXPECT_EQ(kit.GetText("WINDOW_NAME_LIST", dialog), "Window 3");
    EXPECT_EQ(dialog->CurrentWindow(), 2) << "the fields show the window the list names";
    Ok();
    ShowWith(4);
    EXPECT_EQ(Names(), 4);
    EXPECT_EQ(dialog->Get<UIW_COMBO_BOX>("WINDOW_NAME_LIST")->Item(3)->Text(), "Window 4");
    Ok();
}

TEST_F(SimpleWindowDialogTest, OkRefusesAWindowThatDoesNotFitItsWallNamingTheRange) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"ID_WIN_WIDTH", "6", "Window width must be from 0.01 to 5."},
        {"ID_WIN_WIDTH", "0", "Window width must be from 0.01 to 5."},
        {"ID_WIN_HEIGHT", "3", "Window height must be from 0.01 to 2.7."},
        {"ID_WIN_OFFSET", "2.1", "Window offset must be from -2 to 2."},
        {"ID_WIN_PARAPET", "2.1", "Window centre height must be from 0.75 to 1.95."},
        {"ID_WIN_OFFSET", "-3", "Window offset must be from -2 to 2."},
        {"ID_KV_WIN_TRANSMITTANCE", "120", "Glazing transmittance must be from 0 to 100."},
        {"ID_MAINTENANCE", "-", "Maintenance factor must be from 0 to 100."},
        {"ID_GLASS_RECESS", "-1", "Glass recess must be from 0 to 999."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        kit.ClearMessages();
        ShowWith(1);
        const KV_MODEL_RECORD before = *model;
        Enter(c.field, c.text);
        Ok();
        EXPECT_EQ(Refusal(), c.message);
        EXPECT_TRUE(IsOnScreen(dialog));
        EXPECT_TRUE(*model == before);
        Cancel();
    }
    // A window of the file that lies outside its wall is shown and named.
    model->window_wall = 2;  // the ceiling: heights along the depth
    model->room_depth = 3;
    model->win_parapet[1] = 2.8f;
    kit.ClearMessages();
    ShowWith(2);
    Ok();
    EXPECT_EQ(Refusal(), "Window distance from the front wall must be from 0.75 to 2.25.");
    EXPECT_EQ(dialog->CurrentWindow(), 1);
    EXPECT_EQ(dialog->Current(), dialog->Find("ID_WIN_PARAPET"));
    Enter("ID_WIN_PARAPET", "2");
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_FLOAT_EQ(model->win_parapet[1], 2.0f);
}

TEST_F(SimpleWindowDialogTest, ATextThatIsNoNumberKeepsTheWindowFromBeingLeft) {
    ShowWith(2);
    Enter("ID_WIN_WIDTH", "-");
    kit.ClickOn(dialog->Find("WINDOW_NAME_LIST"));
    kit.Keys({KEY_DOWN, KEY_ENTER});
    kit.Pump();
    EXPECT_EQ(Refusal(), "Window width must be from 0.01 to 5.");
    EXPECT_EQ(dialog->CurrentWindow(), 0);
    EXPECT_EQ(kit.ListIndex("WINDOW_NAME_LIST", dialog), 0);
    EXPECT_EQ(Shown("ID_WIN_WIDTH"), "-");
}

TEST_F(SimpleWindowDialogTest, ListEntriesWithoutAPlaceShowNoItemAndAreKept) {
    model->windows[0].glazing_type = 7;
    model->windows[0].ioh = 9;
    ShowWith(1);
    EXPECT_EQ(kit.ListIndex("ID_GLAZING_PROP_LIST", dialog), -1);
    EXPECT_EQ(kit.ListIndex("OH_TYPE_LIST", dialog), -1);
    EXPECT_TRUE(kit.IsSelected("ID_HAS_OVERHANG", dialog));
    Ok();
    EXPECT_EQ(model->windows[0].glazing_type, 7);
    EXPECT_EQ(model->windows[0].ioh, 9);
}

class WindowDataDialogTest : public ModelDialogTest<DLG_KV_EDIT_WINDOW_DATA> {
protected:
    WindowDataDialogTest() : ModelDialogTest(KV_WINDOWS, 2) {}
    void Windows(int count) {
        model->window_array.assign(static_cast<size_t>(count), KV_WINDOW_RECORD());
        for (int i = 0; i < count; ++i) {
            KV_WINDOW_RECORD& w = model->window_array[static_cast<size_t>(i)];
            w.geometry_head = static_cast<int16_t>(100 + i);
            w.reflectance = 0.01f * static_cast<float>(i + 1);
        }
        model->n_windows = static_cast<int16_t>(count);
        dialog->SetWindowCount(static_cast<uint16_t>(count));
    }
    int Names() { return dialog->Get<UIW_COMBO_BOX>("COMP_WINDOW_NAME_LIST")->Count(); }
};

TEST_F(WindowDataDialogTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    UI_LOOKUP_WALK walk;
    Windows(2);
    Show();
    for (int event : {KV_NO_CURTAIN, KV_CURTAIN, KV_NO_OVERHANG, KV_OVERHANG, KV_CHANGE_WINDOW,
                      DIALOG_CANCEL}) {
        dialog->HandleEvent(UI_EVENT(event));
        kit.Pump();
    }
    Show();
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_EQ(walk.Identifiers().size(), 15u);
}

TEST_F(WindowDataDialogTest, GlazingAndTransmittanceAreShownButNotStored) {
    Windows(3);
    model->window_array[1].glazing_type = 2;
    Show();
    EXPECT_EQ(Names(), 3);
    EXPECT_EQ(kit.GetText("COMP_WINDOW_NAME_LIST", dialog), "window  1");
    EXPECT_EQ(Shown("ID_COMP_WIN_LC"), "100");
    EXPECT_EQ(Shown("ID_COMP_KV_WIN_REFLECTANCE"), "1");
    Pick("COMP_WINDOW_NAME_LIST", 1);
    EXPECT_EQ(Shown("ID_COMP_WIN_LC"), "101");
    EXPECT_TRUE(Enabled("ID_COMP_CURTAIN_TRANS"));
    Pick("ID_COMP_GLAZING_PROP_LIST", 2);
    Enter("ID_COMP_KV_WIN_TRANSMITTANCE", "50");
    Enter("ID_COMP_KV_WIN_REFLECTANCE", "12");
    Ok();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(model->window_array[1].glazing_type, 2);
    EXPECT_FLOAT_EQ(model->window_array[1].transmittance, 0.9f);
    EXPECT_EQ(model->window_array[1].geometry_head, 101);
    EXPECT_FLOAT_EQ(model->window_array[1].reflectance, 0.12f);
    Show();
    EXPECT_EQ(kit.ListIndex("ID_COMP_GLAZING_PROP_LIST", dialog), 1) << "the record's again";
    EXPECT_EQ(Shown("ID_COMP_KV_WIN_TRANSMITTANCE"), "90");
}

TEST_F(WindowDataDialogTest, AModelWithMoreThanTwentyWindowsShowsAndStoresItsFirstTwenty) {
    Windows(25);
    Show();
    EXPECT_EQ(Names(), 20);
    Pick("COMP_WINDOW_NAME_LIST", 19);
    EXPECT_EQ(Shown("ID_COMP_WIN_LC"), "119");
    Enter("ID_COMP_MAINTENANCE", "80");
    Ok();
    EXPECT_FLOAT_EQ(model->window_array[19].mfact, 0.8f);
    EXPECT_FLOAT_EQ(model->window_array[20].mfact, 1.0f);
    EXPECT_FLOAT_EQ(model->window_array[24].reflectance, 0.25f);

    // A count above the windows the model holds indexes none past them.
    model->window_array.resize(2);
    Show();
    Ok();
    EXPECT_EQ(model->window_array.size(), 2u);
}

}  // namespace
