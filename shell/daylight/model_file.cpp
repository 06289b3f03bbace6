// Model input file: frame, simple room and sky data. The comprehensive body
// between the file-name lines and the trailer is in comprehensive_body.cpp.
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

#include "common/paths.h"
#include "common/textfile.h"
#include "shell/core/globals.h"
#include "shell/daylight/model_file.h"
#include "shell/daylight/model_input.h"
#include "shell/daylight/model_record.h"

namespace {

constexpr size_t kTitleLimit = 127;

bool SkyHasAtmosphere(int16_t icld) { return icld == 2 || icld == 4; }

// A file name as the reader keeps it: the line's first word, "\" as "/";
// an empty line leaves the field as it was.
void TakeFileName(const std::string& line, std::string& field) {
    std::string word = FirstWord(line);
    if (!word.empty()) field = mv::ToSlashes(word);
}

// Grid count along one side: trunc(size / spacing), doubled for windows and
// luminaires, at least 1 and odd. Spacings of 0 or sizes that give no
// finite count are held to the largest count, which the limiter then scales.
int16_t GridCount(float size, float spacing, bool doubled) {
    const float limit = doubled ? 16383.0f : 32766.0f;
    float q = size / spacing;
    if (std::isnan(q) || q < 0.0f) q = 0.0f;
    if (q > limit) q = limit;
    int n = static_cast<int>(q);
    if (doubled) n *= 2;
    if (n == 0) n = 1;
    if (n % 2 == 0) ++n;
    return static_cast<int16_t>(n);
}

// Counts of one side pair; LimitNodeCounts gets `second` first.
void GridPair(float size1, float size2, float spacing, int16_t max_nodes, bool doubled,
              int16_t& first, int16_t& second) {
    first = GridCount(size1, spacing, doubled);
    second = GridCount(size2, spacing, doubled);
    if (static_cast<int>(first) * static_cast<int>(second) > max_nodes)
        LimitNodeCounts(second, first, max_nodes);
}

std::string OneLine(const std::string& text) {
    std::string s = text.substr(0, kTitleLimit);
    for (char& c : s)
        if (c == '\r' || c == '\n') c = ' ';
    return s;
}

}  // namespace

