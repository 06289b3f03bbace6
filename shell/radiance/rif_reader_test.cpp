#include <gtest/gtest.h>

#include <sys/stat.h>

#include "shell/radiance/rif_test_util.h"

namespace {

using rif_test::ReadText;
using rif_test::RECORDING_REPORTER;

std::vector<std::string> Lines(const std::string& text, std::vector<int>* numbers = nullptr,
                               std::vector<std::string>* flags = nullptr) {
    RIF_TEXT_STREAM stream(text);
    RIF_LINE line;
    std::vector<std::string> out;
    while (ReadContinuedLine(line, kRifLineSize, stream)) {
        out.push_back(line.text);
        if (numbers) numbers->push_back(line.line);
        if (flags) flags->push_back(line.too_long ? "long" : line.binary ? "binary" : "");
    }
    return out;
}

TEST(RifReader, LogicalLines) {
    std::vector<int> numbers;
    EXPECT_EQ(Lines("a\r\nb \\\r\n c\n\nd", &numbers),
              (std::vector<std::string>{"a", "b \\\n c", "", "d"}));
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 4, 5}));
    // A backslash inside a line stays; one at the end of the text is kept too.
    EXPECT_EQ(Lines("x= c:\\dir\\f.rad\ny \\"),
              (std::vector<std::string>{"x= c:\\dir\\f.rad", "y \\"}));
    // Ctrl-Z ends a DOS text file.
    EXPECT_EQ(Lines("a\n\x1A"
                    "b\n"),
              (std::vector<std::string>{"a"}));
    EXPECT_TRUE(Lines("").empty());

    // A physical line of 511 characters reads; one more is too long and is
    // skipped with the line it continues into.
    const std::string fits(511, 'a');
    std::vector<std::string> flags;
    EXPECT_EQ(Lines(fits + "\n" + fits + "b \\\nmore\nnext\n", &numbers, &flags).size(), 3u);
    EXPECT_EQ(flags, (std::vector<std::string>{"", "long", ""}));
    EXPECT_EQ(Lines(fits + "b \\\nmore\nnext\n").back(), "next");
    flags.clear();
    Lines(std::string("a\0b\n\x7f\nc\t\f\v\n", 11), nullptr, &flags);
    EXPECT_EQ(flags, (std::vector<std::string>{"binary", "binary", ""}));
}

TEST(RifReader, NewRecord) {
    RIF_RECORD r(nullptr, "", 0);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(
        r.scene_count() + r.material_count() + r.illum_count() + r.object_count() + r.view_count(),
        0);
    EXPECT_EQ(r.x_resolution, 512);
    EXPECT_EQ(r.y_resolution, 512);
    EXPECT_FLOAT_EQ(r.pixel_aspect, 1.0f);
    EXPECT_EQ(r.up_axis, "+Z");
    EXPECT_EQ(r.zone_given, 0);
    EXPECT_EQ(r.zone_interior, 0);
    const float box[6] = {0, 0, 0, 10, 10, 10};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(r.zone_box[i], box[i]);
    EXPECT_EQ(r.report_interval, 1);
    EXPECT_EQ(r.quality + r.variability + r.detail + r.penumbras + r.indirect, 0);
    EXPECT_EQ(r.energy_link, 0);
    // The energy-link values a dialog shows before any file gave them.
    EXPECT_FLOAT_EQ(r.taskillum, 500.0f);
    EXPECT_FLOAT_EQ(r.latitude, 46.5f);
    EXPECT_FLOAT_EQ(r.turbidity[11], 2.85f);
    EXPECT_EQ(r.ref_points[24].node, 0);

    RIF_VIEW_ITEM v("nw");
    EXPECT_EQ(v.view_name, "nw");
    EXPECT_EQ(v.view_kind, 1);
    EXPECT_EQ(v.view_type, 0);
    EXPECT_FLOAT_EQ(v.vd[1], 1.0f);
    EXPECT_FLOAT_EQ(v.vu[2], 1.0f);
    EXPECT_FLOAT_EQ(v.vh, 45.0f);
    EXPECT_FLOAT_EQ(v.vv, 45.0f);
}

