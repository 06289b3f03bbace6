#include "shell/daylight/model_record.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/textfile.h"
#include "shell/core/globals.h"

ACCURACY_PRESET accuracy_presets[4] = {
    {25, 3, 2.0f},   // Low
    {200, 4, 1.0f},  // Medium
    {400, 5, 0.5f},  // High
    {200, 5, 0.5f},  // user-defined
};

void KV_WINDOW_RECORD::SetDefaults() {
    glazing_type = 1;
    reflectance = 0.05f;
    transmittance = 0.9f;
    mfact = 1.0f;
    recess = 0.15f;
    curtain_trans = 1.0f;
    ioh = 0;
    koh = 0;
    ohw = 0.5f;
    ring = 0.5f;
    ohref = 0.5f;
    ohtau = 0.0f;
}

KV_MODEL_RECORD::KV_MODEL_RECORD(int16_t kind) { SetDefaults(kind); }

void KV_MODEL_RECORD::SetDefaults(int16_t kind) {
    model_kind = kind;
    window_array.clear();
    element_array.clear();
    body_lines.clear();
    pelnor = 1;
    iwrite = 1;
    ivisu = 1;
    link_run = 0;
    iaccuracy = 1;
    max_nodes = 200;
    nodes_density = 0.5f;
    numit = 3;
    width = 0.25f;
    mfact = 1.0f;
    icld = 1;
    weather = 2;
    alat = 46.5f;
    along = -6.0f;
    tzn = -1;
    alt = 400.0f;
    rhogr = 0.3f;
    mfirst = 6;
    mlast = 6;
    mstep = 1;
    iday = 15;
    tfirst = 12;
    tlast = 12;
    deltat = 1;
    vandix1 = 650.0f;
    skyc1 = 110.0f;
    etal1 = 250.0f;
    etal2 = 110.0f;
    psis = 0.0f;
    betas = 69.5f;
    n_work_planes = 1;
    n_lum_groups = 0;
    orientation = 0.0f;

    for (int i = 0; i < kSimpleWindowSlots; ++i) {
        win_width[i] = 1.0f;
        win_height[i] = 1.5f;
        win_offset[i] = static_cast<float>(-(i % 2) * i);
        win_parapet[i] = 1.5f;
        win_nodes_x[i] = 10;
        win_nodes_y[i] = 10;
        windows[i].SetDefaults();
    }

    if (kind == 1) {
        room_width = 5.0f;
        room_depth = 5.0f;
        room_height = 2.7f;
        room_elevation = 0.0f;
        obstruction_mode = -1;
        window_wall = 1;
        obstruction_values = {10.0f, 5.0f, 0.0f, 5.0f, 0.5f};
        building = {2.7f, 5.0f, 0.0f, 0.5f};
        work_height = 0.8f;
        n_windows = 1;
        lumgrp_distance = 2.5f;
        lumgrp_displacement = 0.0f;
        lumgrp_height = 0.0f;
        lumgrp_width = 3.0f;
        lumgrp_depth = 3.0f;
        lum_size1 = 1.5f;
        lum_size2 = 0.5f;
        lum_multiplier = 1.0f;
        lum_count1 = 2;
        lum_count2 = 2;
        lum_nodes1 = 2;
        lum_nodes2 = 2;
        lum_spare = 1;
        const float refl[kSimpleSurfaces] = {0.5f, 0.5f, 0.5f, 0.5f, 0.7f, 0.3f, 0.0f};
        for (int s = 0; s < kSimpleSurfaces; ++s) {
            surfaces[s].reflectance = refl[s];
            surfaces[s].nodes1 = 10;
            surfaces[s].nodes2 = 10;
        }
        lum_files[0].clear();
        title = "simple_model";
    } else {
        title = "comprehensive_model";
    }

    ReadAtmosphericData(default_def_path);

    in_path.clear();
    def_path.clear();
    plt_path.clear();
    rad_path.clear();
    site_name = "Torvanne";
}

int KV_MODEL_RECORD::ReadAtmosphericData(const std::string& path) {
    std::string text;
    if (path.empty() || !mv::ReadFileBytes(path, text)) return 1;
    // Skip the four lines before the block.
    size_t pos = 0;
    for (int i = 0; i < 4 && pos < text.size(); ++i) {
        size_t nl = text.find('\n', pos);
        pos = nl == std::string::npos ? text.size() : nl + 1;
    }
    // The rest is read like a stream: keyword, the yearly pair, twelve
    // monthly pairs; reading stops at the first value that does not parse.
    const char* p = text.c_str() + pos;
    char keyword[128];
    int used = 0;
    if (std::sscanf(p, " %127s%n", keyword, &used) != 1) return 0;
    p += used;
    std::vector<float*> targets = {&w1, &bw1};
    for (int m = 0; m < 12; ++m) {
        targets.push_back(&w[m]);
        targets.push_back(&bw[m]);
    }
    for (float* t : targets) {
        float v;
        used = 0;
        if (std::sscanf(p, " %f%n", &v, &used) != 1) break;
        *t = v;
        p += used;
    }
    return 0;
}