void KV_MODEL_RECORD::ReadModelFile(const std::string& path) {
    status = kStatusOk;
    SetDefaults(2);
    ModelInput in;
    const std::string found = mv::ResolveOrSame(path);
    if (!in.Open(found)) {
        status = kStatusCannotOpen;
        return;
    }
    in_path = found;
    def_path = default_def_path;

    std::string line;
    // A line that the file should hold but does not is a read error.
    auto next = [&](std::string& l) {
        if (in.NextLine(l)) return true;
        status = kStatusBadFormat;
        return false;
    };

    if (!in.NextLine(line) || FirstWord(line) != kModelMagic) {
        status = kStatusBadFormat;
        return;
    }
    file_version = 2.0f;
    if (!next(line)) return;
    title = line.substr(0, kTitleLimit);
    if (!next(line)) return;
    std::sscanf(line.c_str(), "%hd %hd %hd %hd %hd %hd %hd %hd %hd %f", &model_kind, &link_run,
                &weather, &numit, &iwrite, &pelnor, &ivisu, &iaccuracy, &max_nodes, &nodes_density);
    const bool simple = model_kind == 1;

    if (!simple) {
        std::string* names[3] = {&mod_path, &tex_path, &def_path};
        for (std::string* n : names) {
            std::string word;
            if (!in.NextWord(word)) {
                status = kStatusBadFormat;
                return;
            }
            *n = mv::ToSlashes(word);
        }
        in.SkipRestOfLine();
    }

    // File-name lines, present under the same conditions as the calculation reads them.
    if (iwrite > 0) {
        if (!next(line)) return;
        TakeFileName(line, out_path);
    }
    if (pelnor > 0) {
        if (!next(line)) return;
        TakeFileName(line, plt_path);
    }
    if (ivisu == 1) {
        for (std::string* n : {&rad_path, &lum_name, &lumdata_path}) {
            if (!next(line)) return;
            TakeFileName(line, *n);
        }
    }

    if (simple) {
        if (!next(line)) return;
        std::sscanf(line.c_str(), "%f %f %f", &room_width, &room_depth, &room_height);
        if (!next(line)) return;
        std::sscanf(line.c_str(), "%f %f", &room_elevation, &orientation);
        if (!next(line)) return;
        std::sscanf(line.c_str(), "%hd %hd %hd", &n_windows, &window_wall, &n_lum_groups);
        if (n_windows > kSimpleWindowSlots) {
            status = kStatusTooManyWindows;
            return;
        }
        for (int i = 0; i < n_windows; ++i) {
            KV_WINDOW_RECORD& win = windows[i];
            if (!next(line)) return;
            std::sscanf(line.c_str(), "%f %f %f %f %hd %hd %f", &win_width[i], &win_height[i],
                        &win_offset[i], &win_parapet[i], &win_nodes_x[i], &win_nodes_y[i],
                        &win.reflectance);
            if (!next(line)) return;
            std::sscanf(line.c_str(), "%hd %f %f %f %hd", &win.glazing_type, &win.mfact,
                        &win.transmittance, &win.recess, &win.ioh);
            if (win.ioh != 0) {
                if (!next(line)) return;
                std::sscanf(line.c_str(), "%f %f %f %hd %f", &win.ohw, &win.ring, &win.ohref,
                            &win.koh, &win.ohtau);
            }
            if (win.glazing_type == 2) {
                if (!next(line)) return;
                std::sscanf(line.c_str(), "%f", &win.curtain_trans);
            }
        }
        for (int s = 0; s < kSimpleSurfaces; ++s) {
            KV_SURFACE_ENTRY& e = surfaces[s];
            if (!next(line)) return;
            float* value = s < kSimpleSurfaces - 1 ? &e.reflectance : &work_height;
            std::sscanf(line.c_str(), "%hd %hd %f", &e.nodes1, &e.nodes2, value);
        }
        if (n_lum_groups != 0) {
            if (!next(line)) return;
            std::sscanf(line.c_str(), "%f %f %f %f %f %hd %hd %f %f %f %hd %hd", &lumgrp_distance,
                        &lumgrp_displacement, &lumgrp_height, &lumgrp_width, &lumgrp_depth,
                        &lum_count1, &lum_count2, &lum_multiplier, &lum_size1, &lum_size2,
                        &lum_nodes1, &lum_nodes2);
            if (!next(line)) return;
            TakeFileName(line, lum_files[0]);
        }
        if (!next(line)) return;
        std::sscanf(line.c_str(), "%hd", &obstruction_mode);
        if (obstruction_mode == 1) {
            if (!next(line)) return;
            std::sscanf(line.c_str(), "%f %f %f %f %f", &obstruction_values[0],
                        &obstruction_values[1], &obstruction_values[2], &obstruction_values[3],
                        &obstruction_values[4]);
        }
        if (!next(line)) return;
        std::sscanf(line.c_str(), "%f %f %f %f", &building[0], &building[1], &building[2],
                    &building[3]);
    } else {
        if ((status = ReadComprehensiveBody(in)) != kStatusOk) return;
    }

    switch (weather) {
    case 1:
        if (!next(line)) return;
        std::sscanf(line.c_str(), "%f %f %f %f %hd %f", &vandix1, &etal1, &skyc1, &etal2, &icld,
                    &rhogr);
        // The sun line matters only to skies with sun; without one it may be missing.
        if (in.NextLine(line))
            std::sscanf(line.c_str(), "%f %f", &betas, &psis);
        else if (SkyHasAtmosphere(icld)) {
            status = kStatusBadFormat;
            return;
        }
        break;
    case 2:
        if (!next(line)) return;
        if (!FirstWord(line).empty()) site_name = FirstWord(line);
        if (!next(line)) return;
        std::sscanf(line.c_str(), "%f %f %hd %f %hd %f", &alat, &along, &tzn, &alt, &icld, &rhogr);
        if (!next(line)) return;
        std::sscanf(line.c_str(), "%hd %hd %hd %hd %hd %hd %hd", &mfirst, &mlast, &mstep, &iday,
                    &tfirst, &tlast, &deltat);
        if (!ModelTimeLoopValid(*this)) {
            status = kStatusBadFormat;
            return;
        }
        if (SkyHasAtmosphere(icld)) {
            for (int m = mfirst; m <= mlast; m += mstep) {
                if (!next(line)) return;
                std::sscanf(line.c_str(), "%f %f", &w[m - 1], &bw[m - 1]);
            }
        }
        break;
    case 3:
        if (!next(line)) return;
        std::sscanf(line.c_str(), "%f %f %f %hd %f", &betas, &psis, &alt, &icld, &rhogr);
        mfirst = mlast = mstep = 1;
        // One pair for the whole run, as the writer gives it.
        if (SkyHasAtmosphere(icld)) {
            if (!next(line)) return;
            std::sscanf(line.c_str(), "%f %f", &w1, &bw1);
        }
        break;
    default:
        break;
    }

    ReadAtmosphericData(mv::ResolveOrSame(def_path));
}

