#include "shell/radiance/rif_view_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "shell/radiance/rif_dialog_test_util.h"
#include "shell/radiance/rif_record.h"

namespace {

using rif_test::RIF_DIALOG_TEST;

class ViewDialogTest : public RIF_DIALOG_TEST {
protected:
    ViewDialogTest() {
        dialog = Make<DLG_RIF_EDIT_VIEW>(RIF_EDIT_VIEW);
        owner->fill = [this] { dialog->FillFromView(*view); };
        owner->store = [this] { dialog->StoreIntoView(*view); };
    }
    DLG_RIF_EDIT_VIEW* dialog = nullptr;
    std::unique_ptr<RIF_VIEW_ITEM> view = std::make_unique<RIF_VIEW_ITEM>("nw");
};

const std::vector<std::string> kGeometry = {"VP_X", "VP_Y",    "VP_Z",  "VD_X", "VD_Y",
                                            "VD_Z", "VU_X",    "VU_Y",  "VU_Z", "VA_H",
                                            "VA_V", "V_SHIFT", "V_LIFT"};

TEST_F(ViewDialogTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    EXPECT_TRUE(dialog->LoadedFromStorage());
    EXPECT_EQ(dialog->advanced_flags & 0x110, 0x110);
    UI_LOOKUP_WALK walk;
    Show();
    for (int e : {RIF_VIEW_PREDEFINED, RIF_VIEW_USER_DEFINED, RIF_VIEW_FROM_FILE}) {
        dialog->HandleEvent(UI_EVENT(e));
        kit.Pump();
    }
    dialog->HandleEvent(UI_EVENT(DIALOG_OK));
    kit.Pump();
    Show();
    dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit.Pump();
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(ViewDialogTest, ANewViewShowsItsStartingValuesWithTheUserDefinedFieldsEnabled) {
    view = std::make_unique<RIF_VIEW_ITEM>("1");
    Show();
    EXPECT_TRUE(kit.IsSelected("ID_USERDEFINED_VIEW", dialog));
    EXPECT_EQ(kit.ListIndex("VIEWTYPE_LIST", dialog), 0);
    const std::vector<std::string> expected = {"0", "0", "0",  "0",  "1", "0", "0",
                                               "0", "1", "45", "45", "0", "0"};
    for (size_t i = 0; i < kGeometry.size(); ++i) {
        EXPECT_EQ(kit.GetText(kGeometry[i], dialog), expected[i]) << kGeometry[i];
        EXPECT_FALSE(Disabled(dialog, kGeometry[i])) << kGeometry[i];
    }
    EXPECT_TRUE(Disabled(dialog, "ID_RAD_VIEW_FILE_NAME"));
    EXPECT_FALSE(Disabled(dialog, "VIEWNAME_STRING"));
    EXPECT_FALSE(Disabled(dialog, "VIEWTYPE_LIST"));
}

TEST_F(ViewDialogTest, EachKindEnablesItsFields) {
    struct CASE {
        const char* button;
        std::vector<std::string> enabled;
    } cases[] = {
        {"Predefined", {"VU_X", "VU_Y", "VU_Z", "VA_H", "VA_V", "V_SHIFT", "V_LIFT"}},
        {"User defined", kGeometry},
        {"From view file", {"ID_RAD_VIEW_FILE_NAME"}},
    };
    Show();
    for (const CASE& c : cases) {
        PressText(dialog, c.button);
        std::vector<std::string> all = kGeometry;
        all.push_back("ID_RAD_VIEW_FILE_NAME");
        for (const std::string& id : all) {
            const bool wanted =
                std::find(c.enabled.begin(), c.enabled.end(), id) != c.enabled.end();
            EXPECT_EQ(Disabled(dialog, id), !wanted) << c.button << " " << id;
        }
        EXPECT_FALSE(Disabled(dialog, "VIEWNAME_STRING")) << c.button;
        EXPECT_FALSE(Disabled(dialog, "ID_RAD_VIEW_ADD_OPTS")) << c.button;
    }
}

TEST_F(ViewDialogTest, OkStoresWhatWasChangedAndFromFileKeepsTheGeometry) {
    view->view_options = "-x 512";
    view->vp[0] = 1.5f;
    Show();
    EXPECT_EQ(kit.GetText("ID_RAD_VIEW_ADD_OPTS", dialog), "-x 512");
    TypeInto(dialog, "VIEWNAME_STRING", "south");
    TypeInto(dialog, "VA_H", "60");
    PressText(dialog, "From view file");
    TypeInto(dialog, "ID_RAD_VIEW_FILE_NAME", "/v/south.vf");
    SetListIndex(dialog, 3, "VIEWTYPE_LIST");
    kit.Key(KEY_ENTER);  // OK is the default button
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(view->view_name, "south");
    EXPECT_EQ(view->view_kind, 2);
    EXPECT_EQ(view->view_file, "/v/south.vf");
    EXPECT_EQ(view->view_options, "-x 512");
    EXPECT_EQ(view->view_type, 3);
    EXPECT_FLOAT_EQ(view->vh, 60.0f) << "stored though disabled";
    EXPECT_FLOAT_EQ(view->vp[0], 1.5f);
    EXPECT_TRUE(kit.Messages().empty());
}

TEST_F(ViewDialogTest, OkRefusesAViewRadWouldNotTake) {
    struct CASE {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"VIEWNAME_STRING", "", "View name must have from 1 to 11 characters."},
        {"VIEWNAME_STRING", "my view", "View name must be one word without blanks."},
        {"VA_H", "0", "Horizontal view angle must be from 0.001 to 360."},
        {"VA_V", "abc", "Vertical view angle must be from 0.001 to 360."},
    };
    for (const CASE& c : cases) {
        view = std::make_unique<RIF_VIEW_ITEM>("nw");
        Show();
        TypeInto(dialog, c.field, c.text);
        dialog->HandleEvent(UI_EVENT(DIALOG_OK));
        kit.Pump();
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_TRUE(IsOnScreen(dialog)) << c.message;
        EXPECT_EQ(view->view_name, "nw");
        EXPECT_FLOAT_EQ(view->vh, 45.0f);
        dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
    }
    // A view from a file needs the file.
    Show();
    PressText(dialog, "From view file");
    dialog->HandleEvent(UI_EVENT(DIALOG_OK));
    kit.Pump();
    EXPECT_EQ(LastMessage(), "View file must be given for a view from a file.");
    EXPECT_TRUE(IsOnScreen(dialog));
}

TEST_F(ViewDialogTest, CancelAndEscLeaveTheView) {
    for (int key : {AltKey('c'), KEY_ESC}) {
        Show();
        TypeInto(dialog, "VIEWNAME_STRING", "other");
        kit.Key(key);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(dialog));
        EXPECT_EQ(view->view_name, "nw");
        Show();
        EXPECT_EQ(kit.GetText("VIEWNAME_STRING", dialog), "nw") << "filled again";
        dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
    }
}

}  // namespace
