#include "shell/radiance/rif_import_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/test_dir.h"

#include "shell/core/file_dialog.h"
#include "shell/core/globals.h"
#include "shell/core/mapping_editor.h"
#include "shell/radiance/rif_dialog_test_util.h"

namespace {

using rif_test::RIF_DIALOG_TEST;

class CadOptionsTest : public RIF_DIALOG_TEST {
protected:
    CadOptionsTest() {
        default_tex_path = "/inst/data/default.tex";
        default_def_path = "/inst/data/default.def";
        dialog = Make<DLG_RIF_CAD_OPTIONS>(RIF_CAD_OPTIONS);
    }
    RIF_CAD_IMPORT_VALUES Values() {
        RIF_CAD_IMPORT_VALUES v;
        dialog->GetOptions(v);
        return v;
    }
    DLG_RIF_CAD_OPTIONS* dialog = nullptr;
};

TEST_F(CadOptionsTest, EveryControlItsCodeUsesIsInTheResourceFile) {
    UI_LOOKUP_WALK walk;
    Show();
    for (int e :
         {RIF_CAD_TARGET_ORBALIX, RIF_CAD_TARGET_RADIANCE, MAPPING_EDITOR_RETURN, DIALOG_OK}) {
        dialog->HandleEvent(UI_EVENT(e));
        kit.Pump();
    }
    Show();
    dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
    kit.Pump();
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
}

TEST_F(CadOptionsTest, WithoutAChangeTheImportUsesTheInstallationsDefaults) {
    const RIF_CAD_IMPORT_VALUES v = Values();
    EXPECT_EQ(v.cad_target, 0);
    EXPECT_EQ(v.cad_quiet, 0);
    EXPECT_EQ(v.cad_autoconvert, 1);
    EXPECT_EQ(v.cad_mapping_file, "/inst/data/default.tex");
    EXPECT_EQ(v.cad_parameters_file, "/inst/data/default.def");
    EXPECT_EQ(v.cad_scene_file, "(default)");
    EXPECT_EQ(CadSceneFile("/m/room.mod", v), "/m/room.rad");
    Show();
    EXPECT_TRUE(kit.IsSelected("ID_RIF_MOD_IMPORT_AUTOCONVERT", dialog));
    EXPECT_EQ(kit.GetText("ID_RIF_TARGET_SCENE_FILE", dialog), "(default)");
    EXPECT_TRUE(Disabled(dialog, "ID_RIF_SELECT_DEF_FILE")) << "target Radiance";
}

TEST_F(CadOptionsTest, OkKeepsTheValuesAndClosesWithoutTheOwner) {
    Show();
    PressText(dialog, "Orbalix");
    EXPECT_FALSE(Disabled(dialog, "ID_RIF_SELECT_DEF_FILE"));
    Press(dialog, "ID_RIF_MOD_IMPORT_QUIET");
    TypeInto(dialog, "ID_RIF_TARGET_SCENE_FILE", "/out/room.rad");
    TypeInto(dialog, "ID_RIF_DEF_FILE", "/p/office.def");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_TRUE(owner->received.empty());
    const RIF_CAD_IMPORT_VALUES v = Values();
    EXPECT_EQ(v.cad_target, 1);
    EXPECT_EQ(v.cad_quiet, 1);
    EXPECT_EQ(v.cad_scene_file, "/out/room.rad");
    EXPECT_EQ(v.cad_parameters_file, "/p/office.def");
}

TEST_F(CadOptionsTest, CancelPutsTheKeptValuesBack) {
    for (int key : {AltKey('c'), KEY_ESC}) {
        Show();
        TypeInto(dialog, "ID_RIF_TARGET_SCENE_FILE", "/out/x.rad");
        kit.Key(key);
        kit.Pump();
        EXPECT_FALSE(IsOnScreen(dialog));
        EXPECT_EQ(kit.GetText("ID_RIF_TARGET_SCENE_FILE", dialog), "(default)");
        EXPECT_EQ(Values().cad_scene_file, "(default)");
    }
}

TEST_F(CadOptionsTest, OkRefusesFilesTheResponseFileCannotHold) {
    struct CASE {
        bool orbalix;
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {false, "ID_RIF_TEX_FILE", "", "The material mapping file is not given."},
        {false, "ID_RIF_TARGET_SCENE_FILE", " ", "The target scene file is not given."},
        {true, "ID_RIF_DEF_FILE", "", "The parameters file is not given."},
        {false, "ID_RIF_TEX_FILE", "/t.tex ",
         "The name of the material mapping file begins or ends with a blank: \"/t.tex \"."},
    };
    for (const CASE& c : cases) {
        Show();
        if (c.orbalix) PressText(dialog, "Orbalix");
        TypeInto(dialog, c.field, c.text);
        dialog->HandleEvent(UI_EVENT(DIALOG_OK));
        kit.Pump();
        EXPECT_EQ(LastMessage(), c.message);
        EXPECT_TRUE(IsOnScreen(dialog));
        EXPECT_EQ(Values().cad_mapping_file, "/inst/data/default.tex");
        EXPECT_EQ(Values().cad_target, 0);
        dialog->HandleEvent(UI_EVENT(DIALOG_CANCEL));
        kit.Pump();
    }
    // The parameters file matters for the energy-link target only.
    Show();
    TypeInto(dialog, "ID_RIF_DEF_FILE", "");
    dialog->HandleEvent(UI_EVENT(DIALOG_OK));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
}

TEST_F(CadOptionsTest, BrowseButtonsFillTheirFieldsAndEditOpensTheMappingEditor) {
    // An installation with the material database, and a mapping to edit.
    mv::TestDir root{"/tmp/rifcadroot"};
    mv::TestDir work{"/tmp/rifcadwork", mv::TestDir::kEnter};
    std::filesystem::create_directories(root.Path("data"));
    std::filesystem::copy_file(MV_SOURCE_DIR "/install/data/material.dat",
                               root.Path("data/material.dat"));
    root_dir = root.path();
    ASSERT_TRUE(work.Write("room.tex",
                           "-2\r\n1\r\n1,1,8,364,0,0,1\r\n1\\surface\\white_plaster\\wall\r\n"));

    Show();
    Press(dialog, "ID_RIF_SELECT_SCENE_FILE");
    DIRECTORY_SERVICE* scene = dialog->SceneDialog();
    ASSERT_TRUE(IsOnScreen(scene));
    EXPECT_EQ(scene->Title(), "Select Target Scene File");
    SetTextField(scene, "new.rad", FILE_NAME_FIELD);
    scene->HandleEvent(UI_EVENT(FILE_DIALOG_OK));
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(scene));
    EXPECT_EQ(kit.GetText("ID_RIF_TARGET_SCENE_FILE", dialog), scene->GetSelectedPath());

