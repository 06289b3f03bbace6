#include "calc/readin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "calc/calc_main.h"
#include "calc/geometry.h"
#include "calc/model_state.h"
#include "calc/stop.h"
#include "common/paths.h"
#include "common/test_dir.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

// A rectangular room with one window, weather mode 3 (the side-lit room).
const std::vector<std::string> kRect = {
    "[QXA_VERSION_2.0]",         // 1
    "side-lit",                  // 2
    "1 0 3 8 0 1 0 3 400 0.25",  // 3 control line
    "side-lit.plt",              // 4
    "5 5 2.7",                   // 5 room
    "0 0",                       // 6 position
    "1 1 0",                     // 7 counts
    "2 1.5 0 1.6 16 12 0.05",    // 8 window
    "1 1 0.9 0 0",               // 9 glazing
    "20 11 0.5",                 // 10 front wall
    "20 11 0.5",                 // 11 left
    "20 11 0.5",                 // 12 rear
    "20 11 0.5",                 // 13 right
    "20 20 0.7",                 // 14 ceiling
    "20 20 0.3",                 // 15 floor
    "9 9 0.8",                   // 16 work plane
    "-1",                        // 17 obstruction flag
    "2.7 5 0 0.5",               // 18 building
    "40 0 400 1 0.1",            // 19 sky (weather mode 3)
};

// A general model: one window, one plain wall, one wall with a cut-out, one
// work surface, one outside enclosure with one surface; weather mode 2.
const std::vector<std::string> kGeneral = {
    "[QXA_VERSION_2.0]",                         // 1
    "general",                                   // 2
    "2 0 2 8 0 1 0 3 400 0.25",                  // 3
    "comprehensive line a",                      // 4
    "comprehensive line b",                      // 5
    "comprehensive line c",                      // 6
    "general.plt",                               // 7
    "0",                                         // 8 orientation
    "1 0 0 1 1 1 0 1",                           // 9 counts
    "1 0 1 0.85 2 0 2 1.5 90 -90 0 0 0.05 4 3",  // 10 window
    "-1 0 -1",                                   // 11 its obstruction record
    "1 1 0.9 0 0",                               // 12 window line
    "2 -5 2.5 0 5 0 5 2.7 90 0 0 0 0.5 4 4",     // 13 plain wall
    "0 -1 0",                                    // 14
    "3 0 2.5 0 5 0 5 2.7 90 -90 0 0 0.5 5 4",    // 15 wall with cut-out
    "1 1",                                       // 16 cut-out line
    "-1 0 -1",                                   // 17
    "4 -5 2.5 0.8 5 0 5 5 90 -90 90 0 4 4",      // 18 work surface
    "0 0 0",                                     // 19
    "1",                                         // 20 enclosure count
    "1 0 -2.5 0 5 0 5 8 90 90 0 0 0.4",          // 21 outside surface
    "-1",                                        // 22 its record
    "0",                                         // 23 exterior records, t = 1..4
    "0",                                         // 24
    "0",                                         // 25
    "0",                                         // 26
    "Site",                                      // 27
    "46.5 -6 -1 400 2 0.1",                      // 28
    "1 12 3 15 8 17 1",                          // 29 time loop
    "2 0.1 2 0.1 2 0.1 2 0.1",                   // 30 months 1, 4, 7, 10
};

std::string Join(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += l + "\r\n";
    return s;
}

// The model with line `line` (from 1) replaced; "\n" in the text adds lines.
std::string Mutated(const std::vector<std::string>& base, int line, const std::string& text) {
    std::vector<std::string> lines = base;
    if (line > 0) lines[static_cast<size_t>(line - 1)] = text;
    std::string s;
    for (const auto& l : lines) {
        for (char c : l) {
            if (c == '\n') s += '\r';
            s += c;
        }
        s += "\r\n";
    }
    return s;
}

std::string Repeat(const std::string& item, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " " + item;
    return s;
}

// Reads the text as the model file of a normal run; gives the stop code ("" when
// the reading was clean).
std::string ReadModel(ModelState& m, RunContext& run, const std::string& text, int transform = 0) {
    EXPECT_TRUE(WriteFileAtomic("model.in", text));
    run.input_name = "model.in";
    run.TRANSFORM = transform;
    run.QUIET = 1;
    run.PASS_NUMBER = 0;
    run.screen.SetAnsi(false);
    try {
        READIN(m, run);
    } catch (const StopRun& s) {
        return s.code;
    }
    return "";
}

struct Mutation {
    const char* what;
    const std::vector<std::string>* base;
    int line;
    std::string text;
    std::string message;  // "" for a clean reading
};

