#include "calc/photometric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "calc/field_format.h"
#include "calc/list_reader.h"
#include "calc/stop.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

std::string Trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

using Status = ListReader::Status;

// Reads n reals as one record.
Status ReadReals(ListReader& r, size_t n, std::vector<float>& out) {
    out.assign(n, 0.0f);
    r.Begin();
    Status st = Status::kOk;
    for (size_t i = 0; i < n && st == Status::kOk; ++i) st = r.Next(out[i]);
    r.End();
    return st;
}

// The numbers line: lamps, lumens, multiplier, vertical and horizontal angle
// counts, photometric type, units, width, length, height.
Status ReadNumbersLine(ListReader& r, int16_t& n_vang, int16_t& n_hang, int16_t& type) {
    int16_t lamps, units;
    float lumens, mult, w, l, h;
    return r.Read(lamps, lumens, mult, n_vang, n_hang, type, units, w, l, h);
}

bool Fail(PhotometricError& err, StopCode code, std::string message) {
    err.code = code.text;
    err.message = std::move(message);
    return false;
}

// A TILT=INCLUDE line is followed by the lamp geometry, the angle count, the
// angles and the multipliers; these numbers are skipped so that they are not
// taken for the numbers line.
bool SkipTiltBlock(ListReader& r, const std::string& name, PhotometricError& err) {
    int16_t geometry = 0, n = 0;
    std::vector<float> v;
    if (r.Read(geometry) != Status::kOk || r.Read(n) != Status::kOk || n < 0 ||
        ReadReals(r, static_cast<size_t>(n), v) != Status::kOk ||
        ReadReals(r, static_cast<size_t>(n), v) != Status::kOk)
        return Fail(err, kStopNoPhotometricTable,
                    "Unreadable TILT data in photometric file " + name);
    return true;
}

bool IsTiltInclude(const std::string& line) {
    std::string t = ToUpperAscii(Trimmed(line));
    if (t.compare(0, 5, "TILT=") != 0) return false;
    return Trimmed(t.substr(5)) == "INCLUDE";
}

}  // namespace

bool ParsePhotometricText(const std::string& text, const std::string& name, float factor,
                          PhotometricTable& table, PhotometricError& err) {
    const std::vector<std::string> lines = SplitLines(text);
    table.file = name;
    ListReader r;
    r.SetText(name, text);
    int16_t nv = 0, nh = 0, type = 1;
    // Probe: a file whose first line is the numbers line has no title.
    if (ReadNumbersLine(r, nv, nh, type) != Status::kOk) {
        r.Rewind();
        std::string title;
        if (r.ReadText(title, 80) != Status::kOk)
            return Fail(err, kStopNoPhotometricTable, "No photometric data in file " + name);
        table.title = lines[0].substr(0, 80);
        if (IsTiltInclude(lines[0]) && !SkipTiltBlock(r, name, err)) return false;
        for (;;) {
            // Each try starts on the line after the one that failed.
            const size_t next = static_cast<size_t>(r.LineNumber());
            if (next >= lines.size())
                return Fail(err, kStopNoPhotometricTable, "No photometric data in file " + name);
            if (IsTiltInclude(lines[next])) {
                std::string skip;
                r.ReadText(skip, 80);
                if (!SkipTiltBlock(r, name, err)) return false;
                continue;
            }
            Status st = ReadNumbersLine(r, nv, nh, type);
            if (st == Status::kOk) break;
            if (st == Status::kEnd)
                return Fail(err, kStopNoPhotometricTable, "No photometric data in file " + name);
        }
    }

    // Types A (3) and B (2) measure their angles about other axes than the
    // vertical one of type C, which is all the calculation reads.
    if (type == 2 || type == 3)
        return Fail(err, kStopInvalidInput,
                    std::string("Photometric type ") + (type == 2 ? "B" : "A") +
                        " (only type C is read) in photometric file " + name);
    if (nv < 1)
        return Fail(err, kStopInvalidInput, "No vertical angles in photometric file " + name);
    if (nh < 1)
        return Fail(err, kStopInvalidInput, "No horizontal angles in photometric file " + name);
    if (static_cast<long>(nv) * nh > kMaxCandelaValues)
        return Fail(err, kStopInvalidInput, "Too many angles in photometric file " + name);
    const int n_v = nv, n_h = nh;

    auto early_end = [&](Status st) {
        return Fail(err, kStopNoPhotometricTable,
                    std::string(st == Status::kEnd ? "Photometric data end early"
                                                   : "Unreadable photometric data") +
                        " in file " + name);
    };
    Status st;
    std::vector<float> v;
    if ((st = ReadReals(r, 3, v)) != Status::kOk) return early_end(st);  // ballast line
    std::vector<float> vang, hang;
    if ((st = ReadReals(r, n_v, vang)) != Status::kOk) return early_end(st);
    if ((st = ReadReals(r, n_h, hang)) != Status::kOk) return early_end(st);
    for (int i = 1; i < n_v; ++i)
        if (!(vang[i] > vang[i - 1]))
            return Fail(err, kStopInvalidInput,
                        "Vertical angles not ascending in photometric file " + name);
    for (int j = 1; j < n_h; ++j)
        if (!(hang[j] > hang[j - 1]))
            return Fail(err, kStopInvalidInput,
                        "Horizontal angles not ascending in photometric file " + name);
    if (hang[0] != 0.0f)
        return Fail(err, kStopInvalidInput,
                    "First horizontal angle is not 0 in photometric file " + name);

    std::vector<std::vector<float>> cd(n_v, std::vector<float>(n_h, 0.0f));
    for (int j = 0; j < n_h; ++j) {
        if ((st = ReadReals(r, n_v, v)) != Status::kOk) return early_end(st);
        for (int i = 0; i < n_v; ++i) cd[i][j] = v[i] * factor;
    }

    table.n_vang = n_v;
    table.n_hang = n_h;
    table.vang = std::move(vang);
    table.hang = std::move(hang);
    table.candela = std::move(cd);
    if (table.n_hang == 1) {  // axially symmetric
        table.n_hang = 2;
        table.hang.push_back(180.0f);
        for (auto& row : table.candela) row.push_back(row[0]);
    }
    return ExpandHorizontalAngles(table, err);
}

