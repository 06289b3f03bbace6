// The lighting-system and occupancy dialogs, headless on mvres.res, with the
// link record of the daylight shell and the control-file record of the
// Radiance shell: round trips, reference points, the shading list, the
// enabling rules, values from files outside the lists, and the checks of OK.
#include "shell/daylight/energy_dialogs.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/test_dir.h"
#include "kit/testing.h"
#include "shell/core/file_dialog.h"
#include "shell/core/testing.h"
#include "shell/daylight/link_file.h"
#include "shell/radiance/rif_record.h"

namespace {

class EnergyDialogsTest : public ::testing::Test {
protected:
    EnergyDialogsTest() : kit(ShellResources()), rif(nullptr, "", 1) {
        rif.sunshine_file = "/data/ssp/sswsol.ssp";  // a new control file names none
        owner = new TEST_OWNER;
        kit.screen->InsertChild(owner);
        lighting = new DLG_LIGHTING_SYSTEM(owner);
        occupancy = new DLG_OCCUPANCY(owner);
        kit.Pump();
    }
    ~EnergyDialogsTest() override {
        DeleteKeptDialog(lighting);
        DeleteKeptDialog(occupancy);
    }
    // The owner's toggle with the fill and store of one record kind, as the
    // daylight shell (link record) or the Radiance shell (control file) does.
    template <class DIALOG>
    void Show(DIALOG* dialog, TMBRX_RECORD& record) {
        owner->dialog = dialog;
        owner->event = KV_LIGHTING_SYSTEM;
        owner->fill = [dialog, &record] { dialog->FillFromLinkRecord(record); };
        owner->store = [dialog, &record] { dialog->StoreIntoLinkRecord(record); };
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    template <class DIALOG>
    void Show(DIALOG* dialog, RIF_RECORD& record) {
        owner->dialog = dialog;
        owner->event = RIF_LIGHTING_SYSTEM;
        owner->fill = [dialog, &record] { dialog->FillFromRifRecord(record); };
        owner->store = [dialog, &record] { dialog->StoreIntoRifRecord(record); };
        ASSERT_EQ(owner->Toggle(), DIALOG_TOGGLE::SHOWN);
        kit.Pump();
    }
    void Ok() {
        kit.Key(AltKey('o'));
        kit.Pump();
    }
    void Replace(const std::string& id, const std::string& text, UI_WINDOW_OBJECT* window) {
        kit.ClickOn(window->Find(id));
        kit.Key(KEY_END);
        for (size_t i = kit.GetText(id, window).size(); i > 0; --i) kit.Key(KEY_BACKSPACE);
        kit.Type(text);
        kit.Pump();
    }
    void Pick(const std::string& id, int position, UI_WINDOW_OBJECT* window) {
        kit.ClickOn(window->Find(id));
        for (int i = std::max(0, kit.ListIndex(id, window)); i < position; ++i) kit.Key(KEY_DOWN);
        for (int i = kit.ListIndex(id, window); i > position; --i) kit.Key(KEY_UP);
        kit.Key(KEY_ENTER);
        kit.Pump();
    }
    void ClickText(UI_WINDOW_OBJECT* dialog, const std::string& group, const std::string& text) {
        auto* holder = dynamic_cast<UI_CONTAINER*>(dialog->Find(group));
        ASSERT_NE(holder, nullptr) << group;
        for (int i = 0; i < holder->ChildCount(); ++i) {
            if (holder->Child(i)->Label() == text) {
                kit.ClickOn(holder->Child(i));
                kit.Pump();
                return;
            }
        }
        FAIL() << text << " is not in " << group;
    }
    bool Selected(UI_WINDOW_OBJECT* dialog, const std::string& group, const std::string& text) {
        auto* holder = dynamic_cast<UI_CONTAINER*>(dialog->Find(group));
        for (int i = 0; holder && i < holder->ChildCount(); ++i)
            if (holder->Child(i)->Label() == text) return holder->Child(i)->IsSelected();
        return false;
    }
    bool Enabled(UI_WINDOW_OBJECT* dialog, const std::string& id) {
        UI_WINDOW_OBJECT* control = kit.Find(id, dialog);
        return control && !control->IsDisabled();
    }
    static void SetNodes(TMBRX_RECORD& r, const std::vector<uint16_t>& nodes) {
        r.ref_point_count = static_cast<uint16_t>(nodes.size());
        for (size_t i = 0; i < nodes.size(); ++i) r.ref_points[i] = {r.ref_work_surface, nodes[i]};
    }

    mv::TestDir dir{"/tmp/mvenergy", mv::TestDir::kEnter};
    UI_TEST_KIT kit;
    TMBRX_RECORD link;
    RIF_RECORD rif;
    TEST_OWNER* owner = nullptr;
    DLG_LIGHTING_SYSTEM* lighting = nullptr;
    DLG_OCCUPANCY* occupancy = nullptr;
};

TEST_F(EnergyDialogsTest, EveryControlTheCodeUsesIsInTheResourceFile) {
    EXPECT_TRUE(lighting->LoadedFromStorage());
    EXPECT_TRUE(occupancy->LoadedFromStorage());
    ASSERT_NE(lighting->SunshineFileDialog(), nullptr);
    ASSERT_NE(occupancy->HolidayFileDialog(), nullptr);
    EXPECT_EQ(lighting->SunshineFileDialog()->Title(), "Select Sunshine Probability File");
    EXPECT_EQ(occupancy->HolidayFileDialog()->Title(), "Select Holiday Data File");
    UI_LOOKUP_WALK walk;
    for (int kind = 0; kind < 2; ++kind) {
        kind ? Show(lighting, rif) : Show(lighting, link);
        for (int event : {LIGHTING_SHADING_WITH_COEFFICIENT, LIGHTING_NO_SHADING,
                          LIGHTING_SHADING_WITHOUT_COEFFICIENT, LIGHTING_ALL_REF_POINTS,
                          LIGHTING_SELECTED_REF_POINTS, LIGHTING_SUNSHINE_FILE,
                          LIGHTING_SUNSHINE_FILE, DIALOG_OK}) {
            lighting->HandleEvent(UI_EVENT(event));
            kit.Pump();
        }
        kind ? Show(occupancy, rif) : Show(occupancy, link);
        for (int event :
             {OCCUPANCY_WHOLE_WEEK, OCCUPANCY_WEEKENDS_IN_SEQUENCE, OCCUPANCY_WEEKEND_PERCENTAGE,
              OCCUPANCY_HOLIDAY_FILE, OCCUPANCY_HOLIDAY_FILE, DIALOG_CANCEL}) {
            occupancy->HandleEvent(UI_EVENT(event));
            kit.Pump();
        }
    }
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(EnergyDialogsTest, TheLightingSystemRoundTripWithALinkRecord) {
    link.taskillum = 300;
    link.totalpower = 1200;
    link.lumeff = 60;
    link.baseload = 2.5f;
    link.shadecoeff = 0.7f;
    link.lampcontrol = 3;
    link.useshading = 1;
    link.shadingtype = 1;
    link.sunshine_file = "/data/ssp/hall.ssp";
    link.ref_work_surface = 2;
    link.ref_list_index = 4;
    SetNodes(link, {4, 9, 17});
    const TMBRX_RECORD before = link;
    Show(lighting, link);
    EXPECT_EQ(kit.GetText("ID_TASK_ILLUMINANCE", lighting), "300.0");
    EXPECT_EQ(kit.GetText("ID_BASE_LOAD", lighting), "2.50");
    EXPECT_EQ(kit.ListIndex("LIST_LIGHTING_CONTROL", lighting), 2);
    EXPECT_EQ(kit.ListIndex("LIST_SHADING_SYS_TYPE", lighting), 1);
    EXPECT_TRUE(Selected(lighting, "GRP_SELECT_REF_PNTS", "selected"));
    EXPECT_EQ(kit.GetText("ID_TMBRX_NODES", lighting), "4,9,17");
    EXPECT_EQ(kit.GetText("ID_SSP_FILE", lighting), "/data/ssp/hall.ssp");
    EXPECT_TRUE(Enabled(lighting, "ID_TMBRX_NODES"));
    EXPECT_TRUE(Enabled(lighting, "ID_SHADING_COEFF"));

    Ok();  // unchanged
    EXPECT_FALSE(IsOnScreen(lighting));
    EXPECT_TRUE(link == before);

    Show(lighting, link);
    Replace("ID_TASK_ILLUMINANCE", "750", lighting);
    Pick("LIST_LIGHTING_CONTROL", 0, lighting);
    Replace("ID_TMBRX_NODES", "5, 6", lighting);
    Ok();
    EXPECT_EQ(link.taskillum, 750.0f);
    EXPECT_EQ(link.lampcontrol, 1);
    EXPECT_EQ(link.ref_point_count, 2);
    EXPECT_EQ(link.ref_points[0], (REF_POINT{2, 5}));
    EXPECT_EQ(link.ref_points[1], (REF_POINT{2, 6}));
    EXPECT_EQ(link.ref_points[2], (REF_POINT{2, 17})) << "points beyond the count stay";
    EXPECT_EQ(link.ref_work_surface, 2);
    EXPECT_EQ(link.ref_list_index, 4);

    // Cancel and Esc leave the record; the next showing shows it.
    const TMBRX_RECORD kept = link;
    for (int key : {AltKey('c'), KEY_ESC}) {
        Show(lighting, link);
        Replace("ID_TOTAL_POWER", "99", lighting);
        kit.Key(key);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(lighting));
        EXPECT_TRUE(link == kept);
    }
    Show(lighting, link);
    EXPECT_EQ(kit.GetText("ID_TOTAL_POWER", lighting), "1200.0");
}

TEST_F(EnergyDialogsTest, ReferencePointsForBothRecordKinds) {
    // Every node: "all", no node text, and the points are not written.
    SetNodes(link, {7, 8});
    link.ref_point_count = 25;
    Show(lighting, link);
    EXPECT_TRUE(Selected(lighting, "GRP_SELECT_REF_PNTS", "all"));
    EXPECT_FALSE(Enabled(lighting, "ID_TMBRX_NODES"));
    EXPECT_EQ(kit.GetText("ID_TMBRX_NODES", lighting), "");
    Ok();
    EXPECT_EQ(link.ref_point_count, 25);
    EXPECT_EQ(link.ref_points[0].node, 7);

    // Three nodes, for the link record and the control-file record alike.
    SetNodes(link, {4, 9, 17});
    rif.ref_point_count = 3;
    rif.ref_work_surface = 1;
    for (int i = 0; i < 3; ++i) rif.ref_points[i] = {1, link.ref_points[i].node};
    Show(lighting, link);
    EXPECT_EQ(kit.GetText("ID_TMBRX_NODES", lighting), "4,9,17");
    Ok();
    Show(lighting, rif);
    EXPECT_EQ(kit.GetText("ID_TMBRX_NODES", lighting), "4,9,17");
    Ok();
    EXPECT_EQ(link.ref_point_count, 3);
    EXPECT_EQ(rif.ref_point_count, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(rif.ref_points[i].node, link.ref_points[i].node);

    // "selected" with no numbers stores none; 25 numbers or more stand for
    // every node, and the list is not written.
    const struct {
        const char* text;
        uint16_t count;
    } cases[] = {{"", 0},
                 {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25", 25},
                 {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27", 25},
                 {"12", 1}};
    for (const auto& c : cases) {
        SetNodes(link, {4, 9, 17});
        Show(lighting, link);
        Replace("ID_TMBRX_NODES", c.text, lighting);
        Ok();
        ASSERT_FALSE(IsOnScreen(lighting)) << c.text;
        EXPECT_EQ(link.ref_point_count, c.count) << c.text;
        if (c.count == 25) {
            EXPECT_EQ(link.ref_points[0].node, 4) << "not written";
        }
    }
    EXPECT_EQ(link.ref_points[0].node, 12);
}

TEST_F(EnergyDialogsTest, ARecordWithoutNodesNeverStoresTheNodesAnotherRecordShowed) {
    SetNodes(link, {4, 9, 17});
    Show(lighting, link);
    Ok();
    // The next file lists no nodes (count 0, "selected"), then every node.
    for (uint16_t count : {0, 25}) {
        TMBRX_RECORD other;
        other.ref_point_count = count;
        Show(lighting, other);
        EXPECT_EQ(kit.GetText("ID_TMBRX_NODES", lighting), "") << count;
        ClickText(lighting, "GRP_SELECT_REF_PNTS", "selected");
        EXPECT_TRUE(Enabled(lighting, "ID_TMBRX_NODES"));
        Ok();
        EXPECT_EQ(other.ref_point_count, 0) << count;
        EXPECT_EQ(other.ref_points[0].node, 0);
    }
}

TEST_F(EnergyDialogsTest, TheShadingListAndItsCoefficient) {
    // The position is the shading type when shading is used, else 0.
    link.useshading = 0;
    link.shadingtype = 1;
    Show(lighting, link);
    EXPECT_EQ(kit.ListIndex("LIST_SHADING_SYS_TYPE", lighting), 0);
    EXPECT_FALSE(Enabled(lighting, "ID_SHADING_COEFF")) << "no shading: no coefficient";
    Pick("LIST_SHADING_SYS_TYPE", 1, lighting);
    EXPECT_TRUE(Enabled(lighting, "ID_SHADING_COEFF"));
    Pick("LIST_SHADING_SYS_TYPE", 2, lighting);
    EXPECT_FALSE(Enabled(lighting, "ID_SHADING_COEFF"));
    Ok();
    EXPECT_EQ(link.useshading, 1);
    EXPECT_EQ(link.shadingtype, 2);

    Show(lighting, link);
    Pick("LIST_SHADING_SYS_TYPE", 0, lighting);
    Ok();
    EXPECT_EQ(link.useshading, 0);
    EXPECT_EQ(link.shadingtype, 0);

    // Filled from a record, the coefficient follows its shading.
    rif.useshading = 1;
    rif.shadingtype = 1;
    Show(lighting, rif);
    EXPECT_TRUE(Enabled(lighting, "ID_SHADING_COEFF"));
    Ok();
    Show(lighting, link);
    EXPECT_FALSE(Enabled(lighting, "ID_SHADING_COEFF"));
}

TEST_F(EnergyDialogsTest, ValuesOutsideTheListsAreKeptAndNeverIndexPastThem) {
    link.lampcontrol = 9;
    link.useshading = 1;
    link.shadingtype = 7;
    link.ref_point_count = 40;  // more than the record holds
    link.workmode = 5;
    link.weekend = 0;
    link.firstday = 12;
    const TMBRX_RECORD before = link;
    Show(lighting, link);
    EXPECT_EQ(kit.ListIndex("LIST_LIGHTING_CONTROL", lighting), -1);
    EXPECT_EQ(kit.GetText("LIST_LIGHTING_CONTROL", lighting), "");
    EXPECT_EQ(kit.ListIndex("LIST_SHADING_SYS_TYPE", lighting), -1);
    Ok();
    EXPECT_EQ(link.lampcontrol, 9);
    EXPECT_EQ(link.useshading, 1);
    EXPECT_EQ(link.shadingtype, 7);

    Show(occupancy, link);
    for (const char* mode : {"Working the whole week", "Weekends in a calendary sequence",
                             "Percentage consideration of weekends"})
        EXPECT_FALSE(Selected(occupancy, "GRP_KV_WORK_DAYS", mode)) << mode;
    EXPECT_EQ(kit.ListIndex("LIST_WEEKEND_DAYS", occupancy), -1);
    EXPECT_EQ(kit.ListIndex("LIST_FIRSTDAY_YEAR", occupancy), -1);
    Ok();
    EXPECT_EQ(link.workmode, 5);
    EXPECT_EQ(link.weekend, 0);
    EXPECT_EQ(link.firstday, 12);
    EXPECT_EQ(link.ref_points, before.ref_points);

    // A value picked by the user is stored.
    Show(occupancy, link);
    Pick("LIST_WEEKEND_DAYS", 5, occupancy);
    ClickText(occupancy, "GRP_KV_WORK_DAYS", "Working the whole week");
    Ok();
    EXPECT_EQ(link.weekend, 6);
    EXPECT_EQ(link.workmode, 1);
}

TEST_F(EnergyDialogsTest, TheOccupancyRoundTripAndItsEnabling) {
    rif.workmode = 3;
    rif.workdays = 4;
    rif.weekend = 1;
    rif.firstday = 1;
    rif.starttime = 7;
    rif.stoptime = 19;
    rif.useholidays = 1;
    rif.holidays_file = "/data/hol/2026.hol";
    Show(occupancy, rif);
    EXPECT_TRUE(Selected(occupancy, "GRP_KV_WORK_DAYS", "Percentage consideration of weekends"));
    EXPECT_EQ(kit.ListIndex("LIST_WEEKEND_DAYS", occupancy), 0);
    EXPECT_EQ(kit.ListIndex("LIST_FIRSTDAY_YEAR", occupancy), 0);
    EXPECT_EQ(kit.GetText("ID_WORK_TIME_STOP", occupancy), "19");
    EXPECT_TRUE(kit.IsSelected("ID_USE_HOLIDAYS", occupancy));
    EXPECT_TRUE(Enabled(occupancy, "ID_KV_WORK_DAYS_PER_WEEK"));
    EXPECT_FALSE(Enabled(occupancy, "LIST_WEEKEND_DAYS"));

    ClickText(occupancy, "GRP_KV_WORK_DAYS", "Weekends in a calendary sequence");
    EXPECT_TRUE(Enabled(occupancy, "LIST_WEEKEND_DAYS"));
    EXPECT_TRUE(Enabled(occupancy, "LIST_FIRSTDAY_YEAR"));
    EXPECT_FALSE(Enabled(occupancy, "ID_KV_WORK_DAYS_PER_WEEK"));
    Pick("LIST_FIRSTDAY_YEAR", 3, occupancy);
    Replace("ID_WORK_TIME_START", "9", occupancy);
    kit.ClickOn(occupancy->Find("ID_USE_HOLIDAYS"));
    Ok();
    EXPECT_FALSE(IsOnScreen(occupancy));
    EXPECT_EQ(rif.workmode, 2);
    EXPECT_EQ(rif.firstday, 4);
    EXPECT_EQ(rif.weekend, 1);
    EXPECT_EQ(rif.starttime, 9);
    EXPECT_EQ(rif.useholidays, 0);
    EXPECT_EQ(rif.holidays_file, "/data/hol/2026.hol");

    Show(occupancy, rif);
    EXPECT_TRUE(Selected(occupancy, "GRP_KV_WORK_DAYS", "Weekends in a calendary sequence"));
    Replace("ID_WORK_TIME_STOP", "12", occupancy);
    kit.Key(AltKey('c'));
    kit.Pump();
    EXPECT_EQ(rif.stoptime, 19);
}

TEST_F(EnergyDialogsTest, TheFileDialogsGiveTheFileAtOnce) {
    ASSERT_TRUE(dir.Write("sun.ssp", "x"));
    ASSERT_TRUE(dir.Write("year.hol", "x"));
    Show(lighting, link);
    kit.Key(AltKey('r'));
    kit.Pump();
    DIRECTORY_SERVICE* files = lighting->SunshineFileDialog();
    ASSERT_TRUE(IsOnScreen(files));
    kit.SetText(FILE_NAME_FIELD, "sun.ssp", files);
    kit.ClickOn(files->ok_button);
    kit.Pump();
    EXPECT_EQ(kit.GetText("ID_SSP_FILE", lighting), dir.Path("sun.ssp"));
    Ok();
    EXPECT_EQ(link.sunshine_file, dir.Path("sun.ssp"));

    Show(occupancy, link);
    kit.Key(AltKey('r'));
    kit.Pump();
    files = occupancy->HolidayFileDialog();
    ASSERT_TRUE(IsOnScreen(files));
    kit.SetText(FILE_NAME_FIELD, "none.hol", files);
    kit.ClickOn(files->ok_button);  // must exist
    kit.Pump();
    EXPECT_TRUE(IsOnScreen(files));
    kit.SetText(FILE_NAME_FIELD, "year.hol", files);
    kit.ClickOn(files->ok_button);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(files));
    Ok();
    EXPECT_EQ(link.holidays_file, dir.Path("year.hol"));
}

TEST_F(EnergyDialogsTest, OkRefusesWhatTheFilesAndProgramsCannotTake) {
    link.useshading = 1;
    link.shadingtype = 1;  // the coefficient can be edited
    SetNodes(link, {3});
    const TMBRX_RECORD before = link;
    const struct {
        const char* id;
        const char* text;
        const char* message;
    } lighting_cases[] = {
        {"ID_LUM_EFF", "0", "Luminous efficacy must be from 1 to 683."},
        {"ID_TASK_ILLUMINANCE", "-5", "Task illuminance must be from 0 to 100000."},
        {"ID_SHADING_COEFF", "1.5", "Shading coefficient must be from 0 to 1."},
        {"ID_SSP_FILE", "/my files/a.ssp",
         "Sunshine probability file must have from 1 to 127 characters and no blanks."},
        {"ID_SSP_FILE", "",
         "Sunshine probability file must have from 1 to 127 characters and no "
         "blanks."},
        {"ID_TMBRX_NODES", "0",
         "Reference nodes must be whole numbers from 1 to 400, separated "
         "by commas."},
        {"ID_TMBRX_NODES", "4,401",
         "Reference nodes must be whole numbers from 1 to 400, "
         "separated by commas."},
        {"ID_TMBRX_NODES", "4;5",
         "Reference nodes must be whole numbers from 1 to 400, "
         "separated by commas."},
    };
    for (const auto& c : lighting_cases) {
        Show(lighting, link);
        kit.ClearMessages();
        kit.SetText(c.id, c.text, lighting);
        Ok();
        ASSERT_EQ(kit.Messages().size(), 1u) << c.id << " " << c.text;
        EXPECT_EQ(kit.Messages()[0].text, c.message);
        EXPECT_TRUE(IsOnScreen(lighting));
        EXPECT_EQ(lighting->Current(), lighting->Find(c.id));
        EXPECT_TRUE(link == before);
        kit.Key(AltKey('c'));
        kit.Pump();
    }
    // A coefficient the shading does not use is not asked for.
    Show(lighting, link);
    kit.SetText("ID_SHADING_COEFF", "5", lighting);
    Pick("LIST_SHADING_SYS_TYPE", 0, lighting);
    kit.ClearMessages();
    Ok();
    EXPECT_TRUE(kit.Messages().empty());
    EXPECT_FALSE(IsOnScreen(lighting));

    const struct {
        const char* id;
        const char* text;
        const char* message;
    } occupancy_cases[] = {
        {"ID_WORK_TIME_START", "25", "Start of working time must be from 0 to 24."},
        {"ID_WORK_TIME_STOP", "", "End of working time must be from 0 to 24."},
        {"ID_HOLIDAY_FILENAME", "a b.hol",
         "Holiday file must have from 1 to 127 characters and no blanks."},
    };
    link.workmode = 3;
    for (const auto& c : occupancy_cases) {
        Show(occupancy, link);
        kit.ClearMessages();
        kit.SetText(c.id, c.text, occupancy);
        Ok();
        ASSERT_EQ(kit.Messages().size(), 1u) << c.id;
        EXPECT_EQ(kit.Messages()[0].text, c.message);
        EXPECT_TRUE(IsOnScreen(occupancy));
        kit.Key(AltKey('c'));
        kit.Pump();
    }
    Show(occupancy, link);
    kit.ClearMessages();
    kit.SetText("ID_KV_WORK_DAYS_PER_WEEK", "8", occupancy);
    Ok();
    ASSERT_EQ(kit.Messages().size(), 1u);
    EXPECT_EQ(kit.Messages()[0].text, "Working days per week must be from 0 to 7.");
}

}  // namespace