TEST(ReadIn, ValidationMessages) {
    const auto* R = &kRect;
    const auto* G = &kGeneral;
    const Mutation cases[] = {
        {"clean rectangular room", R, 0, "", ""},
        {"clean general model", G, 0, "", ""},
        // Rectangular room.
        {"room depth 0", R, 5, "5 0 2.7", "Illegal Room Dimensions"},
        {"21 windows", R, 7, "21 1 0", "Number of Windows Exceeds Maximum"},
        {"window width 0", R, 8, "0 1.5 0 1.6 16 12 0.05", "Illegal Window Size for Window  1"},
        {"negative windows", R, 7, "-1 1 0", "Illegal Number of Windows"},
        {"window wall 3 passes", R, 7, "1 3 0", ""},
        {"window wall 4 passes", R, 7, "1 4 0", ""},
        {"window wall 5", R, 7, "1 5 0", "Illegal Window Wall"},
        {"window wall 0", R, 7, "1 0 0", "Illegal Window Wall"},
        // Sizes whose values or results would not fit their fields.
        {"room 65 km wide", R, 5, "65000 5 2.7", "Illegal Room Dimensions"},
        {"room 999 wide passes", R, 5, "999 5 2.7", ""},
        {"elevation 1e6", R, 6, "1e6 0", "Illegal Room Elevation"},
        {"window 1e10 wide", R, 8, "1e10 1.5 0 1.6 16 12 0.05",
         "Illegal Window Size for Window  1"},
        {"window 32 km off its wall", R, 8, "2 1.5 32000 1.6 16 12 0.05",
         "Illegal Window Position for Window  1"},
        {"window thickness 1e30", R, 9, "1 1 0.9 1e30 0", "Illegal Window Thickness for Window  1"},
        {"overhang 1e9 deep", R, 9, "1 1 0.9 0 1\n1e9 0.2 0.5 0 0",
         "Illegal Overhang Size for Window  1"},
        {"work plane 5000 up", R, 16, "9 9 5000", "Illegal Work Surface Elevation"},
        // Outside surfaces without area.
        {"building height 0", R, 18, "0 5 0 0.5", "Illegal Size of Subject Building"},
        {"building width 0", R, 18, "2.7 0 0 0.5", "Illegal Size of Subject Building"},
        {"obstruction height 0", R, 17, "1\n0 5 0 3 0.5", "Illegal Size of Obstruction"},
        {"obstruction width 0", R, 17, "1\n3 0 0 3 0.5", "Illegal Size of Obstruction"},
        {"obstruction distance 0", R, 17, "1\n3 5 0 0 0.5", "Illegal Size of Obstruction"},
        {"obstruction passes", R, 17, "1\n3 5 0 3 0.5", ""},
        {"window grid 21x20", R, 8, "2 1.5 0 1.6 21 20 0.05",
         "Number of Nodes Exceeds Maximum for Indoor Surface 1"},
        {"window grid 0", R, 8, "2 1.5 0 1.6 0 12 0.05",
         "Illegal Number of Nodes for Indoor Surface  1"},
        {"window grid 20x20 passes", R, 8, "2 1.5 0 1.6 20 20 0.05", ""},
        {"window reflectance", R, 8, "2 1.5 0 1.6 16 12 1.5",
         "Illegal Reflectance for Indoor Surface  1"},
        {"glazing type 4", R, 9, "4 1 0.9 0 0", "Illegal Enclosure for Window  1"},
        {"window tau", R, 9, "1 1 1.2 0 0", "Illegal Transmittance for Window  1"},
        {"maintenance", R, 9, "1 -0.1 0.9 0 0", "Illegal Maintenance Factor for Window  1"},
        {"overhang reflectance", R, 9, "1 1 0.9 0 1\n0.8 0.2 1.5 0 0",
         "Illegal Overhang Reflectance for Window  1"},
        {"overhang type 7", R, 9, "1 1 0.9 0 7\n0.8 0.2 0.5 0 0",
         "Illegal Overhang Type for Window  1"},
        {"overhang property 3", R, 9, "1 1 0.9 0 1\n0.8 0.2 0.5 3 0.5",
         "Illegal Overhang Property for Window  1"},
        {"overhang type 6, translucent, passes", R, 9, "1 1 0.9 0 6\n0.8 0.2 0.5 2 0.5", ""},
        {"front wall grid (surface N+6)", R, 10, "21 20 0.5",
         "Number of Nodes Exceeds Maximum for Indoor Surface 7"},
        {"left side reflectance (line 2)", R, 11, "20 11 1.1",
         "Illegal Reflectance for Indoor Surface  2"},
        {"work plane grid (surface N+7)", R, 16, "21 20 0.8",
         "Number of Nodes Exceeds Maximum for Indoor Surface 8"},
        {"obstruction flag 2", R, 17, "2", "Illegal Obstruction Flag"},
        {"building reflectance", R, 18, "2.7 5 0 2",
         "Illegal Reflectance for Surface  1  in Enclosure  1"},
        {"sky model 5", R, 19, "40 0 400 5 0.1", "Illegal Sky Model  5"},
        {"sun altitude 0", R, 19, "0 0 400 1 0.1", "Illegal Sun Altitude"},
        {"ground 1.01", R, 19, "40 0 400 1 1.01", "Illegal Ground Reflectance"},
        {"ground 0 passes", R, 19, "40 0 400 1 0", ""},
        {"ground 1 passes", R, 19, "40 0 400 1 1", ""},
        {"mode 3 turbidity", R, 19, "40 0 400 2 0.1\n2 0.9",
         "Turbidity Coefficient Out of Range for Month  1"},
        {"mode 3 water", R, 19, "40 0 400 4 0.1\n11 0.1",
         "Thickness of Condensable Water Out of Range for Month  1"},
        {"mode 3 atmosphere passes", R, 19, "40 0 400 2 0.1\n10 0.5", ""},
        {"link run in weather mode 3", R, 3, "1 1 3 8 0 1 0 3 400 0.25",
         "Illegal weather model for TAMBREXOL run  3"},
        // General model: counts.
        {"4 work surfaces", G, 9, "1 0 0 1 1 4 0 1", "Number of Work Surfaces Exceeds Maximum"},
        {"3 enclosures", G, 9, "1 0 0 1 1 1 0 3", "Number of Enclosures Exceeds Maximum"},
        {"21 windows", G, 9, "21 0 0 1 1 1 0 1", "Number of Windows Exceeds Maximum"},
        {"40 windows: window limit first", G, 9, "40 0 0 1 1 1 0 1",
         "Number of Windows Exceeds Maximum"},
        {"surface sum 102", G, 9, "20 0 0 58 1 3 0 1", "Number of Indoor Surfaces Exceeds Maximum"},
        {"negative count", G, 9, "1 0 0 -1 1 1 0 1", "Negative Count of Surfaces"},
        {"11 luminaire groups", G, 9, "1 0 0 1 1 1 11 1",
         "Number of Luminaire Groups Exceeds Maximum"},
        // Surfaces.
        {"grid 21x20", G, 10, "1 0 1 0.85 2 0 2 1.5 90 -90 0 0 0.05 21 20",
         "Number of Nodes Exceeds Maximum for Indoor Surface 1"},
        {"reflectance", G, 10, "1 0 1 0.85 2 0 2 1.5 90 -90 0 0 -0.1 4 3",
         "Illegal Reflectance for Indoor Surface  1"},
        {"letter in obstruction record", G, 11, "-1 x -1",
         "Error reading obstruction data for surface 1"},
        {"51 obstructions", G, 11, "-1 51" + Repeat("3", 51) + " -1",
         "Number of Obstructions exceeds Maximum for Surfaces  1 and  2"},
        {"50 obstructions pass", G, 11, "-1 50" + Repeat("3", 50) + " -1", ""},
        {"obstructing surface 9", G, 11, "-1 1 9 -1",
         "Illegal Obstructing Surface for Surfaces  1 and  2"},
        {"surrounding 3", G, 12, "3 1 0.9 0 0", "Illegal Enclosure for Window  1"},
        {"surrounding 9 passes", G, 12, "9 1 0.9 0 0", ""},
        {"window tau", G, 12, "1 1 1.1 0 0", "Illegal Transmittance for Window  1"},
        {"maintenance", G, 12, "1 1.5 0.9 0 0", "Illegal Maintenance Factor for Window  1"},
        {"overhang reflectance", G, 12, "1 1 0.9 0 1\n0.5 0.1 1.2 0 0",
         "Illegal Overhang Reflectance for Window  1"},
        {"overhang tau", G, 12, "1 1 0.9 0 1\n0.5 0.1 0.5 1 1.5",
         "Illegal Overhang Transmittance for Window  1"},
        {"overhang type -1", G, 12, "1 1 0.9 0 -1", "Illegal Overhang Type for Window  1"},
        {"overhang property -1", G, 12, "1 1 0.9 0 5\n0.5 0.1 0.5 -1 0.5",
         "Illegal Overhang Property for Window  1"},
        {"cut-out entry 7", G, 16, "1 7", "Illegal Surface Occupying Cutout in Surface  3"},
        {"101 cut-outs", G, 16, "101 1", "Illegal Number of Cutouts in Surface  3"},
        {"work surface grid 0", G, 18, "4 -5 2.5 0.8 5 0 5 5 90 -90 90 0 4 0",
         "Illegal Number of Nodes for Indoor Surface  4"},
        {"window origin 32 km away", G, 10, "1 0 32000 0.85 2 0 2 1.5 90 -90 0 0 0.05 4 3",
         "Illegal Size for Indoor Surface  1"},
        {"wall 1e10 long", G, 13, "2 -5 2.5 0 1e10 0 5 2.7 90 0 0 0 0.5 4 4",
         "Illegal Size for Indoor Surface  2"},
        {"corner beyond the fields", G, 18, "4 5 2.5 0.8 5 0 5 9998 90 -90 90 0 4 4",
         "Illegal Size for Indoor Surface  4"},
        {"window thickness 1e20", G, 12, "1 1 0.9 1e20 0",
         "Illegal Window Thickness for Window  1"},
        {"outside surface height 0", G, 21, "1 0 -2.5 0 5 0 5 0 90 90 0 0 0.4",
         "Illegal Size for Surface  1  in Enclosure  1"},
        {"outside surface 1e9 away", G, 21, "1 0 -2.5 1e9 5 0 5 8 90 90 0 0 0.4",
         "Illegal Size for Surface  1  in Enclosure  1"},
        {"101 outside surfaces", G, 20, "101",
         "Number of Surfaces Exceeds Maximum in Enclosure  1"},
        {"outside reflectance", G, 21, "1 0 -2.5 0 5 0 5 8 90 90 0 0 1.4",
         "Illegal Reflectance for Surface  1  in Enclosure  1"},
        {"outside record letter", G, 22, "q", "Error reading obstruction data for surface 1"},
        {"outside obstructing surface 2", G, 22, "1 2",
         "Illegal Obstructing Surface for Surfaces  1 and  1"},
        {"exterior record letter", G, 24, "x",
         "Error reading obstruction data between exterior surfaces  2 and  1"},
        {"exterior 51 obstructions", G, 24, "51" + Repeat("1", 51),
         "Number of Obstructions exceeds Maximum for Surfaces  2 and  1"},
        {"exterior obstructing surface 5", G, 24, "1 5",
         "Illegal Obstructing Surface for Surfaces  2 and  1"},
        // Sky data and time loop.
        {"sky model 0", G, 28, "46.5 -6 -1 400 0 0.1", "Illegal Sky Model  0"},
        {"month step 0", G, 29, "1 12 0 15 8 17 1", "Illegal Month Increment"},
        {"month 13", G, 29, "1 13 3 15 8 17 1", "Illegal Month in Time Loop"},
        {"hour step 0", G, 29, "1 12 3 15 8 17 0", "Illegal Time Increment"},
        {"hour step too small", G, 29, "1 12 3 15 1 24 0.0001", "Illegal Time Increment"},
        {"months 12 to 1", G, 29, "12 1 3 15 8 17 1", "Empty Time Loop"},
        {"hours 17 to 8", G, 29, "1 12 3 15 17 8 1", "Empty Time Loop"},
        // The step count of such a loop is far below the range of an int.
        {"hours 17 to 8 by 1e-30", G, 29, "1 12 3 15 17 8 1e-30", "Empty Time Loop"},
        {"hour 1e30", G, 29, "1 12 3 15 8 1e30 1", "Illegal Time of Day in Time Loop"},
        {"hour -3e38", G, 29, "1 12 3 15 -3e38 17 1", "Illegal Time of Day in Time Loop"},
        {"hour 25", G, 29, "1 12 3 15 8 25 1", "Illegal Time of Day in Time Loop"},
        {"day 32", G, 29, "1 12 3 32 8 17 1", "Illegal Day in Time Loop"},
        {"day 0", G, 29, "1 12 3 0 8 17 1", "Illegal Day in Time Loop"},
        {"hours 0 to 24 pass", G, 29, "1 12 3 15 0 24 1", ""},
        {"water month 4", G, 30, "2 0.1 11 0.1 2 0.1 2 0.1",
         "Thickness of Condensable Water Out of Range for Month  4"},
        {"turbidity month 7", G, 30, "2 0.1 2 0.1 2 0.6 2 0.1",
         "Turbidity Coefficient Out of Range for Month  7"},
        {"pairs across lines", G, 30, "2 0.1\n2 0.1 2\n0.1 2 0.1", ""},
        {"ground reflectance", G, 28, "46.5 -6 -1 400 2 1.01", "Illegal Ground Reflectance"},
    };
    for (const Mutation& c : cases) {
        TestDir dir("scratch_", TestDir::kEnter);
        auto m = std::make_unique<ModelState>();
        RunContext run;
        const std::string code = ReadModel(*m, run, Mutated(*c.base, c.line, c.text));
        if (c.message.empty()) {
            EXPECT_EQ(code, "") << c.what;
            EXPECT_FALSE(FileExists(kErrorFileName))
                << c.what << ": no error file after a clean reading";
        } else {
            EXPECT_EQ(code, "50") << c.what;
            EXPECT_EQ(dir.Read(kErrorFileName), "\r\n  " + c.message + "\r\n") << c.what;
        }
    }
}

