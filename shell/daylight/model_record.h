// The daylight model record: one simple or comprehensive model in memory,
// its defaults, the accuracy presets and the node-count limiter.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class ModelInput;

// Node list of one element of a comprehensive model: one row per window or
// wall; a row of size 0 or less has no entries and no array in `rows`.
struct KV_NODE_LIST {
    int16_t row_count = 0;
    std::vector<int16_t> row_sizes;
    std::vector<std::vector<int16_t>> rows;  // one per row whose size is > 0
};

struct KV_WINDOW_RECORD {
    int16_t glazing_type = 1;  // 1 clear, 2 with curtain, 3 diffusing
    int16_t geometry_head = 0;
    float reflectance = 0.05f;
    float transmittance = 0.9f;
    float mfact = 1.0f;
    float recess = 0.15f;
    float curtain_trans = 1.0f;
    int16_t ioh = 0;  // overhang type, 0 none
    int16_t koh = 0;  // overhang property
    float ohw = 0.5f;
    float ring = 0.5f;
    float ohref = 0.5f;
    float ohtau = 0.0f;
    std::array<float, 11> geometry{};
    int16_t nodes_x = 0;
    int16_t nodes_y = 0;
    int16_t file_glazing_type = 0;
    KV_NODE_LIST node_list;

    // Optical and overhang defaults of a window slot.
    void SetDefaults();
};

struct KV_SURFACE_ENTRY {
    float reflectance = 0.0f;
    int16_t nodes1 = 0;
    int16_t nodes2 = 0;
    KV_NODE_LIST node_list;  // comprehensive elements only
};

// One row of the accuracy presets table.
struct ACCURACY_PRESET {
    int16_t nodes;
    int16_t iterations;
    float spacing;
};

// Program-wide presets: 0 Low, 1 Medium, 2 High, 3 user-defined (row 3 is
// rewritten by the general-parameters dialog).
extern ACCURACY_PRESET accuracy_presets[4];

constexpr int kSimpleWindowSlots = 5;
constexpr int kSimpleSurfaces = 7;  // walls 1-4, ceiling, floor, work surface
constexpr int kMaxLumGroups = 10;
constexpr int kMaxEnclosureLists = 5;

class KV_MODEL_RECORD {
public:
    explicit KV_MODEL_RECORD(int16_t kind);

    // Comprehensive model.
    std::vector<KV_WINDOW_RECORD> window_array;
    std::vector<KV_SURFACE_ENTRY> element_array;

