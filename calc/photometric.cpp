#include "calc/photometric.h"

#include <cmath>
#include <cstdlib>

#include "calc/field_format.h"
#include "common/paths.h"
#include "common/textfile.h"

namespace mv::kelvo {
namespace {

// List-directed reading over the lines of a file: each read starts on a new
// line, takes values across line ends and drops the rest of its last line.
class ListReader {
public:
    enum class Result { kOk, kBadValue, kEnd };

    explicit ListReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}

    size_t line() const { return line_; }
    void SeekLine(size_t line) { line_ = line; }
    bool AtEnd() const { return line_ >= lines_.size(); }
    const std::string& LineText(size_t i) const { return lines_[i]; }

    // Reads n numbers. On kBadValue the reader stands on the line after the
    // one holding the bad value; on kEnd it is at the end.
    Result Read(size_t n, std::vector<double>& out) {
        out.clear();
        if (n == 0) return Result::kOk;
        while (line_ < lines_.size()) {
            const std::string& s = lines_[line_];
            ++line_;
            size_t p = 0;
            while (p < s.size()) {
                while (p < s.size() && IsSeparator(s[p])) ++p;
                if (p >= s.size()) break;
                size_t q = p;
                while (q < s.size() && !IsSeparator(s[q])) ++q;
                double v;
                if (!ParseNumber(s.substr(p, q - p), v)) return Result::kBadValue;
                out.push_back(v);
                if (out.size() == n) return Result::kOk;
                p = q;
            }
        }
        return Result::kEnd;
    }

private:
    static bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == '\r'; }

    static bool ParseNumber(std::string tok, double& v) {
        for (char& c : tok)
            if (c == 'd' || c == 'D') c = 'e';
        const char* b = tok.c_str();
        char* e = nullptr;
        v = std::strtod(b, &e);
        if (e == b || *e != '\0') return false;
        return std::isfinite(v);
    }

    std::vector<std::string> lines_;
    size_t line_ = 0;
};

std::string Trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

bool IsIntegral(double v) { return std::floor(v) == v && std::fabs(v) < 1e9; }

// The numbers line: ten values, of which positions 1, 4, 5, 6, 7 are integers.
bool IsNumbersLine(const std::vector<double>& v) {
    if (v.size() != 10) return false;
    for (int i : {0, 3, 4, 5, 6})
        if (!IsIntegral(v[i])) return false;
    return true;
}

bool Fail(PhotometricError& err, const char* code, std::string message) {
    err.code = code;
    err.message = std::move(message);
    return false;
}