// The tests are built as released (NDEBUG): the table accessors check no
// index there, so a damaged model whose numbers would index beyond a table
// must be refused where it is read. The whole program stops cleanly: "50",
// status 255, the message in the error file, nothing calculated.
TEST(ReadIn, DamagedIndicesStopTheRunCleanly) {
    const auto* G = &kGeneral;
    const Mutation cases[] = {
        {"window tables hold 20", G, 9, "21 0 0 1 1 1 0 1", "Number of Windows Exceeds Maximum"},
        {"luminaire tables hold 10", G, 9, "1 0 0 1 1 1 11 1",
         "Number of Luminaire Groups Exceeds Maximum"},
        {"node tables hold 400", G, 10, "1 0 1 0.85 2 0 2 1.5 90 -90 0 0 0.05 401 1",
         "Number of Nodes Exceeds Maximum for Indoor Surface 1"},
        {"cut-out surface 101", G, 16, "1 101", "Illegal Surface Occupying Cutout in Surface  3"},
        {"obstructing surface 101", G, 11, "-1 1 101 -1",
         "Illegal Obstructing Surface for Surfaces  1 and  2"},
        {"outside surfaces 101", G, 20, "101",
         "Number of Surfaces Exceeds Maximum in Enclosure  1"},
        {"exterior obstructing surface 101", G, 24, "1 101",
         "Illegal Obstructing Surface for Surfaces  2 and  1"},
        {"month 13", G, 29, "1 13 3 15 8 17 1", "Illegal Month in Time Loop"},
        {"overhang type 7", G, 12, "1 1 0.9 0 7\n0.5 0.1 0.5 0 0",
         "Illegal Overhang Type for Window  1"},
    };
    for (const Mutation& c : cases) {
        SCOPED_TRACE(c.what);
        TestDir dir("scratch_", TestDir::kEnter);
        dir.Write("general.in", Mutated(*c.base, c.line, c.text));
        ::testing::internal::CaptureStdout();
        const int status = CalcMain({"kelvoqxa", "general.in"});
        EXPECT_EQ(::testing::internal::GetCapturedStdout(), "50\r\n");
        EXPECT_EQ(status, kExitStop);
        EXPECT_EQ(dir.Read(kErrorFileName), "\r\n  " + c.message + "\r\n");
        EXPECT_FALSE(FileExists("general.plt"));
        EXPECT_FALSE(FileExists("KVRUNQ12.TMP"));
    }
}

