#include <gtest/gtest.h>

#include <sys/stat.h>

#include "shell/radiance/rif_test_util.h"

namespace {

using rif_test::Bytes;
using rif_test::ExpectRadAccepts;
using rif_test::ReadText;
using rif_test::RECORDING_REPORTER;
using rif_test::Text;

const char kNewRecord[] =
    "\n"
    "\nobject= /a/new.rif\n"
    "\nOCTREE= new.oct"
    "\n"
    "\nRESOLUTION= 512 512 1\n"
    "\nINDIRECT= 0"
    "\nPENUMBRAS= FALSE"
    "\nREPORT= 1\n"
    "\nUP= +Z\n"
    "\n"
    "\nQUALITY= LOW"
    "\nDETAIL= LOW"
    "\nVARIABILITY= LOW";

TEST(RifWriter, NewRecord) {
    RIF_RECORD r(nullptr, "", 0);
    r.path = "/a/new.rif";
    EXPECT_EQ(Text(r), kNewRecord);
    ExpectRadAccepts(kNewRecord);
}

// A record with every part the writer knows.
void Fill(RIF_RECORD& r) {
    r.path = "/a/office.rif";
    r.description = "# Office, second floor\nnot a comment\n\n#@orbalix LOCATION= -a 1\n";
    r.AddScene("sky.rad");
    r.AddScene("c:\\proj\\room.rad");
    r.AddMaterial("office.mat");
    r.AddIllum("window.rad");
    r.AddObject("chair.rad");
    r.AddObject("/a/office.rif");  // the file itself: written once, at its place
    r.octree_file = "office.oct";
    r.picture_file = "office";
    r.option_file = "office.opt";
    r.ambient_file = "office.amb";
    auto* desk = new RIF_VIEW_ITEM("desk");
    const float vp[3] = {2.5f, 1.2f, 1.2f}, vd[3] = {0.0f, 1.0f, -0.2f};
    std::copy(vp, vp + 3, desk->vp);
    std::copy(vd, vd + 3, desk->vd);
    desk->vh = 60.0f;
    desk->view_options = "-vo 0.1";
    r.AddView(desk);
    auto* nw = new RIF_VIEW_ITEM("nw");
    nw->view_kind = 0;
    nw->view_type = 1;
    r.AddView(nw);
    auto* file = new RIF_VIEW_ITEM();
    file->view_kind = 2;
    file->view_file = "c:\\views\\win.vf";
    r.AddView(file);
    auto* fish = new RIF_VIEW_ITEM("fish");
    fish->view_type = 2;
    fish->vh = fish->vv = 180.0f;
    fish->vs = 0.000015f;
    r.AddView(fish);
    r.oconv_options = "-f";
    r.mkillum_options = "-ab 1";
    r.render_options = "-av .01 .01 .01";
    r.pfilt_options = "-1";
    r.x_resolution = 1024;
    r.y_resolution = 768;
    r.pixel_aspect = 0.9f;
    r.indirect = 2;
    r.penumbras = 1;
    r.report_interval = 5;
    r.report_file = "office.err";
    r.zone_interior = 1;
    const float box[6] = {0.0f, 0.0f, 0.0f, 6.0f, 4.5f, 2.7f};
    std::copy(box, box + 6, r.zone_box);
    r.up_axis = "+Y";
    r.exposure = "+1";
    r.quality = 2;
    r.detail = 1;
    r.energy_link = 1;
    r.latitude = 40.0f;
    r.longitude = -5.0f;
    r.ground_reflectance = 0.25f;
    r.sunshine_file = "c:\\data\\sun.ssp";
    r.lampcontrol = 2;
    r.taskillum = 450.0f;
    r.totalpower = 300.0f;
    r.lumeff = 60.0f;
    r.baseload = 2.5f;
    r.useshading = 1;
    r.shadingtype = 3;
    r.shadecoeff = 0.4f;
    r.workmode = 2;
    r.weekend = 7;
    r.workdays = 6;
    r.firstday = 3;
    r.starttime = 7;
    r.stoptime = 18;
    r.useholidays = 1;
    r.holidays_file = "hol.txt";
    r.ref_point_count = 3;
    const uint16_t nodes[3] = {5, 9, 13};
    for (int i = 0; i < 3; ++i) r.ref_points[i] = {1, nodes[i]};
    r.work_surfaces = {"-d 0 0 0.85 6 0 0.85 6 4.5 0.85"};
}

const char kFullRecord[] =
    "# Office, second floor\n"
    "# not a comment\n"
    "#\n"
    "# #@orbalix LOCATION= -a 1\n"
    "\n"
    "\nscene= sky.rad"
    "\nscene= c:/proj/room.rad"
    "\nmaterial= office.mat"
    "\nillum= window.rad"
    "\nobject= chair.rad"
    "\nobject= /a/office.rif\n"
    "\nOCTREE= office.oct"
    "\nPICTURE= office"
    "\nOPTFILE= office.opt"
    "\nAMBFILE= office.amb"
    "\n"
    "\nview = desk -vtv -vp 2.5 1.2 1.2 -vd 0 1 -0.2 -vu 0 0 1 -vh 60 -vv 45 -vl 0 -vs 0 -vo 0.1"
    "\nview = nw -vtl -vu 0 0 1 -vh 45 -vv 45 -vl 0 -vs 0"
    "\nview = 3 -vf c:/views/win.vf"
    "\nview = fish -vth -vp 0 0 0 -vd 0 1 0 -vu 0 0 1 -vh 180 -vv 180 -vl 0 -vs 1.5e-05"
    "\noconv= -f"
    "\nmkillum= -ab 1"
    "\nrender= -av .01 .01 .01"
    "\npfilt= -1"
    "\nRESOLUTION= 1024 768 0.9\n"
    "\nINDIRECT= 2"
    "\nPENUMBRAS= TRUE"
    "\nREPORT= 5 office.err\n"
    "\nZONE= I 0 6 0 4.5 0 2.7\n"
    "\nUP= +Y\n"
    "\nEXPOSURE= +1"
    "\n"
    "\nQUALITY= HIGH"
    "\nDETAIL= MEDIUM"
    "\nVARIABILITY= LOW"
    "\n"
    "#@orbalix LOCATION= -a 40 -o -5 -m -15 -g 0.25\n"
    "#@orbalix TURBIDITY= 2.85 2.85 2.9 3.6 3.8 4.65 4.5 4.85 4.3 3.6 2.85 2.85\n"
    "#@orbalix SUNSHINE_PROB= c:/data/sun.ssp\n"
    "#@orbalix LIGHTING_SYS= 2 450 300 60 2.5\n"
    "#@orbalix SHADING_SYS= 3 0.4\n"
    "#@orbalix WORKTIME_SCHEDULE= 2 7 6 3 7 18 1\n"
    "#@orbalix HOLIDAYS= hol.txt\n"
    "#@orbalix REF_POINTS= 3 1 5 9 13\n"
    "#@orbalix worksurface= -d 0 0 0.85 6 0 0.85 6 4.5 0.85\n";

TEST(RifWriter, FullRecord) {
    RIF_RECORD r(nullptr, "", 0);
    Fill(r);
    EXPECT_EQ(Text(r), kFullRecord);
    ExpectRadAccepts(kFullRecord);
}

TEST(RifWriter, WriteReadWriteGivesTheSameBytes) {
    RIF_RECORD r(nullptr, "", 0);
    Fill(r);
    RECORDING_REPORTER rep;
    auto back = ReadText(rep, Text(r), r.path);
    EXPECT_TRUE(rep.messages.empty()) << rep.messages[0].text;
    EXPECT_EQ(Text(*back), kFullRecord);
    EXPECT_EQ(back->View(1)->view_kind, 0);
    EXPECT_EQ(back->View(2)->view_kind, 2);
    EXPECT_EQ(back->object_count(), 1);

    // Files in rad's style and as the converter writes them: what the
    // writer makes of them reads back to the same text, and rad takes it.
    for (const char* name : {"rad_style.rif", "converted.rif", "long_lines.rif"}) {
        RECORDING_REPORTER fixture;
        RIF_RECORD f(&fixture, rif_test::Fixture(name), 0);
        ASSERT_EQ(f.status, 0) << name;
        f.path = "/a/copy.rif";
        const std::string once = Text(f);
        auto again = ReadText(rep, once, f.path);
        EXPECT_EQ(Text(*again), once) << name;
        ExpectRadAccepts(once);
        EXPECT_TRUE(rep.messages.empty()) << rep.messages[0].text;
    }
}

TEST(RifWriter, ABackslashBeforeABlankIsNotLostOnEverySave) {
    // Of three backslashes before a blank the reader keeps two (the last
    // continues the line); written again, each save would lose one more, so
    // the writer refuses the value.
    RECORDING_REPORTER rep;
    auto r = ReadText(rep, "view= v -vp 1 2 3 -x a\\\\\\ b\n");
    EXPECT_EQ(r->View(0)->view_options, "-x a\\\\ b");
    std::string text, problem;
    EXPECT_FALSE(ControlFileText(*r, text, problem));
    EXPECT_EQ(problem.rfind("a backslash before a blank", 0), 0u);
}

TEST(RifWriter, ViewsStayWhatTheyWere) {
    // Standard views, views from view files with their overrides, and view
    // options the record has no field for come back as they were written.
    const struct {
        const char* read;
        const char* written;  // "" for the same
    } views[] = {
        {"view = Xy", ""},
        {"view = XYa -vv 120", ""},
        {"view = Zl -vh 20 -vv 15", ""},
        {"view = vw1 -vf view1.vp", ""},
        {"view = vw2 -vf view2.vp -vh 30 -vtl", ""},
        {"view = far -vp 10 0 2 -vd -1 0 0 -vo 3 -va 40", ""},
        {"view = 1 -vp 3 0.5 1.6 -vd 0 1 0 -vh 90", ""},
        // A type the record has no letter for goes with the further options.
        {"view = pan -vtc -vp 1 2 1.5", "view = pan -vp 1 2 1.5 -vtc"},
    };
    for (const auto& v : views) {
        RECORDING_REPORTER rep;
        auto r = ReadText(rep, std::string(v.read) + "\n");
        EXPECT_TRUE(rep.messages.empty()) << v.read;
        const std::string text = Text(*r);
        const std::string written = *v.written ? v.written : v.read;
        EXPECT_NE(text.find("\n" + written + "\n"), std::string::npos) << v.read << "\n" << text;
        ExpectRadAccepts(text);
    }
    // An out-of-range type writes no -vt at all.
    RIF_RECORD r(nullptr, "", 0);
    r.path = "/a/t.rif";
    auto* odd = new RIF_VIEW_ITEM("odd");
    odd->view_kind = 0;
    odd->view_type = 9;
    r.AddView(odd);
    EXPECT_NE(Text(r).find("\nview = odd -vu 0 0 1 -vh 45"), std::string::npos);
    // A view read from a file whose values the dialog then changed writes them.
    RECORDING_REPORTER rep;
    auto e = ReadText(rep, "view= XYa -vv 120\n");
    e->View(0)->vh = 150.0f;
    EXPECT_NE(Text(*e).find("\nview = XYa -vh 150 -vv 120\n"), std::string::npos);
}

TEST(RifWriter, DirectivesAmongTheLeadingCommentsAreWrittenOnce) {
    RECORDING_REPORTER rep;
    auto r = ReadText(rep,
                      "# Office\n"
                      "#@orbalix LOCATION= -a 40 -o -5 -m -15 -g 0.2\n"
                      "# energy study\n"
                      "scene= a.rad\n");
    EXPECT_EQ(r->description, "# Office\n# energy study\n");
    const std::string text = Text(*r);
    EXPECT_EQ(text.find("LOCATION"), text.rfind("LOCATION"));
    EXPECT_NE(text.find("\n#@orbalix LOCATION= -a 40 -o -5 -m -15 -g 0.2\n"), std::string::npos);
}

TEST(RifWriter, WhatIsNotWritten) {
    RIF_RECORD r(nullptr, "", 0);
    r.path = "/a/e.rif";
    r.energy_link = 1;
    r.useholidays = 1;  // but no holidays file, and no sunshine file
    r.zone_given = 0;
    std::string text = Text(r);
    EXPECT_EQ(text.find("SUNSHINE_PROB"), std::string::npos);
    EXPECT_EQ(text.find("HOLIDAYS"), std::string::npos);
    EXPECT_EQ(text.find("SHADING_SYS"), std::string::npos);
    EXPECT_EQ(text.find("REF_POINTS"), std::string::npos);
    EXPECT_EQ(text.find("ZONE"), std::string::npos);  // exterior and not given
    RECORDING_REPORTER rep;
    EXPECT_EQ(ReadText(rep, text, r.path)->status, 0);
    EXPECT_TRUE(rep.messages.empty()) << rep.messages[0].text;

    r.zone_given = 1;
    EXPECT_NE(Text(r).find("\nZONE= E 0 10 0 10 0 10\n"), std::string::npos);
    r.up_axis.clear();
    EXPECT_EQ(Text(r).find("UP="), std::string::npos);
    r.ref_point_count = 25;  // every node: no node list
    r.ref_points[0].work_surface = 2;
    EXPECT_NE(Text(r).find("#@orbalix REF_POINTS= 25 2\n"), std::string::npos);
    r.ref_point_count = 26;
    std::string problem;
    EXPECT_FALSE(ControlFileText(r, text, problem));
    EXPECT_EQ(problem, "more than 25 reference points");
}

TEST(RifWriter, LongLinesAreContinued) {
    RIF_RECORD r(nullptr, "", 0);
    r.path = "/a/long.rif";
    for (int i = 0; i < 90; ++i) r.render_options += (i ? " -av " : "-av ") + std::to_string(i);
    r.description = "# " + std::string(600, 'd') + " and then some words\n";
    r.energy_link = 1;
    std::string polygon = "-d";
    for (int i = 0; i < 100; ++i) polygon += " " + std::to_string(i) + " 2.5 0.85";
    r.work_surfaces = {polygon};
    const std::string text = Text(r);
    for (const std::string& line : mv::SplitLines(text))
        EXPECT_LE(line.size(), kRifLineSize - 1) << line;
    EXPECT_NE(text.find(" \\\n"), std::string::npos);
    // Options go on in further assignments of their variable.
    EXPECT_NE(text.find("\nrender= -av 0 "), std::string::npos);
    EXPECT_NE(text.find("\nrender= -av 7"), std::string::npos);
    RECORDING_REPORTER rep;
    auto back = ReadText(rep, text, r.path);
    EXPECT_TRUE(rep.messages.empty()) << rep.messages[0].text;
    EXPECT_EQ(back->render_options, r.render_options);
    EXPECT_EQ(back->work_surfaces, r.work_surfaces);
    EXPECT_EQ(Text(*back), text);
    ExpectRadAccepts(text);

    // What cannot be written so that it reads back is refused.
    const struct {
        std::string octree;
        std::string exposure;
        const char* problem;
    } refused[] = {
        {std::string(600, 'x'), "", "a value of more than 509 characters without a blank"},
        {"a#b", "", "a value holds \"#\": OCTREE= a#b"},
        {"=x", "", "a value begins with \"=\": OCTREE= =x"},
        {"x", "c:\\x\\", "a backslash before a blank or at the end of a line: EXPOSURE= c:\\x\\"},
        {"x", "a\\ b", "a backslash before a blank or at the end of a line: EXPOSURE= a\\ b"},
    };
    for (const auto& c : refused) {
        RIF_RECORD q(nullptr, "", 0);
        q.path = "/a/q.rif";
        q.octree_file = c.octree;
        q.exposure = c.exposure;
        std::string t, problem;
        EXPECT_FALSE(ControlFileText(q, t, problem)) << c.problem;
        EXPECT_EQ(problem, c.problem);
    }
}

class RifWriterFileTest : public ::testing::Test {
protected:
    mv::TestDir tmp_{"/tmp/mvrif"};
    std::string dir_ = tmp_.path();
};

TEST_F(RifWriterFileTest, WritesCrLfAndTheOwnObjectOnce) {
    const std::string path = dir_ + "/room.rif";
    RIF_RECORD r(nullptr, "", 0);
    r.path = path;
    r.description = "# Room\n";
    r.AddScene("room.rad");
    ASSERT_TRUE(r.WriteControlFile());
    EXPECT_EQ(r.octree_file, "room.oct");
    const std::string first = Bytes(path);
    EXPECT_EQ(first, mv::ToCrLf(Text(r)));
    EXPECT_NE(first.find("\r\nobject= " + path + "\r\n"), std::string::npos);
    // Open and save again, twice: the same bytes, one object line.
    for (int i = 0; i < 2; ++i) {
        RECORDING_REPORTER rep;
        RIF_RECORD again(&rep, path, 0);
        ASSERT_EQ(again.status, 0);
        EXPECT_TRUE(rep.messages.empty());
        ASSERT_TRUE(again.WriteControlFile());
        EXPECT_EQ(Bytes(path), first);
    }
    size_t objects = 0;
    for (size_t p = first.find("object="); p != std::string::npos; p = first.find("object=", p + 1))
        ++objects;
    EXPECT_EQ(objects, 1u);
}

TEST_F(RifWriterFileTest, AFailedWriteChangesNothing) {
    RECORDING_REPORTER rep;
    RIF_RECORD r(&rep, "", 0);
    r.path = dir_ + "/no/such/dir/x.rif";
    EXPECT_FALSE(r.WriteControlFile());
    ASSERT_EQ(rep.messages.size(), 1u);
    EXPECT_EQ(rep.messages[0].text.rfind("Can't write " + r.path + " to disk\n", 0), 0u);
    EXPECT_TRUE(r.octree_file.empty());

    // A read-only file stays as it was.
    const std::string path = dir_ + "/locked.rif";
    ASSERT_TRUE(mv::WriteTextFileAtomic(path, "scene= old.rad\n"));
    chmod(path.c_str(), 0444);
    r.path = path;
    EXPECT_FALSE(r.WriteControlFile());
    EXPECT_EQ(Bytes(path), "scene= old.rad\r\n");
    EXPECT_EQ(rep.messages.size(), 2u);

    // A record that cannot be written leaves the old file too.
    chmod(path.c_str(), 0644);
    r.ref_point_count = 30;
    r.energy_link = 1;
    EXPECT_FALSE(r.WriteControlFile());
    EXPECT_EQ(Bytes(path), "scene= old.rad\r\n");
    EXPECT_EQ(rep.messages.back().text,
              "Can't write " + path + " to disk\nmore than 25 reference points");
}

}  // namespace