TEST(RifReader, FileListsOverSeveralLines) {
    RECORDING_REPORTER rep;
    auto r = ReadText(rep,
                      "scene= a.rad b.rad\n"
                      "OCTREE= x.oct\n"
                      "scene= c.rad \\\n"
                      "   d.rad\n"
                      "scene= c:\\proj\\e.rad\n"
                      "mat= m.mat\n"
                      "illum= win.rad\n"
                      "objects= chair.rad /p/room.rif\n");
    EXPECT_EQ(r->status, 0);
    EXPECT_TRUE(rep.messages.empty());
    EXPECT_EQ(RIF_RECORD::Names(r->scene_list),
              (std::vector<std::string>{"a.rad", "b.rad", "c.rad", "d.rad", "c:\\proj\\e.rad"}));
    EXPECT_EQ(RIF_RECORD::Names(r->material_list), (std::vector<std::string>{"m.mat"}));
    EXPECT_EQ(RIF_RECORD::Names(r->illum_list), (std::vector<std::string>{"win.rad"}));
    // The file's own path, which the writer adds, is not kept.
    EXPECT_EQ(RIF_RECORD::Names(r->object_list), (std::vector<std::string>{"chair.rad"}));
    EXPECT_EQ(r->scene_count(), 5);
}

TEST(RifReader, MultipleAssignments) {
    RECORDING_REPORTER rep;
    auto r = ReadText(rep,
                      "OCTREE= a.oct\n"
                      "render= -av 1 1 1\n"
                      "render= -ab 1\n"
                      "OCTREE= b.oct\n");
    EXPECT_EQ(r->octree_file, "b.oct");
    EXPECT_EQ(r->render_options, "-av 1 1 1 -ab 1");
    ASSERT_EQ(rep.messages.size(), 2u);
    EXPECT_EQ(rep.messages[0].text, "warning - multiple assignment of variable 'OCTREE'\n");
    EXPECT_EQ(rep.messages[1].text, "info: last value for variable OCTREE is b.oct\n");
    EXPECT_EQ(rep.messages[1].line, 4);
    EXPECT_FALSE(rep.messages[1].box);
}

TEST(RifReader, OneErrorOpensTheFileASecondRejectsIt) {
    RECORDING_REPORTER single;
    auto ok = ReadText(single, "scene= a.rad\n  FOO= 1\nOCTREE= x.oct\n");
    EXPECT_EQ(ok->status, 0);
    EXPECT_EQ(ok->octree_file, "x.oct");
    ASSERT_EQ(single.messages.size(), 1u);
    EXPECT_EQ(single.messages[0].text, "unknown variable 'FOO'\n");
    EXPECT_EQ(single.messages[0].line, 2);

    // A lone word is a missing value, not an unknown name; the second error
    // ends the reading.
    RECORDING_REPORTER one;
    auto r = ReadText(one, "scene= a.rad\nFOO= 1\nlonely\nOCTREE= x.oct\n");
    EXPECT_EQ(r->status, 3);
    EXPECT_EQ(one.Texts(),
              (std::vector<std::string>{
                  "unknown variable 'FOO'\n", "warning - missing value for variable 'lonely'\n",
                  "Hhm...Seems, that /p/room.rif is not a Rad Input File..."}));
    EXPECT_EQ(one.messages[1].line, 3);
    EXPECT_TRUE(r->octree_file.empty());

    RECORDING_REPORTER empty;
    auto e = ReadText(empty, "#@orbalix SUNSHINE_PROB= \n# just a comment\n\n   \n");
    EXPECT_EQ(e->status, 0);
    EXPECT_EQ(empty.Texts(),
              (std::vector<std::string>{"warning - missing value for variable 'SUNSHINE_PROB'\n"}));
}

TEST(RifReader, OpeningAFile) {
    mv::TestDir dir("/tmp/mvrif");
    RECORDING_REPORTER rep;
    RIF_RECORD missing(&rep, dir.path() + "/none.rif", 0);
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(rep.Texts(),
              (std::vector<std::string>{"Can't open file \n" + dir.path() + "/none.rif"}));
    // A file named by another program is found without regard to case.
    ASSERT_TRUE(mv::WriteTextFileAtomic(dir.path() + "/ROOM.RIF", "# Room\n\nscene= a.rad\n"));
    RIF_RECORD found(&rep, dir.path() + "/room.rif", 0);
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.scene_count(), 1);
    EXPECT_EQ(found.description, "# Room\n");
    // How a window shows a report about a line.
    EXPECT_EQ(RifReportText("unknown variable 'X'\n", 3), "Line 3: unknown variable 'X'\n");
    EXPECT_EQ(RifReportText("Can't open file", 0), "Can't open file");
}