TEST(ReadIn, EnergyLinkChecks) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::string>> edits;
        std::string message;
    };
    const std::string link = "2 1 2 8 0 1 0 3 400 0.25";
    const Case cases[] = {
        {"hours 8 to 17", {{3, link}}, "Illegal time loop for TAMBREXOL run "},
        {"sky model 4",
         {{3, link}, {28, "46.5 -6 -1 400 4 0.1"}},
         "Illegal sky model in input for TAMBREXOL run  4"},
        {"full year passes", {{3, link}, {29, "1 12 1 15 1 24 1"}, {30, Repeat("2 0.1", 12)}}, ""},
    };
    for (const Case& c : cases) {
        TestDir dir("scratch_", TestDir::kEnter);
        std::vector<std::string> lines = kGeneral;
        for (const auto& e : c.edits) lines[static_cast<size_t>(e.first - 1)] = e.second;
        auto m = std::make_unique<ModelState>();
        RunContext run;
        const std::string code = ReadModel(*m, run, Join(lines));
        if (c.message.empty()) {
            EXPECT_EQ(code, "") << c.what;
            EXPECT_EQ(run.PASS_NUMBER, 1);
            EXPECT_EQ(m->SKY_MODEL, 1);   // pass 1
            EXPECT_EQ(m->GRID_N1(4), 5);  // work surface 5 x 5
            EXPECT_EQ(m->N_STEPS, 24);
            EXPECT_EQ(m->plot_name, "model1.plt");
        } else {
            EXPECT_EQ(code, "50") << c.what;
            EXPECT_EQ(dir.Read(kErrorFileName), "\r\n  " + c.message + "\r\n") << c.what;
        }
    }
}

