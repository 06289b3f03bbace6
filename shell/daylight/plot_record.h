// The calculation's plot file read back: its header, one time step at a
// time, and one work surface's values written out for the section-plot
// program and for the month-by-hour table of an energy-link run.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/textfile.h"

// First word of a plot file.
constexpr const char* kPlotMagic = "[KELVORANT_QXA_2.0_PLOT]";

// `status` of a plot record: 0 ready, 1 the file cannot be opened, 3 wrong
// header or a step cannot be read, 5 a step has been read while searching
// (weather type 2), -1 out of memory.
constexpr int16_t kPlotReady = 0;
constexpr int16_t kPlotCannotOpen = 1;
constexpr int16_t kPlotBadData = 3;
constexpr int16_t kPlotSearching = 5;
constexpr int16_t kPlotNoMemory = -1;

// The record keeps the values of at most three work surfaces.
constexpr int kMaxPlotWorkSurfaces = 3;

// Shown by the caller when WriteWorkSurface returns 1.
constexpr const char* kNoWorkSurfaceText = "Selected work surface does not exist!";

// Value types of WriteWorkSurface: the node values written.
constexpr int kValueDiffuseDaylight = 1;  // daylight minus direct sun (also 2)
constexpr int kValueDaylight = 3;
constexpr int kValueElectric = 4;
constexpr int kValueDiffusePlusElectric = 5;
constexpr int kValueDaylightPlusElectric = 6;

// The patch of sunlight one direct window casts on one work surface.
struct KV_SUN_PATCH {
    std::array<float, 4> u{};  // the four points in the work surface's plane
    std::array<float, 4> v{};
    float angle = 0.0f;
    std::array<int16_t, 9> flags{};    // grid points lit: row 1-3 outer, column 1-3 inner
    std::array<int16_t, 4> corners{};  // corner indices
};

class KV_PLOT_RECORD {
public:
    // Opens the plot file and reads its header; result in `status`.
    explicit KV_PLOT_RECORD(const std::string& file);
    // The same from the text of a plot file held in memory, named `file`.
    KV_PLOT_RECORD(const std::string& file, std::string text);

    // Reads the next step. 1 when it is the one asked for (weather type 2:
    // the month and hour agree; the day is not compared; other weather
    // types: always, status 0), else 0: status 5 while searching, 3 when the
    // step cannot be read (also for a file without windows, which has no
    // readable steps).
    int ReadStep(int month, int day, int hour);

    // Appends one work surface's data of the last step read (work surface
    // numbered from 1) in the layout of the section plot's input, or in
    // table mode the block of the month-by-hour table. 1 when the work
    // surface does not exist (nothing is written), else 0.
    int WriteWorkSurface(std::string& out, int type, int ws, bool table_mode) const;

    std::string path;
    std::string input_name;
    int16_t status = kPlotReady;
    int16_t model_type = 0;
    int16_t weather_type = 0;
    int16_t sky_type = 0;
    std::array<int16_t, 7> time_loop{};  // weather type 2
    int16_t n_windows = 0;
    int16_t n_direct_windows = 0;
    int16_t n_lum_groups = 0;
    int16_t n_work_surfaces = 0;
    // Per work surface.
    std::vector<std::array<int16_t, 2>> ws_nodes;  // nodes along u, along v
    // Corners (x, y, z) in file order: origin, (X1, 0), (X3, Y), (X2, Y);
    // then X1, X2, X3, Y.
    std::vector<std::array<float, 16>> ws_geometry;
    std::vector<float> ws_orientation;
    // Per window, as ws_geometry.
    std::vector<std::array<float, 16>> window_geometry;
    // Per work surface and window: x0 y0 and x3 y3 in the work surface's plane.
    std::vector<std::vector<std::array<float, 2>>> projection_start;
    std::vector<std::vector<std::array<float, 2>>> projection_end;
    // The last step read.
    int16_t step_hour = 0;
    int16_t step_day = 0;
    int16_t step_month = 0;
    float exterior_sun = 0.0f;
    float exterior_sky = 0.0f;
    float sun_altitude = 0.0f;
    float sun_azimuth = 0.0f;
    // Per work surface, per node (kilolux); electric from the header.
    std::vector<std::vector<float>> daylight;
    std::vector<std::vector<float>> electric;
    std::vector<std::vector<float>> direct_sun;
    // Per work surface and direct window (sky type 2).
    std::vector<std::vector<KV_SUN_PATCH>> sun_patches;

private:
    bool ReadHeader();
    bool ReadStepRecords();
    bool Line(std::string& line);
    bool Label(const char* label);
    bool KeywordValues(const char* keyword, int width, size_t count, bool integers,
                       std::vector<double>& out);
    bool Block(size_t count, int width, size_t per_line, bool integers, std::vector<double>& out);

    mv::LineReader file_;
};

// Writes the month-by-hour table of work surface `ws` from the steps of a
// plot file of a whole year (months 1 to 12, hours 1 to 24): "2.00", then
// per step the block of WriteWorkSurface in table mode with value type 1.
// 0 when written; 1 when a step is not the next one expected or cannot be
// read (`bad_month`, `bad_hour` say which; the record's status why), or
// when the work surface does not exist (`bad_month` 0).
int WriteMonthHourTable(KV_PLOT_RECORD& plot, int ws, int day, std::string& out, int& bad_month,
                        int& bad_hour);

// "Error reading plot data for month %u, hour %u from file %s\nError status: %i"
std::string MonthHourErrorText(int month, int hour, const std::string& file, int status);
