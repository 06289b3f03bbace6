#include "shell/radiance/rif_orbalix_dialog.h"

#include <gtest/gtest.h>

#include "shell/radiance/rif_dialog_test_util.h"

namespace {

using rif_test::RIF_DIALOG_TEST;

class OrbalixOptionsTest : public RIF_DIALOG_TEST {
protected:
    OrbalixOptionsTest() { dialog = Make<DLG_RIF_ORBALIX_OPTIONS>(RIF_START_ORBALIX); }
    std::string Switches() {
        std::string text;
        dialog->GetSwitches(text);
        return text;
    }
    DLG_RIF_ORBALIX_OPTIONS* dialog = nullptr;
};

TEST_F(OrbalixOptionsTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    UI_LOOKUP_WALK walk;
    Show();
    for (int e : {DIALOG_OK, RIF_ORBALIX_SUMMARY_FILE}) {
        dialog->HandleEvent(UI_EVENT(e));
        kit.Pump();
    }
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(OrbalixOptionsTest, SwitchesAsATable) {
    using D = DLG_RIF_ORBALIX_OPTIONS;
    struct CASE {
        std::vector<int16_t D::*> set;
        int16_t work_surface;
        const char* summary;
        const char* expected;
    } cases[] = {
        {{}, 0, "", " "},
        {{&D::ox_silent, &D::ox_force}, 2, "", " -s -f -ws 2 "},
        {{}, 0, "c:/e/office.sum", "  -o c:/e/office"},
        {{&D::ox_silent, &D::ox_no_action, &D::ox_force, &D::ox_explicate, &D::ox_no_warn,
          &D::ox_postprocess},
         0,
         "",
         " -s -n -f -e -w -2 "},
        // Only the file's own extension goes; a dotted directory stays.
        {{}, 0, "/e.v2/office", "  -o /e.v2/office"},
        {{}, 0, "/e.v2/office.2.sum", "  -o /e.v2/office.2"},
    };
    for (const CASE& c : cases) {
        D fresh(owner);
        for (auto field : c.set) fresh.*field = 1;
        fresh.ox_work_surface = c.work_surface;
        fresh.ox_summary_file = c.summary;
        std::string text;
        fresh.GetSwitches(text);
        EXPECT_EQ(text, c.expected);
        EXPECT_EQ(fresh.ox_summary_file, c.summary) << "the field is not changed";
        fresh.GetSwitches(text);
        EXPECT_EQ(text, c.expected) << "the same text again";
    }
}

TEST_F(OrbalixOptionsTest, OkTakesTheControlsAndEachShowingShowsTheFields) {
    Show();
    EXPECT_TRUE(kit.ScreenHas("(*) all work surfaces"));
    Press(dialog, "ID_OXK_OPERATE_SILENTLY");
    PressText(dialog, "selected work surface");
    TypeInto(dialog, "ID_RIF_OXK_WSNUMBER", "3");
    TypeInto(dialog, "ID_OXL_OUTPUT_FILE", "/e/office.sum");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(Switches(), " -s -ws 3  -o /e/office");

    Show();
    EXPECT_TRUE(kit.ScreenHas("(*) selected work surface"));
    EXPECT_EQ(kit.GetText("ID_RIF_OXK_WSNUMBER", dialog), "3");
    PressText(dialog, "all work surfaces");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_EQ(dialog->ox_work_surface, 0);
    EXPECT_EQ(Switches(), " -s  -o /e/office");
}

TEST_F(OrbalixOptionsTest, OkRefusesWhatOrbalixCannotTake) {
    struct CASE {
        bool selected;
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {true, "ID_RIF_OXK_WSNUMBER", "0", "Work surface must be from 1 to 999."},
        {false, "ID_OXL_OUTPUT_FILE", "my office.sum",
         "Summary file must be a name without blanks."},
    };
    for (const CASE& c : cases) {
        Show();
        if (c.selected) PressText(dialog, "selected work surface");
        TypeInto(dialog, c.field, c.text);
        kit.Key(KEY_ENTER);
        kit.Pump();
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_TRUE(IsOnScreen(dialog));
        EXPECT_EQ(Switches(), " ");
        dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
    }
}

}  // namespace