TEST(RifReader, SingleValues) {
    const struct {
        const char* line;
        const char* field;  // what the record holds afterwards
        const char* message;
    } cases[] = {
        {"QUALITY= med", "quality 1", ""},
        {"QUALITY= best", "quality 0", "illegal value for qualitative variable 'QUALITY'\n"},
        {"DETAIL= H", "detail 2", ""},
        {"VARIABILITY= Medium", "variability 1", ""},
        {"PENUMBRAS= t", "penumbras 1", ""},
        {"PENUMBRAS= maybe", "penumbras 0", "illegal value for boolean variable 'PENUMBRAS'\n"},
        {"UP= +z", "up +Z", ""},
        {"UP= y", "up Y", ""},
        {"RESOLUTION= 1024", "resolution 1024 1024 1", ""},
        {"RESOLUTION= 800 600", "resolution 800 600 1", ""},
        {"RESOLUTION= 800 600 0", "resolution 800 600 0", ""},
        {"RESOLUTION= 800 big", "resolution 800 512 1",
         "illegal value for variable 'RESOLUTION'\n"},
        {"RESOLUTION= 70000", "resolution 512 512 1", "illegal value for variable 'RESOLUTION'\n"},
        {"INDIRECT= 2", "indirect 2", ""},
        {"INDIRECT= 2.5", "indirect 0", "illegal value for variable 'INDIRECT'\n"},
        {"REPORT= 5 err.log", "report 5 err.log", ""},
        {"REPORT= 10", "report 10 ", ""},
        {"REPORT= 0.5", "report 1 ", "illegal value for variable 'REPORT'\n"},
        {"ZONE= E 0 5 0 4 0 3", "zone 0 0 0 0 5 4 3 given 1", ""},
        {"ZONE= Interior 1 2 3 4 5 6", "zone 1 1 3 5 2 4 6 given 1", ""},
        {"ZONE= i", "zone 1 0 0 0 10 10 10 given 0", ""},
        {"ZONE= X 1 2 3 4 5 6", "zone 0 0 0 0 10 10 10 given 0",
         "illegal value for variable 'ZONE'\n"},
        {"EXPOSURE= +1", "exposure +1", ""},
        {"AMBFILE= a.amb", "ambient a.amb", ""},
        {"OPTFILE= o.opt", "option o.opt", ""},
        {"PICTURE= pic", "picture pic", ""},
        {"oconv= -f", "oconv -f", ""},
        {"mkillum= -ab 2", "mkillum -ab 2", ""},
        {"pf= -1 -e 2", "pfilt -1 -e 2", ""},
        {"REF_POINTS= 3 1 5 9 13", "ref 3 1:5 1:9 1:13 1:0", ""},
        {"REF_POINTS= 25 2", "ref 25 2:0 2:0 2:0 2:0", ""},
        {"REF_POINTS= 0", "ref 0 0:0 0:0 0:0 0:0", ""},
        {"REF_POINTS= 3 1 5 9", "ref 3 1:5 1:9 1:0 1:0",
         "illegal value for variable 'REF_POINTS'\n"},
        {"REF_POINTS= 26 1", "ref 0 0:0 0:0 0:0 0:0", "illegal value for variable 'REF_POINTS'\n"},
    };
    for (const auto& c : cases) {
        RECORDING_REPORTER rep;
        auto r = ReadText(rep, std::string(c.line) + "\n");
        std::string got;
        const std::string f = c.field;
        const std::string key = f.substr(0, f.find(' '));
        if (key == "quality") got = "quality " + std::to_string(r->quality);
        if (key == "detail") got = "detail " + std::to_string(r->detail);
        if (key == "variability") got = "variability " + std::to_string(r->variability);
        if (key == "penumbras") got = "penumbras " + std::to_string(r->penumbras);
        if (key == "up") got = "up " + r->up_axis;
        if (key == "resolution")
            got = mv::StringPrintf("resolution %u %u %g", r->x_resolution, r->y_resolution,
                                   r->pixel_aspect);
        if (key == "indirect") got = "indirect " + std::to_string(r->indirect);
        if (key == "report")
            got = "report " + std::to_string(r->report_interval) + " " + r->report_file;
        if (key == "zone") {
            got = "zone " + std::to_string(r->zone_interior);
            for (float z : r->zone_box) got += mv::StringPrintf(" %g", z);
            got += " given " + std::to_string(r->zone_given);
        }
        if (key == "exposure") got = "exposure " + r->exposure;
        if (key == "ambient") got = "ambient " + r->ambient_file;
        if (key == "option") got = "option " + r->option_file;
        if (key == "picture") got = "picture " + r->picture_file;
        if (key == "oconv") got = "oconv " + r->oconv_options;
        if (key == "mkillum") got = "mkillum " + r->mkillum_options;
        if (key == "pfilt") got = "pfilt " + r->pfilt_options;
        if (key == "ref") {
            got = "ref " + std::to_string(r->ref_point_count);
            for (int i = 0; i < 4; ++i)
                got += mv::StringPrintf(" %u:%u", r->ref_points[i].work_surface,
                                        r->ref_points[i].node);
        }
        EXPECT_EQ(got, c.field) << c.line;
        EXPECT_EQ(r->status, 0) << c.line;
        std::vector<std::string> expected;
        if (*c.message) expected.push_back(c.message);
        EXPECT_EQ(rep.Texts(), expected) << c.line;
    }
}