bool ModelTimeLoopValid(const KV_MODEL_RECORD& r) {
    return r.mstep > 0 && r.deltat > 0 && r.mfirst >= 1 && r.mfirst <= 12 && r.mlast >= 1 &&
           r.mlast <= 12;
}

std::string ModelFileHead(const KV_MODEL_RECORD& r) {
    // An energy-link run reads no report or Radiance lines and needs the
    // plot: so the file says, while the record keeps the user's settings.
    const bool link = r.link_run == 1;
    const int16_t file_iwrite = link ? 0 : r.iwrite;
    const int16_t file_pelnor = link ? 1 : r.pelnor;
    const int16_t file_ivisu = link ? 0 : r.ivisu;

    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << kModelMagic << '\n' << OneLine(r.title) << '\n';
    out << r.model_kind << ' ' << r.link_run << ' ' << r.weather << ' ' << r.numit << ' '
        << file_iwrite << ' ' << file_pelnor << ' ' << file_ivisu << ' ' << r.iaccuracy << ' '
        << r.max_nodes << ' ' << r.nodes_density << '\n';
    if (r.model_kind != 1) {
        out << mv::ToSlashes(r.mod_path) << '\n'
            << mv::ToSlashes(r.tex_path) << '\n'
            << mv::ToSlashes(r.def_path) << '\n';
    }
    if (file_iwrite > 0) out << mv::ToSlashes(r.out_path) << '\n';
    if (file_pelnor > 0) out << mv::ToSlashes(r.plt_path) << '\n';
    if (file_ivisu == 1) {
        out << mv::ToSlashes(r.rad_path) << '\n'
            << mv::ToSlashes(r.lum_name) << '\n'
            << mv::ToSlashes(r.lumdata_path) << '\n';
    }
    return out.str();
}

std::string ModelFileTrailer(const KV_MODEL_RECORD& r) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    switch (r.weather) {
    case 1:
        out << r.vandix1 << ' ' << r.etal1 << ' ' << r.skyc1 << ' ' << r.etal2 << ' ' << r.icld
            << ' ' << r.rhogr << '\n';
        out << r.betas << ' ' << r.psis << '\n';
        break;
    case 2:
        out << r.site_name << '\n';
        out << r.alat << ' ' << r.along << ' ' << r.tzn << ' ' << r.alt << ' ' << r.icld << ' '
            << r.rhogr << '\n';
        out << r.mfirst << ' ' << r.mlast << ' ' << r.mstep << ' ' << r.iday << ' ' << r.tfirst
            << ' ' << r.tlast << ' ' << r.deltat << '\n';
        if (SkyHasAtmosphere(r.icld) && ModelTimeLoopValid(r)) {
            for (int m = r.mfirst; m <= r.mlast; m += r.mstep)
                out << r.w[m - 1] << ' ' << r.bw[m - 1] << '\n';
        }
        break;
    case 3:
        out << r.betas << ' ' << r.psis << ' ' << r.alt << ' ' << r.icld << ' ' << r.rhogr << '\n';
        if (SkyHasAtmosphere(r.icld)) out << r.w1 << ' ' << r.bw1 << '\n';
        break;
    default:
        break;
    }
    return out.str();
}