bool ReadPhotometricFile(const std::string& path, float factor, PhotometricTable& table,
                         PhotometricError& err) {
    std::string found = ResolveCaseInsensitive(path);
    std::string text;
    if (found.empty() || !IsRegularFile(found) || !ReadFileBytes(found, text)) {
        err.code.clear();
        err.message = "Cannot open photometric file " + path;
        return false;
    }
    table.file = path;
    return ParsePhotometricText(text, path, factor, table, err);
}

void HorizontalTurn(const PhotometricTable& table, float& largest, int& copies) {
    largest = 0.0f;
    for (int j = 0; j < table.n_hang && j < static_cast<int>(table.hang.size()); ++j)
        if (table.hang[j] > largest) largest = table.hang[j];
    copies = 0;
    if (!(largest > 0.0f)) return;
    const double q = 360.0 / static_cast<double>(largest);
    copies = q < static_cast<double>(kMaxCandelaValues) ? static_cast<int>(q)
                                                        : static_cast<int>(kMaxCandelaValues);
    if (copies < 1) copies = 1;
}

bool ExpandHorizontalAngles(PhotometricTable& t, PhotometricError& err) {
    const int n = t.n_hang;
    float h;
    int m;
    HorizontalTurn(t, h, m);
    if (m < 1)
        return Fail(err, kStopInvalidInput,
                    "Largest horizontal angle is 0 in photometric file " + t.file);
    const long columns = n + static_cast<long>(m - 1) * (n - 1);
    if (columns * static_cast<long>(t.candela.size()) > kMaxCandelaValues)
        return Fail(err, kStopInvalidInput, "Too many angles in photometric file " + t.file);
    t.hang.resize(n);
    for (auto& row : t.candela) row.resize(n);
    for (int c = 1; c <= m - 1; ++c) {
        for (int q = 1; q <= n - 1; ++q) {
            int src;
            float angle;
            if (c % 2 == 1) {
                src = n - q;  // 1-based column of the mirror image
                angle = c * h + std::fabs(t.hang[n - 1] - t.hang[n - q - 1]);
            } else {
                src = q + 1;
                angle = c * h + t.hang[q];
            }
            t.hang.push_back(angle);
            for (auto& row : t.candela) row.push_back(row[src - 1]);
        }
    }
    return true;
}

float Intensity(const PhotometricTable& t, float theta, float phi) {
    const int nv = static_cast<int>(t.vang.size());
    const int nh = static_cast<int>(t.hang.size());
    if (nv == 0 || nh == 0) return 0.0f;
    if (theta > t.vang[nv - 1]) {
        if (t.vang[nv - 1] == 90.0f) return 0.0f;
        theta = t.vang[nv - 1];
    }
    if (theta < t.vang[0]) {
        if (t.vang[0] == 90.0f) return 0.0f;
        theta = t.vang[0];
    }
    if (phi > t.hang[nh - 1]) phi = t.hang[nh - 1];
    if (phi < t.hang[0]) phi = t.hang[0];
    // Upper index of the interval holding the angle (the first interval for
    // the first angle, as the search from index 2 gives): the first of the
    // angles 1 .. n - 2 that is not below x, else n - 1.
    auto upper = [](const std::vector<float>& a, float x) {
        const int n = static_cast<int>(a.size());
        if (n == 1) return 0;
        return static_cast<int>(std::lower_bound(a.begin() + 1, a.end() - 1, x) - a.begin());
    };
    const int i = upper(t.vang, theta), j = upper(t.hang, phi);
    const int i0 = i > 0 ? i - 1 : 0, j0 = j > 0 ? j - 1 : 0;
    auto frac = [](float x, float a, float b) { return b > a ? (x - a) / (b - a) : 0.0f; };
    const float ft = frac(theta, t.vang[i0], t.vang[i]);
    const float fp = frac(phi, t.hang[j0], t.hang[j]);
    const auto& k0 = t.candela[i0];
    const auto& k1 = t.candela[i];
    const float a = k0[j0] + fp * (k0[j] - k0[j0]);
    const float b = k1[j0] + fp * (k1[j] - k1[j0]);
    return a + ft * (b - a);
}

std::string PhotometricReport(const PhotometricTable& t) {
    float h;
    int m;
    HorizontalTurn(t, h, m);
    const int total = m * (t.n_hang - 1);
    const int half = total / 2;
    std::string out = FormatLines("2/ 6X A80", {t.title});
    // One table of columns [from, to): the azimuth line, then a row per
    // vertical angle; values beyond 20 go on with the repeated group.
    auto table = [&](int from, int to) {
        std::vector<FieldValue> az;
        for (int j = from; j < to; ++j) az.emplace_back(t.hang[j]);
        out += FormatLinesFromLastGroup(R"~(2/ 6X "AZ" 20(F7.1 2X) 2/)~", az);
        out += FormatLines("/", {});
        for (size_t i = 0; i < t.vang.size(); ++i) {
            std::vector<FieldValue> row{FieldValue(t.vang[i])};
            for (int j = from; j < to; ++j) row.emplace_back(t.candela[i][j]);
            out += FormatLinesFromLastGroup("2X F4.0 2X 20(F7.1 2X)", row);
        }
    };
    table(0, half);
    table(half, total);
    return out;
}

}  // namespace mv::kelvo