TEST(ReadIn, ControlLine) {
    TestDir dir("scratch_", TestDir::kEnter);
    auto m = std::make_unique<ModelState>();
    RunContext run;
    // A letter among the ten values: stop 67, the error file stays empty.
    EXPECT_EQ(ReadModel(*m, run, Mutated(kRect, 3, "1 0 3 8 x 1 0 3 400 0.25")), "67");
    EXPECT_TRUE(FileExists(kErrorFileName));
    EXPECT_EQ(dir.Read(kErrorFileName), "");
    // Nine values: the tenth comes from the next line, the rest of which is
    // dropped; so the plot-name line is taken as the room line here.
    std::vector<std::string> lines = kRect;
    lines[2] = "1 0 3 8 0 0 0 3 400";
    lines[3] = "0.25 anything";
    EXPECT_EQ(ReadModel(*m, run, Join(lines)), "");
    EXPECT_FLOAT_EQ(m->ROOM_W, 5.0f);
    // A report-name line read as the plot name when only the plot flag is set.
    lines = kRect;
    lines.insert(lines.begin() + 3, "report.out");
    EXPECT_THROW(ReadModel(*m, run, Join(lines)), RunTimeError);  // "side-lit.plt" is no number
}

TEST(ReadIn, StateOfACleanGeneralModel) {
    TestDir dir("scratch_", TestDir::kEnter);
    auto m = std::make_unique<ModelState>();
    RunContext run;
    ASSERT_EQ(ReadModel(*m, run, Join(kGeneral)), "");
    EXPECT_EQ(m->N_WINDOWS, 1);
    EXPECT_EQ(m->N_INDOOR, 3);
    EXPECT_EQ(m->N_ROOM_SURF, 4);
    EXPECT_EQ(m->WIN_ENCL(1), 2);
    EXPECT_EQ(m->CUTOUT_COUNT(3), 1);
    EXPECT_EQ(m->N_OBST(1, 1, 1), -1);
    EXPECT_EQ(m->N_OBST(1, 2, 2), -1);
    EXPECT_EQ(m->ENCL_COUNT(2), 1);
    EXPECT_EQ(m->N_OBST(2, 1, 1), -1);
    EXPECT_EQ(m->N_OBST_ENC(2, 4, 1), 0);
    EXPECT_NEAR(m->SURF_GEOM(1, 1).PSIX, -3.14159265f / 2, 1e-6);
    EXPECT_EQ(m->SURF_REFL(1, 4), 1.0f);
    EXPECT_EQ(m->N_STEPS, 10);  // AINT((17 - 8) / 1 + 1.1)
    EXPECT_FLOAT_EQ(m->COND_WATER(10), 2.0f);
    EXPECT_FLOAT_EQ(m->TURBIDITY(4), 0.1f);
    EXPECT_EQ(m->SUN_TURN, 0.0f);
    // Hours 8 to 17 step 2: AINT(9 / 2 + 1.1) = 5 steps.
    ASSERT_EQ(ReadModel(*m, run, Mutated(kGeneral, 29, "1 12 3 15 8 17 2")), "");
    EXPECT_EQ(m->N_STEPS, 5);
    // Obstruction lists: the first entries are kept for the outside pairs.
    std::vector<std::string> lines = kGeneral;
    lines[10] = "-1 2 3 2 -1";
    ASSERT_EQ(ReadModel(*m, run, Join(lines)), "");
    EXPECT_EQ(m->N_OBST(1, 1, 2), 2);
    EXPECT_EQ(m->OBST_LIST(1, 2), (std::vector<int16_t>{3, 2}));
    EXPECT_EQ(m->OBST_ENC_LIST(1, 1, 2), 3);
    EXPECT_EQ(m->N_OBST_ENC(1, 1, 2), 2);
    // Orientation turns the sun of a general model once.
    ASSERT_EQ(ReadModel(*m, run, Mutated(kGeneral, 8, "25")), "");
    EXPECT_EQ(m->SUN_TURN, 25.0f);
}