void LimitNodeCounts(int16_t& a, int16_t& b, int16_t max_nodes) {
    auto make_odd = [](int16_t& c) {
        if (c < 1) c = 1;
        if (c % 2 == 0) ++c;
    };
    make_odd(a);
    make_odd(b);
    // A limit below one node still leaves one node on each side.
    const int limit = std::max<int>(max_nodes, 1);
    if (limit >= static_cast<int>(a) * static_cast<int>(b)) return;
    const double f = std::sqrt(static_cast<double>(limit) / (static_cast<double>(a) * b));
    if (b > a) {
        a = static_cast<int16_t>(std::max(1, static_cast<int>(f * a)));
        b = static_cast<int16_t>(std::max(1, limit / a));
    } else {
        b = static_cast<int16_t>(std::max(1, static_cast<int>(f * b)));
        a = static_cast<int16_t>(std::max(1, limit / b));
    }
    if (a > 1 && a % 2 == 0) --a;
    if (b > 1 && b % 2 == 0) --b;
}

bool operator==(const KV_NODE_LIST& a, const KV_NODE_LIST& b) {
    return a.row_count == b.row_count && a.row_sizes == b.row_sizes && a.rows == b.rows;
}

bool operator==(const KV_WINDOW_RECORD& a, const KV_WINDOW_RECORD& b) {
    return a.glazing_type == b.glazing_type && a.geometry_head == b.geometry_head &&
           a.reflectance == b.reflectance && a.transmittance == b.transmittance &&
           a.mfact == b.mfact && a.recess == b.recess && a.curtain_trans == b.curtain_trans &&
           a.ioh == b.ioh && a.koh == b.koh && a.ohw == b.ohw && a.ring == b.ring &&
           a.ohref == b.ohref && a.ohtau == b.ohtau && a.geometry == b.geometry &&
           a.nodes_x == b.nodes_x && a.nodes_y == b.nodes_y &&
           a.file_glazing_type == b.file_glazing_type && a.node_list == b.node_list;
}

bool operator==(const KV_SURFACE_ENTRY& a, const KV_SURFACE_ENTRY& b) {
    return a.reflectance == b.reflectance && a.nodes1 == b.nodes1 && a.nodes2 == b.nodes2 &&
           a.node_list == b.node_list;
}

bool KV_MODEL_RECORD::operator==(const KV_MODEL_RECORD& o) const {
    return window_array == o.window_array && element_array == o.element_array &&
           model_kind == o.model_kind && link_run == o.link_run && ivisu == o.ivisu &&
           iaccuracy == o.iaccuracy && n_clear_windows == o.n_clear_windows &&
           n_curtain_windows == o.n_curtain_windows &&
           n_diffusing_windows == o.n_diffusing_windows && n_plain_walls == o.n_plain_walls &&
           n_element_walls == o.n_element_walls && n_lum_groups == o.n_lum_groups &&
           n_enclosures == o.n_enclosures && n_elements == o.n_elements &&
           n_windows_walls == o.n_windows_walls && n_windows == o.n_windows &&
           n_walls == o.n_walls && n_work_planes == o.n_work_planes &&
           enclosure_members == o.enclosure_members && weather == o.weather && numit == o.numit &&
           iwrite == o.iwrite && pelnor == o.pelnor && max_nodes == o.max_nodes &&
           nodes_density == o.nodes_density && width == o.width && mfact == o.mfact &&
           alat == o.alat && along == o.along && alt == o.alt && rhogr == o.rhogr && tzn == o.tzn &&
           icld == o.icld && mfirst == o.mfirst && mlast == o.mlast && mstep == o.mstep &&
           iday == o.iday && tfirst == o.tfirst && tlast == o.tlast && deltat == o.deltat &&
           w1 == o.w1 && bw1 == o.bw1 && w == o.w && bw == o.bw && betas == o.betas &&
           psis == o.psis && vandix1 == o.vandix1 && etal1 == o.etal1 && skyc1 == o.skyc1 &&
           etal2 == o.etal2 && file_version == o.file_version && room_width == o.room_width &&
           room_depth == o.room_depth && room_height == o.room_height &&
           room_elevation == o.room_elevation && orientation == o.orientation &&
           work_height == o.work_height && lumgrp_distance == o.lumgrp_distance &&
           lumgrp_displacement == o.lumgrp_displacement && lumgrp_height == o.lumgrp_height &&
           lumgrp_width == o.lumgrp_width && lumgrp_depth == o.lumgrp_depth &&
           lum_size1 == o.lum_size1 && lum_size2 == o.lum_size2 &&
           lum_multiplier == o.lum_multiplier && obstruction_values == o.obstruction_values &&
           building == o.building && win_width == o.win_width && win_height == o.win_height &&
           win_offset == o.win_offset && win_parapet == o.win_parapet &&
           lum_count1 == o.lum_count1 && lum_count2 == o.lum_count2 && lum_spare == o.lum_spare &&
           lum_nodes1 == o.lum_nodes1 && lum_nodes2 == o.lum_nodes2 &&
           obstruction_mode == o.obstruction_mode && window_wall == o.window_wall &&
           win_nodes_x == o.win_nodes_x && win_nodes_y == o.win_nodes_y && windows == o.windows &&
           surfaces == o.surfaces && title == o.title && in_path == o.in_path &&
           mod_path == o.mod_path && tex_path == o.tex_path && def_path == o.def_path &&
           out_path == o.out_path && plt_path == o.plt_path && rad_path == o.rad_path &&
           lum_name == o.lum_name && lumdata_path == o.lumdata_path && lum_files == o.lum_files &&
           site_name == o.site_name && body_lines == o.body_lines && status == o.status;
}
