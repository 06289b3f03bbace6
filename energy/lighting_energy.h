// fenrud2, the lighting-energy utility: reads fenrud.tmp, the link file and a
// month-by-hour table of work-surface daylight, and writes one line of
// electric-lighting power and reference-point illuminances per hour (.lpl).
//
// Every read is list-directed: it starts on a new line, takes as many lines as
// its values need and drops the rest of its last line.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace mv::fenrud {

// Exit statuses of fenrud2.
constexpr int kExitOk = 0;
constexpr int kExitCannotOpen = 1;  // an input cannot be read or the .lpl cannot be written
constexpr int kExitBadInput = 2;    // a value missing or unreadable, a file or block cut short
constexpr int kExitLimit = 3;       // a value outside what the utility can hold or use
constexpr int kExitVersion = 99;    // fenrud.tmp is not of version 2.0

constexpr int kMaxRefPoints = 100;
constexpr int kMaxNodes = 400;
constexpr int kMaxSurfaces = 3;
constexpr int kAllNodes = 25;  // a reference-point count of 25 stands for nodes 1 to 25

// How a run ends early: its exit status and message.
struct FenrudError {
    int status;
    std::string message;
};

// What fenrud.tmp and, in mode 0, the link file give.
struct EnergySettings {
    int mode = 0;  // 0: lighting system from the link file; 1: from fenrud.tmp
    std::string lpl_path;
    std::string link_path;  // mode 0
    std::string table_path;
    int sky_type = 0;  // mode 1 (mode 0 takes it from every hour of the table)
    int lampcontrol = 0;
    float taskillum = 0.0f;
    float totalpower = 0.0f;
    float lumeff = 0.0f;
    int surface_count = 1;
    std::vector<int> ref_points;         // node numbers from 1
    std::array<float, 8> outline1 = {};  // mode 1: x, y of the four corners of surface 1
};

// One work surface of the table.
struct WorkSurface {
    int nodes_u = 0;
    int nodes_v = 0;
    std::array<float, 8> outline = {};                               // x, y of corners c1 to c4
    std::vector<float> nodes = std::vector<float>(kMaxNodes, 0.0f);  // node n at [n - 1]
};

// What an hour leaves for the next one.
struct HourState {
    int sky_type = 0;
    float exterior_sky = 0.0f;
    float previous_sky = 0.0f;  // 0 before the first hour
    float power = 0.0f;
};

// Reads fenrud.tmp (`name` is used in messages). Throws FenrudError: status
// 99 for a version other than 2.0.
EnergySettings ReadFenrudTmp(const std::string& name, const std::string& text);

// Mode 0: the lighting system and reference points from a link file of
// version 2, read by line position.
void ReadLinkSettings(const std::string& name, const std::string& text, EnergySettings& s);

// Lamp control 2 judges the whole surface and reports nodes 1 to 25, whatever
// was read; the efficacy must be positive where it divides.
void FinishSettings(EnergySettings& s);

// HOURPOWER: the power of the hour for `surfaces` (nodes judged by the
// lamp control are zeroed by the sky rules first), appended to `lpl` as one
// line; then the hour's exterior sky value becomes the previous one.
void HOURPOWER(const EnergySettings& s, std::vector<WorkSurface>& surfaces, HourState& hour,
               std::string& lpl);

// Reads the whole month-by-hour table and gives the text of the .lpl file
// (CR LF lines). Throws FenrudError.
std::string HourlyLightingTable(const EnergySettings& s, const std::string& name,
                                const std::string& table_text);

// The whole run on the fenrud.tmp at `tmp_path`: reads the inputs (named
// files opened by their exact name first, then without case) and writes the
// .lpl file whole. A run that fails after fenrud.tmp was read leaves no .lpl
// file. Gives the exit status; `message` says why for any other than 0.
int RunFenrud(const std::string& tmp_path, std::string& message);

// The program: RunFenrud on fenrud.tmp of the current directory; status 99 is
// announced as "Return code 99" on standard output, other errors go to
// standard error.
int FenrudMain();

}  // namespace mv::fenrud