void KV_MODEL_RECORD::WriteModelFile() {
    status = kStatusOk;
    const bool simple = model_kind == 1;

    // Everything that can refuse the record is checked before any output.
    if (simple) {
        if (n_windows > kSimpleWindowSlots) {
            status = kStatusTooManyWindows;
            return;
        }
        for (int i = 0; i < n_windows; ++i) {
            if (windows[i].glazing_type < 1 || windows[i].glazing_type > 3) {
                status = kStatusCannotCreate;
                return;
            }
        }
        if (n_lum_groups != 0 && lum_files[0].empty()) {
            status = kStatusNoLuminaire;
            return;
        }
    }
    if (weather == 2 && !ModelTimeLoopValid(*this)) {
        status = kStatusCannotCreate;
        return;
    }
    if (in_path.empty()) {
        status = kStatusCannotCreate;
        return;
    }

    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << ModelFileHead(*this);

    if (simple) {
        out << room_width << ' ' << room_depth << ' ' << room_height << '\n';
        out << room_elevation << ' ' << orientation << '\n';
        out << n_windows << ' ' << window_wall << ' ' << n_lum_groups << '\n';
        // Windows grouped by glazing type, each group in index order.
        for (int16_t type = 1; type <= 3; ++type) {
            for (int i = 0; i < n_windows; ++i) {
                const KV_WINDOW_RECORD& win = windows[i];
                if (win.glazing_type != type) continue;
                GridPair(win_width[i], win_height[i], nodes_density, max_nodes, true,
                         win_nodes_x[i], win_nodes_y[i]);
                out << win_width[i] << ' ' << win_height[i] << ' ' << win_offset[i] << ' '
                    << win_parapet[i] << ' ' << win_nodes_x[i] << ' ' << win_nodes_y[i] << ' '
                    << win.reflectance << '\n';
                out << win.glazing_type << ' ' << win.mfact << ' ' << win.transmittance << ' '
                    << win.recess << ' ' << win.ioh << '\n';
                if (win.ioh != 0) {
                    out << win.ohw << ' ' << win.ring << ' ' << win.ohref << ' ' << win.koh << ' '
                        << win.ohtau << '\n';
                }
                if (win.glazing_type == 2) out << win.curtain_trans << '\n';
            }
        }
        // Walls 1 and 3 span width x height, walls 2 and 4 depth x height,
        // ceiling, floor and work surface width x depth.
        const float sides[kSimpleSurfaces][2] = {
            {room_width, room_height}, {room_depth, room_height}, {room_width, room_height},
            {room_depth, room_height}, {room_width, room_depth},  {room_width, room_depth},
            {room_width, room_depth}};
        for (int s = 0; s < kSimpleSurfaces; ++s) {
            KV_SURFACE_ENTRY& e = surfaces[s];
            GridPair(sides[s][0], sides[s][1], nodes_density, max_nodes, false, e.nodes1, e.nodes2);
            out << e.nodes1 << ' ' << e.nodes2 << ' '
                << (s < kSimpleSurfaces - 1 ? e.reflectance : work_height) << '\n';
        }
        if (n_lum_groups != 0) {
            GridPair(lum_size1, lum_size2, nodes_density, max_nodes, true, lum_nodes1, lum_nodes2);
            out << lumgrp_distance << ' ' << lumgrp_displacement << ' ' << lumgrp_height << ' '
                << lumgrp_width << ' ' << lumgrp_depth << ' ' << lum_count1 << ' ' << lum_count2
                << ' ' << lum_multiplier << ' ' << lum_size1 << ' ' << lum_size2 << ' '
                << lum_nodes1 << ' ' << lum_nodes2 << '\n';
            out << mv::ToSlashes(lum_files[0]) << '\n';
        }
        out << obstruction_mode << '\n';
        if (obstruction_mode == 1) {
            out << obstruction_values[0] << ' ' << obstruction_values[1] << ' '
                << obstruction_values[2] << ' ' << obstruction_values[3] << ' '
                << obstruction_values[4] << '\n';
        }
        out << building[0] << ' ' << building[1] << ' ' << building[2] << ' ' << building[3]
            << '\n';
    } else {
        std::string body;
        if ((status = WriteComprehensiveBody(body)) != kStatusOk) return;
        out << body;
    }

    out << ModelFileTrailer(*this);

    if (!mv::WriteTextFileAtomic(in_path, out.str())) status = kStatusCannotCreate;
}

std::string FindLuminaireFile(const KV_MODEL_RECORD& model, int group) {
    if (group < 0 || group >= kMaxLumGroups) return "";
    const std::string name = mv::ToSlashes(model.lum_files[group]);
    if (name.empty()) return "";
    return mv::ResolveCaseInsensitive(mv::JoinPath(mv::DirName(model.in_path), name));
}