TEST(RifReader, EnergyLinkDirectives) {
    RECORDING_REPORTER rep;
    auto r = ReadText(rep,
                      "#@orbalix LOCATION= -a 40 -o -5 -m -15 -g 0.25\n"
                      "#@orbalix TURBIDITY= 3 3.5 4\n"
                      "#@orbalix LIGHTING_SYS= 2 450 300 60 2.5\n"
                      "#@orbalix SHADING_SYS= 3 0.4\n"
                      "#@orbalix WORKTIME_SCHEDULE= 2 7 6 3 7 18 1\n"
                      "#@orbalix HOLIDAYS= hol.txt\n"
                      "#@orbalix SUNSHINE_PROB= sun.ssp\n"
                      "#@orbalix worksurface= -d  0 0 1  2 0 1 \\\n"
                      "  2 2 1\n"
                      "#@orbalix worksurface= -d\n"
                      "#@orbalixLOCATION= -a 99\n"
                      "  #@orbalix QUALITY= HIGH\n");
    EXPECT_TRUE(rep.messages.empty()) << rep.messages[0].text;
    EXPECT_EQ(r->energy_link, 1);
    EXPECT_FLOAT_EQ(r->latitude, 40.0f);  // the directive without a blank is a comment
    EXPECT_FLOAT_EQ(r->longitude, -5.0f);
    EXPECT_FLOAT_EQ(r->meridian, -15.0f);
    EXPECT_FLOAT_EQ(r->ground_reflectance, 0.25f);
    EXPECT_FLOAT_EQ(r->turbidity[0], 3.0f);
    EXPECT_FLOAT_EQ(r->turbidity[2], 4.0f);
    EXPECT_FLOAT_EQ(r->turbidity[3], 3.6f);  // months without a value keep theirs
    EXPECT_EQ(r->lampcontrol, 2);
    EXPECT_FLOAT_EQ(r->taskillum, 450.0f);
    EXPECT_FLOAT_EQ(r->baseload, 2.5f);
    EXPECT_EQ(r->useshading, 1);
    EXPECT_EQ(r->shadingtype, 3);
    EXPECT_FLOAT_EQ(r->shadecoeff, 0.4f);
    EXPECT_EQ(r->workmode, 2);
    EXPECT_EQ(r->weekend, 7);
    EXPECT_EQ(r->workdays, 6);
    EXPECT_EQ(r->firstday, 3);
    EXPECT_EQ(r->starttime, 7);
    EXPECT_EQ(r->stoptime, 18);
    EXPECT_EQ(r->useholidays, 1);
    EXPECT_EQ(r->holidays_file, "hol.txt");
    EXPECT_EQ(r->sunshine_file, "sun.ssp");
    EXPECT_EQ(r->work_surfaces, (std::vector<std::string>{"-d 0 0 1 2 0 1 2 2 1", "-d"}));
    EXPECT_EQ(r->quality, 0);  // "#@orbalix" that does not start its line is a comment

    RECORDING_REPORTER bad;
    auto b = ReadText(bad, "#@orbalix LOCATION= -a 40 -x 3 -o\n");
    EXPECT_FLOAT_EQ(b->latitude, 40.0f);
    EXPECT_FLOAT_EQ(b->longitude, -6.0f);
    EXPECT_EQ(bad.Texts(), (std::vector<std::string>{"illegal value for variable 'LOCATION'\n"}));
    EXPECT_EQ(ReadText(bad, "scene= a\n")->energy_link, 0);
}

