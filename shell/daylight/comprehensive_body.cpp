// Comprehensive body of the model input file: the orientation, the element
// counts, the windows' lines and every element's node list are parsed and
// written from the record; every other body line is kept in `body_lines`
// in reading order and written back unchanged at the same place. The lines
// stay with the record, so a model saved into another directory keeps its
// body, and nothing of another model's body can get into it.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <sstream>

#include "common/paths.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/model_input.h"
#include "shell/daylight/model_record.h"

namespace {

bool ParseInt16(const std::string& word, int16_t& v) {
    if (word.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long wide = std::strtol(word.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || wide < INT16_MIN || wide > INT16_MAX) return false;
    v = static_cast<int16_t>(wide);
    return true;
}

bool ParseFloat(const std::string& word, float& v) {
    int used = 0;
    float tmp = 0.0f;
    if (std::sscanf(word.c_str(), "%f%n", &tmp, &used) != 1 ||
        static_cast<size_t>(used) != word.size())
        return false;
    v = tmp;
    return true;
}

bool NextInt16(ModelInput& in, int16_t& v) {
    std::string word;
    return in.NextWord(word) && ParseInt16(word, v);
}

bool NextFloat(ModelInput& in, float& v) {
    std::string word;
    return in.NextWord(word) && ParseFloat(word, v);
}

// E1: geometry head, eleven geometry values, reflectance, the node grid;
// taken across line ends.
bool ReadWindowLine(ModelInput& in, KV_WINDOW_RECORD& win) {
    if (!NextInt16(in, win.geometry_head)) return false;
    for (float& g : win.geometry)
        if (!NextFloat(in, g)) return false;
    if (!NextFloat(in, win.reflectance) || !NextInt16(in, win.nodes_x) ||
        !NextInt16(in, win.nodes_y))
        return false;
    in.SkipRestOfLine();
    return true;
}

// Counts that follow from the eight counts of the body.
struct DERIVED_COUNTS {
    int16_t windows = 0, walls = 0, windows_walls = 0, elements = 0;
};

// False for a negative count or a sum beyond 16 bits.
bool DeriveCounts(const KV_MODEL_RECORD& r, DERIVED_COUNTS& d) {
    const int counts[] = {r.n_clear_windows, r.n_curtain_windows, r.n_diffusing_windows,
                          r.n_plain_walls,   r.n_element_walls,   r.n_work_planes,
                          r.n_lum_groups,    r.n_enclosures};
    for (int c : counts)
        if (c < 0) return false;
    const int windows = r.n_clear_windows + r.n_curtain_windows + r.n_diffusing_windows;
    const int walls = r.n_plain_walls + r.n_element_walls;
    const int elements = windows + walls + r.n_work_planes;
    if (elements > INT16_MAX) return false;
    d.windows = static_cast<int16_t>(windows);
    d.walls = static_cast<int16_t>(walls);
    d.windows_walls = static_cast<int16_t>(windows + walls);
    d.elements = static_cast<int16_t>(elements);
    return true;
}

int16_t GlazingTypeAt(const KV_MODEL_RECORD& r, int i) {
    if (i < r.n_clear_windows) return 1;
    if (i < r.n_clear_windows + r.n_curtain_windows) return 2;
    return 3;
}

// Walls that contain other elements carry a second line (their contents).
bool HoldsElements(const KV_MODEL_RECORD& r, int i) {
    return i >= r.n_windows + r.n_plain_walls && i < r.n_windows_walls;
}

}  // namespace

bool ReadNodeList(ModelInput& in, KV_NODE_LIST& list) {
    list.row_sizes.clear();
    list.rows.clear();
    for (int row = 0; row < list.row_count; ++row) {
        int16_t size = 0;
        if (!NextInt16(in, size)) return false;
        list.row_sizes.push_back(size);
        if (size <= 0) continue;
        std::vector<int16_t> entries;
        for (int k = 0; k < size; ++k) {
            int16_t e = 0;
            if (!NextInt16(in, e)) return false;
            entries.push_back(e);
        }
        list.rows.push_back(std::move(entries));
    }
    // The list ends with its line; an empty list is an empty line.
    if (list.row_count > 0) {
        in.SkipRestOfLine();
    } else {
        std::string empty;
        in.NextLine(empty);
    }
    return true;
}

void WriteNodeList(std::string& out, const KV_NODE_LIST& list) {
    size_t next_row = 0;
    for (int row = 0; row < list.row_count; ++row) {
        const int16_t size =
            row < static_cast<int>(list.row_sizes.size()) ? list.row_sizes[row] : -1;
        if (size > 0) out += '\n';
        out += ' ' + std::to_string(size);
        if (size <= 0) continue;
        if (next_row < list.rows.size()) {
            for (int16_t e : list.rows[next_row]) out += ' ' + std::to_string(e);
        }
        ++next_row;
    }
    out += '\n';
}

int16_t KV_MODEL_RECORD::ReadComprehensiveBody(ModelInput& in) {
    body_lines.clear();
    window_array.clear();
    element_array.clear();
    std::string line;

    if (!in.NextLine(line)) return kStatusBadFormat;
    std::sscanf(line.c_str(), "%f", &orientation);
    if (!in.NextLine(line)) return kStatusBadFormat;
    if (std::sscanf(line.c_str(), "%hd %hd %hd %hd %hd %hd %hd %hd", &n_clear_windows,
                    &n_curtain_windows, &n_diffusing_windows, &n_plain_walls, &n_element_walls,
                    &n_work_planes, &n_lum_groups, &n_enclosures) != 8)
        return kStatusBadFormat;
    DERIVED_COUNTS d;
    if (!DeriveCounts(*this, d) || n_lum_groups > kMaxLumGroups ||
        n_enclosures > kMaxEnclosureLists)
        return kStatusBadFormat;
    n_windows = d.windows;
    n_walls = d.walls;
    n_windows_walls = d.windows_walls;
    n_elements = d.elements;

    window_array.resize(static_cast<size_t>(n_windows));
    element_array.resize(static_cast<size_t>(n_walls + n_work_planes));
    auto copy_line = [&]() {
        if (!in.NextLine(line)) return false;
        body_lines.push_back(line);
        return true;
    };

    for (int i = 0; i < n_elements; ++i) {
        if (i < n_windows) {
            KV_WINDOW_RECORD& win = window_array[static_cast<size_t>(i)];
            if (!ReadWindowLine(in, win)) return kStatusBadFormat;
            win.glazing_type = GlazingTypeAt(*this, i);
            win.node_list.row_count = n_windows_walls;
            if (!ReadNodeList(in, win.node_list)) return kStatusBadFormat;
            if (!in.NextLine(line)) return kStatusBadFormat;
            std::sscanf(line.c_str(), "%hd %f %f %f %hd", &win.file_glazing_type, &win.mfact,
                        &win.transmittance, &win.recess, &win.ioh);
            if (win.ioh != 0) {
                if (!in.NextLine(line)) return kStatusBadFormat;
                std::sscanf(line.c_str(), "%f %f %f %hd %f", &win.ohw, &win.ring, &win.ohref,
                            &win.koh, &win.ohtau);
            }
            if (win.glazing_type == 2) {
                if (!in.NextLine(line)) return kStatusBadFormat;
                std::sscanf(line.c_str(), "%f", &win.curtain_trans);
            } else {
                win.curtain_trans = 0.0f;
            }
        } else {
            KV_SURFACE_ENTRY& e = element_array[static_cast<size_t>(i - n_windows)];
            if (!copy_line()) return kStatusBadFormat;
            if (HoldsElements(*this, i) && !copy_line()) return kStatusBadFormat;
            e.node_list.row_count = n_windows_walls;
            if (!ReadNodeList(in, e.node_list)) return kStatusBadFormat;
        }
    }

    for (int j = 0; j < n_lum_groups; ++j) {
        for (int k = 0; k < 3; ++k)
            if (!copy_line()) return kStatusBadFormat;
        if (!in.NextLine(line)) return kStatusBadFormat;
        const std::string name = FirstWord(line);
        if (name.empty()) return kStatusBadFormat;
        lum_files[static_cast<size_t>(j)] = mv::ToSlashes(name);
    }

    // The count line of a list is written from enclosure_members, so it is
    // not kept with the copied lines.
    for (int g = 0; g < n_enclosures; ++g) {
        if (!in.NextLine(line)) return kStatusBadFormat;
        int16_t& members = enclosure_members[static_cast<size_t>(g)];
        if (std::sscanf(line.c_str(), "%hd", &members) != 1 || members < 0) return kStatusBadFormat;
        for (int k = 0; k < 2 * members; ++k)
            if (!copy_line()) return kStatusBadFormat;
    }
    for (int g = 0; g < n_enclosures; ++g) {
        for (int k = 0; k < n_elements; ++k)
            if (!copy_line()) return kStatusBadFormat;
    }
    return kStatusOk;
}

int16_t KV_MODEL_RECORD::WriteComprehensiveBody(std::string& out) const {
    out.clear();
    DERIVED_COUNTS d;
    if (!DeriveCounts(*this, d) || d.windows != n_windows || d.walls != n_walls ||
        d.windows_walls != n_windows_walls || d.elements != n_elements ||
        window_array.size() != static_cast<size_t>(n_windows) ||
        element_array.size() != static_cast<size_t>(n_walls + n_work_planes) ||
        n_lum_groups > kMaxLumGroups || n_enclosures > kMaxEnclosureLists)
        return kStatusCannotCreate;

    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << orientation << '\n';
    s << n_clear_windows << ' ' << n_curtain_windows << ' ' << n_diffusing_windows << ' '
      << n_plain_walls << ' ' << n_element_walls << ' ' << n_work_planes << ' ' << n_lum_groups
      << ' ' << n_enclosures << '\n';
    size_t next = 0;
    // A line the record lacks is written empty.
    auto copy_line = [&]() {
        if (next < body_lines.size()) s << body_lines[next];
        ++next;
        s << '\n';
    };
    auto node_list = [&](const KV_NODE_LIST& list) {
        std::string text;
        WriteNodeList(text, list);
        s << text;
    };

    for (int i = 0; i < n_elements; ++i) {
        if (i < n_windows) {
            const KV_WINDOW_RECORD& win = window_array[static_cast<size_t>(i)];
            s << win.geometry_head;
            for (float g : win.geometry) s << ' ' << g;
            s << ' ' << win.reflectance << ' ' << win.nodes_x << ' ' << win.nodes_y << '\n';
            node_list(win.node_list);
            s << win.file_glazing_type << ' ' << win.mfact << ' ' << win.transmittance << ' '
              << win.recess << ' ' << win.ioh << '\n';
            if (win.ioh != 0) {
                s << win.ohw << ' ' << win.ring << ' ' << win.ohref << ' ' << win.koh << ' '
                  << win.ohtau << '\n';
            }
            if (GlazingTypeAt(*this, i) == 2) s << win.curtain_trans << '\n';
        } else {
            copy_line();
            if (HoldsElements(*this, i)) copy_line();
            node_list(element_array[static_cast<size_t>(i - n_windows)].node_list);
        }
    }
    for (int j = 0; j < n_lum_groups; ++j) {
        for (int k = 0; k < 3; ++k) copy_line();
        s << mv::ToSlashes(lum_files[static_cast<size_t>(j)]) << '\n';
    }
    for (int g = 0; g < n_enclosures; ++g) {
        const int16_t members = enclosure_members[static_cast<size_t>(g)];
        s << members << '\n';
        for (int k = 0; k < 2 * members; ++k) copy_line();
    }
    for (int g = 0; g < n_enclosures; ++g)
        for (int k = 0; k < n_elements; ++k) copy_line();
    out = s.str();
    return kStatusOk;
}