    Press(dialog, "ID_RIF_SELECT_TEX_FILE");
    OPTIONS_DIRECTORY_SERVICE* mapping = dialog->MappingDialog();
    ASSERT_TRUE(IsOnScreen(mapping));
    ASSERT_NE(mapping->OptionsButton(), nullptr);
    EXPECT_EQ(mapping->OptionsButton()->Label(), "Edit...");
    SetTextField(mapping, "room.tex", FILE_NAME_FIELD);
    kit.ClickOn(mapping->OptionsButton());
    kit.Pump();
    MV_MAPPING_EDITOR* editor = dialog->MappingEditor();
    ASSERT_NE(editor, nullptr) << LastMessage();
    EXPECT_EQ(editor->owner, dialog);
    EXPECT_EQ(editor->Path(), work.Path("room.tex"));
    // A second Edit while it is open opens no second editor.
    dialog->HandleEvent(UI_EVENT(RIF_CAD_EDIT_MAPPING));
    kit.Pump();
    EXPECT_EQ(kit.screen->WindowList().Count(), 4) << "owner, options, file dialog, editor";
    // A file that appeared meanwhile is in the mapping dialog's list once
    // the editor has returned.
    ASSERT_TRUE(work.Write("other.tex", "-2\r\n0\r\n"));
    editor->HandleEvent(UI_EVENT(DIALOG_OK));  // Return, nothing changed
    kit.Pump();
    EXPECT_EQ(dialog->MappingEditor(), nullptr) << "it closed and deleted itself";
    EXPECT_TRUE(IsOnScreen(mapping));
    EXPECT_TRUE(kit.ScreenHas("other.tex"));
    mapping->HandleEvent(UI_EVENT(FILE_DIALOG_CANCEL));
    kit.Pump();
}

class DxfOptionsTest : public RIF_DIALOG_TEST {
protected:
    DxfOptionsTest() { dialog = Make<DLG_RIF_DXF_OPTIONS>(RIF_DXF_OPTIONS); }
    RIF_DXF_IMPORT_VALUES Values() {
        RIF_DXF_IMPORT_VALUES v;
        dialog->GetOptions(v);
        return v;
    }
    DLG_RIF_DXF_OPTIONS* dialog = nullptr;
};

TEST_F(DxfOptionsTest, RoundTripOfItsValues) {
    UI_LOOKUP_WALK walk;
    EXPECT_EQ(Values().dxf_arc_resolution, 32);
    Show();
    EXPECT_EQ(kit.GetText("ID_RIF_DXF_ARC_RESO", dialog), "32");
    EXPECT_EQ(kit.GetText("ID_RIF_DXF_MAT_FILE", dialog), "(default)");
    TypeInto(dialog, "ID_RIF_DXF_ARC_RESO", "16");
    TypeInto(dialog, "ID_RIF_DXF_MAT_FILE", "/o/plan.mat");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_FALSE(IsOnScreen(dialog));
    EXPECT_EQ(Values().dxf_arc_resolution, 16);
    EXPECT_EQ(Values().dxf_material_file, "/o/plan.mat");
    EXPECT_EQ(Values().dxf_scene_file, "(default)");

    Show();
    TypeInto(dialog, "ID_RIF_DXF_ARC_RESO", "8");
    kit.Key(KEY_ESC);
    kit.Pump();
    EXPECT_EQ(Values().dxf_arc_resolution, 16);
    EXPECT_EQ(kit.GetText("ID_RIF_DXF_ARC_RESO", dialog), "16");

    Show();
    TypeInto(dialog, "ID_RIF_DXF_ARC_RESO", "0");
    kit.Key(KEY_ENTER);
    kit.Pump();
    EXPECT_EQ(LastMessage(), "Arc resolution must be from 1 to 32767.");
    EXPECT_TRUE(IsOnScreen(dialog));

    for (int e : {RIF_DXF_MATERIAL_FILE, RIF_DXF_SCENE_FILE}) {
        dialog->HandleEvent(UI_EVENT(e));
        kit.Pump();
    }
    EXPECT_EQ(walk.Problems(), std::vector<std::string>());
    EXPECT_TRUE(IsOnScreen(dialog->MaterialDialog()));
    EXPECT_EQ(dialog->MaterialDialog()->Title(), "Select Target Material File for DXF Conversion");
}

}  // namespace