struct VIEW_CASE {
    const char* value;
    const char* name;
    int kind;
    int type;
    uint16_t given;
    const char* options;
    const char* file;
};

TEST(RifReader, ParseView) {
    const VIEW_CASE cases[] = {
        {"nw -vtl -vp 1 2 3 -x 512", "nw", 1, 1, RIF_VIEW_VT | RIF_VIEW_VP, "-x 512", ""},
        {"-vf a.vf", "1", 2, 0, 0, "", "a.vf"},
        {"XYa -vv 120", "XYa", 0, 0, RIF_VIEW_VV, "", ""},
        {"Zl", "Zl", 0, 0, 0, "", ""},
        {"up -vu 0 1 0 -vth", "up", 0, 2, RIF_VIEW_VU | RIF_VIEW_VT, "", ""},
        {"pan -vtc -vp 1 1 1", "pan", 1, 0, RIF_VIEW_VP, "-vtc", ""},
        {"clip -vo 2 -va 20 -vh 30 -vd 0 -1 0", "clip", 1, 0, RIF_VIEW_VH | RIF_VIEW_VD,
         "-vo 2 -va 20", ""},
        {"vw -vh 20 -vf w.vf -vh 30 -vtl", "vw", 2, 0, 0, "-vh 20 -vh 30 -vtl", "w.vf"},
        {"odd extra -vs 0.5 -vl -0.5", "odd", 0, 0, RIF_VIEW_VS | RIF_VIEW_VL, "extra", ""},
    };
    for (const VIEW_CASE& c : cases) {
        RECORDING_REPORTER rep;
        auto r = ReadText(rep, std::string("view= ") + c.value + "\n");
        ASSERT_EQ(r->view_count(), 1) << c.value;
        const RIF_VIEW_ITEM& v = *r->View(0);
        EXPECT_EQ(v.view_name, c.name) << c.value;
        EXPECT_EQ(v.view_kind, c.kind) << c.value;
        EXPECT_EQ(v.view_type, c.type) << c.value;
        EXPECT_EQ(v.given, c.given) << c.value;
        EXPECT_EQ(v.view_options, c.options) << c.value;
        EXPECT_EQ(v.view_file, c.file) << c.value;
        EXPECT_TRUE(rep.messages.empty()) << c.value;
    }
    RECORDING_REPORTER rep;
    auto r = ReadText(rep,
                      "view= a -vp 1 2 3 -vd 0 0 -1 -vu 1 0 0 -vh 60 -vv 40 -vs 0.1 -vl 0.2\n"
                      "vi= -vp 1 2\n"
                      "view= c -vh -vv -vp 1 2 3 120\n");
    ASSERT_EQ(r->view_count(), 3);
    const RIF_VIEW_ITEM& a = *r->View(0);
    EXPECT_FLOAT_EQ(a.vp[2], 3.0f);
    EXPECT_FLOAT_EQ(a.vd[2], -1.0f);
    EXPECT_FLOAT_EQ(a.vu[0], 1.0f);
    EXPECT_FLOAT_EQ(a.vh, 60.0f);
    EXPECT_FLOAT_EQ(a.vv, 40.0f);
    EXPECT_FLOAT_EQ(a.vs, 0.1f);
    EXPECT_FLOAT_EQ(a.vl, 0.2f);
    // Numbers missing at the end leave the fields unchanged and are reported.
    const RIF_VIEW_ITEM& b = *r->View(1);
    EXPECT_EQ(b.view_name, "2");
    EXPECT_FLOAT_EQ(b.vp[1], 2.0f);
    EXPECT_FLOAT_EQ(b.vp[2], 0.0f);
    // A parameter without its numbers is dropped: kept with the further
    // options it would take numbers that follow it there.
    EXPECT_EQ(r->View(2)->view_options, "120");
    EXPECT_EQ(r->View(2)->given, RIF_VIEW_VP);
    EXPECT_EQ(rep.Texts(), (std::vector<std::string>{"illegal value for variable 'view'\n",
                                                     "illegal value for variable 'view'\n"}));
}