TEST(ReadIn, RectangularRoomWindowsAndWalls) {
    TestDir dir("scratch_", TestDir::kEnter);
    auto m = std::make_unique<ModelState>();
    RunContext run;
    // Three windows of types 3, 1, 2 (one with a curtain) come out as 1, 2, 3.
    std::vector<std::string> lines = kRect;
    lines[6] = "3 1 0";
    lines[7] =
        "1 1 -1.5 1.6 4 4 0.05\r\n3 1 0.5 0 0\r\n"
        "1 1 0 1.6 4 4 0.06\r\n1 1 0.9 0 0\r\n"
        "1 1 1.5 1.6 4 4 0.07\r\n2 1 0.8 0 0";
    lines[8] = "0.4";  // the curtain factor of the third window
    ASSERT_EQ(ReadModel(*m, run, Join(lines)), "");
    EXPECT_EQ(m->N_CLEAR_WINDOWS, 1);
    EXPECT_EQ(m->N_CURTAIN_WINDOWS, 1);
    EXPECT_EQ(m->N_DIFFUSE_WINDOWS, 1);
    EXPECT_EQ(m->WIN_TYPE(1), 1);
    EXPECT_FLOAT_EQ(m->SURF_REFL(1, 1), 0.06f);
    EXPECT_EQ(m->WIN_TYPE(2), 2);
    EXPECT_FLOAT_EQ(m->WIN_CLEAR(2), 0.4f);
    EXPECT_FLOAT_EQ(m->WIN_OFFSET(2), 1.5f);
    EXPECT_EQ(m->WIN_TYPE(3), 3);
    EXPECT_FLOAT_EQ(m->WIN_CLEAR(3), 0.0f);
    EXPECT_FLOAT_EQ(m->WIN_TAU(3), 0.5f);
    EXPECT_EQ(m->CUTOUT_COUNT(9), 3);
    EXPECT_EQ(m->N_OBST(1, 1, 9), -1);
    EXPECT_EQ(m->N_OBST(1, 9, 2), -1);
    EXPECT_EQ(m->N_OBST(1, 10, 8), -1);  // work surface towards the floor
    EXPECT_EQ(m->N_OBST(1, 8, 10), 0);
    EXPECT_EQ(m->N_ENCLOSURES, 1);

    // Ceiling windows: no outside enclosure, surface N + 6 is the ceiling.
    lines = kRect;
    lines[6] = "1 2 0";
    ASSERT_EQ(ReadModel(*m, run, Join(lines)), "");
    EXPECT_EQ(m->N_ENCLOSURES, 0);
    EXPECT_EQ(m->WIN_ENCL(1), 0);
    EXPECT_EQ(m->CUTOUT_COUNT(7), 1);
    EXPECT_NEAR(m->SURF_GEOM(1, 7).Z0, 2.7f, 1e-6);
    EXPECT_EQ(m->GRID_N1(7), 20);  // the ceiling line's grid
    EXPECT_EQ(m->GRID_N2(7), 20);

    // Window walls 3 and 4 hold the windows as the front wall does.
    auto front = std::make_unique<ModelState>();
    RunContext front_run;
    ASSERT_EQ(ReadModel(*front, front_run, Join(kRect)), "");
    for (const char* wall : {"1 3 0", "1 4 0"}) {
        SCOPED_TRACE(wall);
        lines = kRect;
        lines[6] = wall;
        ASSERT_EQ(ReadModel(*m, run, Join(lines)), "");
        EXPECT_EQ(m->WINDOW_WALL, 1);
        EXPECT_EQ(m->N_ENCLOSURES, 1);
        EXPECT_EQ(m->WIN_ENCL(1), 2);
        EXPECT_EQ(m->CUTOUT_COUNT(7), 1);
        for (int s = 1; s <= m->N_ROOM_SURF; ++s) {
            EXPECT_EQ(m->SURF_GEOM(1, s).X0, front->SURF_GEOM(1, s).X0) << s;
            EXPECT_EQ(m->SURF_GEOM(1, s).Z0, front->SURF_GEOM(1, s).Z0) << s;
            EXPECT_EQ(m->SURF_GEOM(1, s).PSIX, front->SURF_GEOM(1, s).PSIX) << s;
        }
    }

    // No windows: no obstruction or building lines, six plain walls.
    lines = kRect;
    lines[6] = "0 1 0";
    lines.erase(lines.begin() + 7, lines.begin() + 9);
    lines.erase(lines.begin() + 14, lines.end());  // nothing after the work plane
    ASSERT_EQ(ReadModel(*m, run, Join(lines)), "");
    EXPECT_EQ(m->N_PLAIN_WALLS, 6);
    EXPECT_EQ(m->N_CUTOUT_WALLS, 0);
    EXPECT_EQ(m->N_ROOM_SURF, 7);
    EXPECT_FALSE(FileExists(kErrorFileName));
}

