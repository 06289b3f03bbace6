// The values the plot and visualisation runs take from their option dialogs,
// with the dialogs' start values.
#pragma once
#include <array>
#include <cstdint>
#include <string>

// Target file that the runs replace by a name of their own.
constexpr const char* kDefaultTarget = "(default)";

struct INPUT_PLOT_OPTIONS {
    int16_t enclosure_flag = 0;
    int16_t overhang_flag = 1;
    int16_t device_code = 11;
    float viewpoint_x = 1.0f;
    float viewpoint_y = 1.0f;
    float viewpoint_z = 1.0f;
    float scale_factor = 0.8f;  // plotter scale factor
    std::string target_file = kDefaultTarget;
};

struct PLOT_HEADER {
    std::string client = "VELLMARK";
    std::string title = "(untitled plot)";
};

constexpr int kMaxSections = 10;

struct OUTPUT_PLOT_OPTIONS {
    int16_t plot_kind = 1;     // 1 isolux, 2 section, 3 3D
    int16_t distribution = 1;  // value type of the work-surface block; 4 electric light
    int16_t work_surface = 1;  // from 1
    int16_t nodal_points = 0;
    int16_t contour_style = 0;
    int16_t further_flag1 = 0;
    int16_t contour_count = 25;
    int16_t further_flag2 = 0;
    int16_t automatic_contours = 1;
    int16_t further_flag3 = 0;
    int16_t hour = 1;
    int16_t month = 1;
    int16_t device_code = 11;
    int16_t sky_position = 0;  // pass of an energy-link run: 0, 1, 2 for skies 1, 2, 4
    int16_t section_position = 0;
    int16_t section_count = 0;  // 0 to 10
    std::array<int16_t, kMaxSections> sections{};
    float lowest_contour = 0.0f;
    float highest_contour = 10.0f;
    float contour_value = 1.0f;
    float scale_factor = 0.8f;
    std::string target_file = kDefaultTarget;
};

struct VISUALIZATION_VIEW {
    float viewpoint_x = 0.0f;
    float viewpoint_y = 0.0f;
    float viewpoint_z = 0.0f;
    float direction_x = 1.0f;
    float direction_y = 0.0f;
    float direction_z = 0.0f;
    float angle_h = 45.0f;
    float angle_v = 45.0f;
};