TEST(RifReader, DamagedFiles) {
    // Binary bytes, a line of several kilobytes, an unknown variable and an
    // unterminated continuation: each is reported with its line, nothing of
    // it is kept, and two of them reject the file.
    const std::string binary = std::string("scene= a.rad\nOC\0TREE= x\n", 24);
    const std::string long_line = "scene= b.rad\nrender= " + std::string(5000, 'x') + "\n";
    const struct {
        std::string text;
        std::vector<std::string> messages;
        int line;
        int scenes;
    } cases[] = {
        {binary, {"line holds binary data\n"}, 2, 1},
        {long_line, {"line longer than 511 characters\n"}, 2, 1},
        {"scene= c.rad\nEYESEP= 1\n", {"unknown variable 'EYESEP'\n"}, 2, 1},
        {"scene= d.rad \\", {}, 0, 1},
        {"scene= e.rad\nscene= \\\n", {"warning - missing value for variable 'scene'\n"}, 2, 1},
    };
    for (const auto& c : cases) {
        RECORDING_REPORTER rep;
        auto r = ReadText(rep, c.text);
        EXPECT_EQ(r->status, 0);
        EXPECT_EQ(rep.Texts(), c.messages) << c.text.substr(0, 40);
        if (!rep.messages.empty()) {
            EXPECT_EQ(rep.messages[0].line, c.line);
        }
        EXPECT_EQ(r->scene_count(), c.scenes);
        EXPECT_TRUE(r->render_options.empty());
        EXPECT_TRUE(r->octree_file.empty());
    }
    RECORDING_REPORTER rep;
    auto r = ReadText(rep, binary + long_line);
    EXPECT_EQ(r->status, 3);
    EXPECT_EQ(rep.messages.size(), 3u);
    // Every byte value, in lines of every length: no crash, no hang.
    std::string noise;
    for (int i = 0; i < 20000; ++i) noise += static_cast<char>((i * 7919) % 256);
    RECORDING_REPORTER quiet;
    EXPECT_GE(ReadText(quiet, noise)->status, 0);
}

TEST(RifReader, ConvertedControlFile) {
    RECORDING_REPORTER rep;
    RIF_RECORD r(&rep, rif_test::Fixture("converted.rif"), 0);
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(rep.messages.empty()) << rep.messages[0].text;
    EXPECT_EQ(r.description,
              "# RADIANCE control file generated by vexor25\n#\n"
              "# Quorvel Modeller input file: /home/user/proj/office.mod\n"
              "# Materials mapping file:     /opt/mirtova/data/default.tex\n");
    EXPECT_EQ(RIF_RECORD::Names(r.scene_list),
              (std::vector<std::string>{"/home/user/proj/office.rad"}));
    EXPECT_EQ(r.octree_file, "office.oct");
    EXPECT_EQ(r.render_options, "-av .01 .01 .01");
    EXPECT_EQ(r.energy_link, 1);
    EXPECT_FLOAT_EQ(r.ground_reflectance, 0.3f);
    EXPECT_FLOAT_EQ(r.turbidity[7], 4.85f);
    EXPECT_EQ(r.useshading, 1);
    EXPECT_FLOAT_EQ(r.shadecoeff, 0.5f);
    EXPECT_EQ(r.useholidays, 1);
    EXPECT_EQ(r.ref_point_count, 1);
    EXPECT_EQ(r.ref_points[0].work_surface, 1);
    EXPECT_EQ(r.ref_points[0].node, 13);
    EXPECT_EQ(r.work_surfaces,
              (std::vector<std::string>{"-d 0 0 0.85 6 0 0.85 6 4.5 0.85 0 4.5 0.85"}));
    ASSERT_EQ(r.view_count(), 2);
    EXPECT_EQ(r.View(0)->view_name, "1");
    EXPECT_EQ(r.View(1)->view_name, "2");
    EXPECT_EQ(r.View(0)->view_kind, 1);
    EXPECT_EQ(r.View(0)->given, RIF_VIEW_VP | RIF_VIEW_VD | RIF_VIEW_VH);
    EXPECT_FLOAT_EQ(r.View(0)->vh, 90.0f);
    EXPECT_FLOAT_EQ(r.View(1)->vd[0], -1.0f);
}