// Every room surface of the rectangular room faces into the room; the
// outside surfaces face away from it; at every orientation.
TEST(ReadIn, RectangularRoomNormals) {
    for (float theta : {0.0f, 30.0f, -75.0f, 180.0f}) {
        TestDir dir("scratch_", TestDir::kEnter);
        auto m = std::make_unique<ModelState>();
        RunContext run;
        std::vector<std::string> lines = kRect;
        lines[5] = "0.5 " + std::to_string(theta);
        lines[16] = "1";
        lines.insert(lines.begin() + 17, "8 20 0 10 0.4");
        ASSERT_EQ(ReadModel(*m, run, Join(lines)), "");
        GEOMETRY(*m, run);
        const float t = theta * 3.14159265f / 180.0f;
        const Vec3 centre{-std::cos(t) * 2.5f, -std::sin(t) * 2.5f, 0.5f + 1.35f};
        for (int s = 1; s <= m->N_ROOM_SURF; ++s) {
            const SurfGeom& g = m->SURF_GEOM(1, s);
            const Vec3 mid = g.Origin() + (g.X1 / 2) * g.U + (g.Y / 2) * g.V;
            EXPECT_GT(Dot(centre - mid, g.W), 0.1f) << "theta " << theta << " surface " << s;
        }
        // Building face and obstruction look at each other; the ground is up.
        const SurfGeom& b = m->SURF_GEOM(2, 1);
        const SurfGeom& o = m->SURF_GEOM(2, 3);
        EXPECT_LT(Dot(centre - b.Origin(), b.W), 0.0f);
        EXPECT_GT(Dot(b.Origin() - o.Origin(), o.W), 0.0f);
        EXPECT_NEAR(m->SURF_GEOM(2, 2).W.z, 1.0f, 1e-5);
        EXPECT_FLOAT_EQ(m->SURF_REFL(2, 2), 0.1f);  // ground from the sky data
        EXPECT_EQ(m->SUN_TURN, 0.0f);
    }
}