    int16_t model_kind = 0;  // 1 simple room, 2 comprehensive model
    int16_t link_run = 0;
    int16_t ivisu = 0;
    int16_t iaccuracy = 0;
    int16_t n_clear_windows = 0;
    int16_t n_curtain_windows = 0;
    int16_t n_diffusing_windows = 0;
    int16_t n_plain_walls = 0;
    int16_t n_element_walls = 0;
    int16_t n_lum_groups = 0;  // simple room: luminaire group flag 0/1
    int16_t n_enclosures = 0;
    int16_t n_elements = 0;
    int16_t n_windows_walls = 0;
    int16_t n_windows = 1;
    int16_t n_walls = 0;
    int16_t n_work_planes = 0;
    std::array<int16_t, kMaxEnclosureLists> enclosure_members{};
    int16_t weather = 0;  // 1 given sky, 2 site and time loop, 3 given sun
    int16_t numit = 0;
    int16_t iwrite = 0;
    int16_t pelnor = 0;
    int16_t max_nodes = 0;
    float nodes_density = 0.0f;
    float width = 0.0f;
    float mfact = 0.0f;
    float alat = 0.0f;
    float along = 0.0f;
    float alt = 0.0f;
    float rhogr = 0.0f;
    int16_t tzn = 0;
    int16_t icld = 0;  // sky type 1 to 4
    int16_t mfirst = 0, mlast = 0, mstep = 0;
    int16_t iday = 0;
    int16_t tfirst = 0, tlast = 0, deltat = 0;
    // Atmospheric data; normally replaced from the parameters file.
    float w1 = 2.0f;
    float bw1 = 0.1f;
    std::array<float, 12> w{2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    std::array<float, 12> bw{0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f,
                             0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f};
    float betas = 0.0f;
    float psis = 0.0f;
    float vandix1 = 0.0f, etal1 = 0.0f, skyc1 = 0.0f, etal2 = 0.0f;
    float file_version = 0.0f;
    float room_width = 0.0f, room_depth = 0.0f, room_height = 0.0f;
    float room_elevation = 0.0f;
    float orientation = 0.0f;
    float work_height = 0.0f;
    float lumgrp_distance = 0.0f, lumgrp_displacement = 0.0f, lumgrp_height = 0.0f;
    float lumgrp_width = 0.0f, lumgrp_depth = 0.0f;
    float lum_size1 = 0.0f, lum_size2 = 0.0f;
    float lum_multiplier = 0.0f;
    std::array<float, 5> obstruction_values{};  // height, width, displacement, offset, reflectance
    std::array<float, 4> building{};            // height, width, distance, reflectance
    std::array<float, kSimpleWindowSlots> win_width{}, win_height{}, win_offset{}, win_parapet{};
    int16_t lum_count1 = 0, lum_count2 = 0;
    int16_t lum_spare = 0;
    int16_t lum_nodes1 = 0, lum_nodes2 = 0;
    int16_t obstruction_mode = 0;  // -1, 0 or 1
    int16_t window_wall = 0;       // 1 to 4
    std::array<int16_t, kSimpleWindowSlots> win_nodes_x{}, win_nodes_y{};
    std::array<KV_WINDOW_RECORD, kSimpleWindowSlots> windows;
    std::array<KV_SURFACE_ENTRY, kSimpleSurfaces> surfaces;
    std::string title;
    std::string in_path;
    std::string mod_path;
    std::string tex_path;
    std::string def_path;
    std::string out_path;
    std::string plt_path;
    std::string rad_path;
    std::string lum_name;
    std::string lumdata_path;
    std::array<std::string, kMaxLumGroups> lum_files;
    std::string site_name;
    // Comprehensive model: the body lines the shell does not edit, in reading
    // order (element lines, luminaire-group lines, enclosure lines), written
    // back at the same places.
    std::vector<std::string> body_lines;
    int16_t status = 0;

    // Defaults of a new record of the kind; fields the kind leaves out keep
    // their values (so a record made with kind 1 and then read keeps the
    // simple-room defaults where the file says nothing).
    void SetDefaults(int16_t kind);

    // Atmospheric block of a parameters file into w1, bw1, w and bw.
    // 1 when the file cannot be opened (values unchanged), else 0.
    int ReadAtmosphericData(const std::string& path);

    // Model input file (model_file.cpp). Result in `status`.
    void ReadModelFile(const std::string& path);
    void WriteModelFile();

    // Comprehensive body between the file-name lines and the trailer
    // (comprehensive_body.cpp). Each returns a status code: reading 0, or 3
    // for a body that is cut short, holds a value that does not parse or
    // states more luminaire groups or enclosure lists than the record holds;
    // writing 0, or 2 when the arrays do not match the counts.
    int16_t ReadComprehensiveBody(ModelInput& in);
    int16_t WriteComprehensiveBody(std::string& out) const;

    bool operator==(const KV_MODEL_RECORD& o) const;
    bool operator!=(const KV_MODEL_RECORD& o) const { return !(*this == o); }
};

bool operator==(const KV_NODE_LIST& a, const KV_NODE_LIST& b);
bool operator==(const KV_WINDOW_RECORD& a, const KV_WINDOW_RECORD& b);
bool operator==(const KV_SURFACE_ENTRY& a, const KV_SURFACE_ENTRY& b);

// Node list of an element in the model file: for each of list.row_count
// rows, its size and that many element numbers, read across line ends; a
// size of 0 or less has no numbers. False when a value is missing or is not
// a 16-bit integer.
bool ReadNodeList(ModelInput& in, KV_NODE_LIST& list);
// Writes each value as a blank and the number, with a line end before every
// row whose size is above 0, and a line end after the last row.
void WriteNodeList(std::string& out, const KV_NODE_LIST& list);

// Makes two grid-node counts odd, at least 1, and scales them down so that
// their product does not exceed max_nodes (except where a count stays 1).
void LimitNodeCounts(int16_t& a, int16_t& b, int16_t max_nodes);