TEST(RifReader, RadStyleControlFile) {
    RECORDING_REPORTER rep;
    RIF_RECORD r(&rep, rif_test::Fixture("rad_style.rif"), 0);
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(rep.messages.empty()) << rep.messages[0].text;
    EXPECT_EQ(RIF_RECORD::Names(r.scene_list),
              (std::vector<std::string>{"sky.rad", "outside.rad", "room.rad", "furniture.rad"}));
    EXPECT_EQ(RIF_RECORD::Names(r.material_list), (std::vector<std::string>{"office.mat"}));
    EXPECT_EQ(r.zone_interior, 1);
    EXPECT_FLOAT_EQ(r.zone_box[4], 4.5f);
    EXPECT_EQ(r.up_axis, "Z");
    EXPECT_EQ(r.exposure, "+1");
    EXPECT_EQ(r.quality, 1);
    EXPECT_EQ(r.detail, 0);
    EXPECT_EQ(r.penumbras, 1);
    EXPECT_EQ(r.variability, 2);
    EXPECT_EQ(r.indirect, 1);
    EXPECT_EQ(r.x_resolution, 1024);
    EXPECT_EQ(r.y_resolution, 1024);
    EXPECT_EQ(r.render_options, "-av .01 .01 .01 -dj .5");
    EXPECT_EQ(r.picture_file, "office");
    EXPECT_EQ(r.report_interval, 5);
    EXPECT_EQ(r.report_file, "office.err");
    ASSERT_EQ(r.view_count(), 3);
    EXPECT_EQ(r.View(0)->view_kind, 0);
    EXPECT_EQ(r.View(1)->view_options, "-vo 0 -va 0");
    EXPECT_EQ(r.View(2)->view_kind, 2);
    EXPECT_EQ(r.description,
              "# A daylit office, written the way rad's own examples are.\n"
              "# The scene files, the sky first:\n");
    rif_test::ExpectRadAccepts(rif_test::Bytes(rif_test::Fixture("rad_style.rif")));
    rif_test::ExpectRadAccepts(rif_test::Bytes(rif_test::Fixture("converted.rif")));
}

TEST(RifReader, ContinuedLinesInRadsStyle) {
    RECORDING_REPORTER rep;
    RIF_RECORD r(&rep, rif_test::Fixture("long_lines.rif"), 0);
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(rep.messages.empty()) << rep.messages[0].text;
    EXPECT_EQ(r.render_options.rfind("-av 0 0 0 -av 1 1 1 ", 0), 0u);
    EXPECT_NE(r.render_options.find("-av 23 23 23 -ab 10 -ad 2560 "), std::string::npos);
    ASSERT_EQ(r.view_count(), 1);
    EXPECT_FLOAT_EQ(r.View(0)->vh, 80.0f);
    EXPECT_EQ(r.View(0)->view_options, "-vo 0.5 -va 40");
    ASSERT_EQ(r.work_surfaces.size(), 1u);
    EXPECT_EQ(r.work_surfaces[0].rfind("-d 0.25 2.5 0.85 1.25 2.5 0.85 ", 0), 0u);
    EXPECT_EQ(RIF_RECORD::Names(r.scene_list),
              (std::vector<std::string>{"room.rad", "furniture.rad"}));
    rif_test::ExpectRadAccepts(rif_test::Bytes(rif_test::Fixture("long_lines.rif")));
}

TEST(RifReader, Description) {
    const struct {
        std::string text;
        std::string description;
    } cases[] = {
        {"# one\r\n#two\r\n\r\n# not this\r\nscene= a\r\n", "# one\n#two\n"},
        {"# one\n#@orbalix LOCATION= -a 1\n# two\nscene= a\n", "# one\n# two\n"},
        {"scene= a\n# late\n", ""},
        {"# only comments\n# to the end\n", ""},
        {"#" + std::string(600, 'x') + "\nscene= a\n", "#" + std::string(509, 'x') + "\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(DescriptionOfText(c.text), c.description);
    std::string many;
    for (int i = 0; i < 300; ++i) many += "# twenty characters\n";
    many += "\n";
    EXPECT_EQ(DescriptionOfText(many).size(), 204u * 20);
    EXPECT_EQ(ReadDescription("/no/such/file.rad"), "");
}

}  // namespace