// A TILT=INCLUDE line is followed by the lamp geometry, the angle count, the
// angles and the multipliers; these numbers are skipped so that they are not
// taken for the numbers line.
bool SkipTiltBlock(ListReader& r, const std::string& name, PhotometricError& err) {
    std::vector<double> v;
    if (r.Read(1, v) != ListReader::Result::kOk || r.Read(1, v) != ListReader::Result::kOk ||
        !IsIntegral(v[0]) || v[0] < 0 || v[0] > 10000)
        return Fail(err, "99", "Unreadable TILT data in photometric file " + name);
    size_t n = static_cast<size_t>(v[0]);
    if (r.Read(n, v) != ListReader::Result::kOk || r.Read(n, v) != ListReader::Result::kOk)
        return Fail(err, "99", "Unreadable TILT data in photometric file " + name);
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
    ListReader r(SplitLines(text));
    std::vector<double> head;
    // Probe: a file whose first line is the numbers line has no title.
    ListReader::Result res = r.Read(10, head);
    if (res != ListReader::Result::kOk || r.line() != 1 || !IsNumbersLine(head)) {
        r.SeekLine(0);
        if (r.AtEnd()) return Fail(err, "99", "No photometric data in file " + name);
        std::string title = r.LineText(0);
        if (title.size() > 80) title.resize(80);
        table.title = title;
        if (IsTiltInclude(r.LineText(0))) {
            r.SeekLine(1);
            if (!SkipTiltBlock(r, name, err)) return false;
        } else {
            r.SeekLine(1);
        }
        for (;;) {
            if (r.AtEnd()) return Fail(err, "99", "No photometric data in file " + name);
            size_t start = r.line();
            if (IsTiltInclude(r.LineText(start))) {
                r.SeekLine(start + 1);
                if (!SkipTiltBlock(r, name, err)) return false;
                continue;
            }
            res = r.Read(10, head);
            if (res == ListReader::Result::kOk && IsNumbersLine(head)) break;
            if (res == ListReader::Result::kEnd)
                return Fail(err, "99", "No photometric data in file " + name);
            r.SeekLine(start + 1);
        }
    }

    const double nv = head[3], nh = head[4];
    if (nv < 1) return Fail(err, "50", "No vertical angles in photometric file " + name);
    if (nv > kMaxVerticalAngles)
        return Fail(err, "50", "Too many vertical angles in photometric file " + name);
    if (nh < 1) return Fail(err, "50", "No horizontal angles in photometric file " + name);
    if (nh > kMaxHorizontalAngles)
        return Fail(err, "50", "Too many horizontal angles in photometric file " + name);
    const int n_v = static_cast<int>(nv), n_h = static_cast<int>(nh);

    auto early_end = [&](ListReader::Result rr) {
        return Fail(err, "99",
                    std::string(rr == ListReader::Result::kEnd ? "Photometric data end early"
                                                               : "Unreadable photometric data") +
                        " in file " + name);
    };
    std::vector<double> v;
    if ((res = r.Read(3, v)) != ListReader::Result::kOk) return early_end(res);  // ballast line
    if ((res = r.Read(n_v, v)) != ListReader::Result::kOk) return early_end(res);
    std::vector<float> vang(v.begin(), v.end());
    if ((res = r.Read(n_h, v)) != ListReader::Result::kOk) return early_end(res);
    std::vector<float> hang(v.begin(), v.end());
    for (int i = 1; i < n_v; ++i)
        if (!(vang[i] > vang[i - 1]))
            return Fail(err, "50", "Vertical angles not ascending in photometric file " + name);
    for (int j = 1; j < n_h; ++j)
        if (!(hang[j] > hang[j - 1]))
            return Fail(err, "50", "Horizontal angles not ascending in photometric file " + name);
    if (hang[0] != 0.0f)
        return Fail(err, "50", "First horizontal angle is not 0 in photometric file " + name);

    std::vector<std::vector<float>> cd(n_v, std::vector<float>(n_h, 0.0f));
    for (int j = 0; j < n_h; ++j) {
        if ((res = r.Read(n_v, v)) != ListReader::Result::kOk) return early_end(res);
        for (int i = 0; i < n_v; ++i) cd[i][j] = static_cast<float>(v[i]) * factor;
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
    if (found.empty() || !IsRegularFile(found) || !ReadFileBytes(found, text))
        return Fail(err, "99", "Cannot open photometric file " + path);
    table.file = path;
    return ParsePhotometricText(text, path, factor, table, err);
}

void HorizontalTurn(const PhotometricTable& table, float& largest, int& copies) {
    largest = 0.0f;
    for (int j = 0; j < table.n_hang && j < static_cast<int>(table.hang.size()); ++j)
        if (table.hang[j] > largest) largest = table.hang[j];
    copies = largest > 0.0f ? static_cast<int>(360.0f / largest) : 0;
    if (largest > 0.0f && copies < 1) copies = 1;
}

bool ExpandHorizontalAngles(PhotometricTable& t, PhotometricError& err) {
    const int n = t.n_hang;
    float h;
    int m;
    HorizontalTurn(t, h, m);
    if (m < 1)
        return Fail(err, "50", "Largest horizontal angle is 0 in photometric file " + t.file);
    if (m * n > kMaxHorizontalAngles)
        return Fail(err, "50", "Too many horizontal angles in photometric file " + t.file);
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
    // the first angle, as the search from index 2 gives).
    auto upper = [](const std::vector<float>& a, float x) {
        int n = static_cast<int>(a.size());
        if (n == 1) return 0;
        int i = 1;
        while (i < n - 1 && a[i] < x) ++i;
        return i;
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
    // vertical angle. Lines longer than 20 values go on with the value group.
    auto chunks = [](const std::vector<FieldValue>& v, const std::string& head,
                     const std::string& tail) {
        std::string s;
        if (v.size() <= 20) return FormatLines(head + " 20(F7.1 2X) " + tail, v);
        for (size_t k = 0; k < v.size(); k += 20) {
            std::vector<FieldValue> part(v.begin() + k, v.begin() + std::min(v.size(), k + 20));
            std::string pat = std::string(k == 0 ? head : "") + " 20(F7.1 2X)";
            if (k + 20 >= v.size()) pat += " " + tail;
            s += FormatLines(pat, part);
        }
        return s;
    };
    auto table = [&](int from, int to) {
        std::vector<FieldValue> az;
        for (int j = from; j < to; ++j) az.emplace_back(t.hang[j]);
        out += chunks(az, "2/ 6X \"AZ\"", "2/");
        out += FormatLines("/", {});
        for (size_t i = 0; i < t.vang.size(); ++i) {
            std::vector<FieldValue> row;
            for (int j = from; j < to; ++j) row.emplace_back(t.candela[i][j]);
            if (row.size() <= 20) {
                row.insert(row.begin(), FieldValue(t.vang[i]));
                out += FormatLines("2X F4.0 2X 20(F7.1 2X)", row);
            } else {
                std::vector<FieldValue> first{FieldValue(t.vang[i])};
                first.insert(first.end(), row.begin(), row.begin() + 20);
                out += FormatLines("2X F4.0 2X 20(F7.1 2X)", first);
                std::vector<FieldValue> rest(row.begin() + 20, row.end());
                out += chunks(rest, "", "");
            }
        }
    };
    table(0, half);
    table(half, total);
    return out;
}

}  // namespace mv::kelvo