// A room turned by 30 degrees is the unturned room rotated about z; under a
// sun turned by the same angle it has the same sun angles on every surface.
TEST(ReadIn, TurnedRoomIsARotatedCopy) {
    auto read = [](const std::string& file, ModelState& m) {
        std::string text;
        ASSERT_TRUE(ReadFileBytes(JoinPath(MV_ROOMS_DIR, file), text));
        RunContext run;
        ASSERT_EQ(ReadModel(m, run, text), "");
        GEOMETRY(m, run);
    };
    TestDir dir("scratch_", TestDir::kEnter);
    auto a = std::make_unique<ModelState>();
    auto b = std::make_unique<ModelState>();
    read("clear-sky.in", *a);
    read("clear-sky-turned.in", *b);
    const float t = 30.0f * 3.14159265f / 180.0f;
    auto rot = [&](const Vec3& v) {
        return Vec3{std::cos(t) * v.x - std::sin(t) * v.y, std::sin(t) * v.x + std::cos(t) * v.y,
                    v.z};
    };
    auto sun = [](const ModelState& m) {
        const float az = m.SUN_AZI_R - m.SUN_TURN * m.DEGRAD;
        return Vec3{std::cos(m.SUN_ALT_R) * std::cos(az), std::cos(m.SUN_ALT_R) * std::sin(az),
                    std::sin(m.SUN_ALT_R)};
    };
    ASSERT_EQ(a->N_ROOM_SURF, b->N_ROOM_SURF);
    for (int s = 1; s <= a->N_ROOM_SURF; ++s) {
        ASSERT_EQ(a->N_NODES(s), b->N_NODES(s));
        for (int n = 1; n <= a->N_NODES(s); ++n) {
            const Vec3 d = rot(a->NODE_XYZ(s, n)) - b->NODE_XYZ(s, n);
            ASSERT_LT(std::sqrt(Dot(d, d)), 1e-4f) << s << " " << n;
        }
        EXPECT_NEAR(Dot(sun(*a), a->SURF_GEOM(1, s).W), Dot(sun(*b), b->SURF_GEOM(1, s).W), 1e-5);
    }
}

TEST(ReadIn, LinkPlotNameAndNodeCheck) {
    EXPECT_EQ(LINKPLOTNAME("C/MOD/ROOM.IN", 1), "C/MOD/ROOM1.plt");
    EXPECT_EQ(LINKPLOTNAME("C/MOD/ROOM.IN", 2), "C/MOD/ROOM2.plt");
    EXPECT_EQ(LINKPLOTNAME("C/MOD/ROOM.IN", 3), "C/MOD/ROOM4.plt");
    EXPECT_EQ(LINKPLOTNAME("a.b/room", 1), "a.b/room1.plt");
    EXPECT_EQ(NODECHECK(20, 20), 0);
    EXPECT_EQ(NODECHECK(21, 20), 1);
    EXPECT_EQ(NODECHECK(401, 1), 1);
    EXPECT_EQ(NODECHECK(1, 400), 0);
    EXPECT_EQ(NODECHECK(32767, 32767), 1);
}

// Every room of the reference set without a luminaire group reads cleanly.
TEST(ReadIn, ReferenceRoomsReadCleanly) {
    for (const char* name : {"side-lit.in", "unglazed.in", "deep-two-windows.in", "skylight.in",
                             "overhang.in", "facing-building.in", "clear-sky.in",
                             "clear-sky-turned.in", "year-medium.in", "year-fine.in"}) {
        TestDir dir("scratch_", TestDir::kEnter);
        std::string text;
        ASSERT_TRUE(ReadFileBytes(JoinPath(MV_ROOMS_DIR, name), text)) << name;
        auto m = std::make_unique<ModelState>();
        RunContext run;
        EXPECT_EQ(ReadModel(*m, run, text), "") << name;
        EXPECT_FALSE(FileExists(kErrorFileName)) << name;
        EXPECT_GE(m->N_WINDOWS, 1) << name;
        GEOMETRY(*m, run);
        for (int s = 1; s <= m->N_ROOM_SURF; ++s) EXPECT_GT(m->N_NODES(s), 0) << name << " " << s;
    }
}

}  // namespace
}  // namespace mv::kelvo
