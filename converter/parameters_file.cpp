#include "converter/parameters_file.h"

#include <cfloat>
#include <cstdint>
#include <vector>

#include "common/paths.h"
#include "common/textfile.h"
#include "converter/context.h"
#include "converter/file_naming.h"
#include "shell/daylight/link_file.h"
#include "shell/daylight/model_record.h"
#include "shell/daylight/parameters_file.h"

namespace vexor {
namespace {

// Longest first line that the format reads.
constexpr size_t kFirstLineLimit = 127;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

// The values of a parameters file after its first line, word by word across
// line ends; file names are taken from the line of their keyword.
class ParameterWords {
public:
    explicit ParameterWords(std::string_view text) : lines_(mv::SplitLines(std::string(text))) {}

    const std::string& FirstLine() const { return lines_.empty() ? empty_ : lines_[0]; }

    // The next word, across line ends; false at the end of the file.
    bool Word(std::string& out) {
        for (;;) {
            if (WordOnLine(out)) return true;
            if (line_ + 1 >= lines_.size()) return false;
            ++line_;
            col_ = 0;
        }
    }
    // The next word of the current line ("" when the line has no more).
    bool WordOnLine(std::string& out) {
        const std::string& l = line_ < lines_.size() ? lines_[line_] : empty_;
        while (col_ < l.size() && IsBlank(l[col_])) ++col_;
        const size_t start = col_;
        while (col_ < l.size() && !IsBlank(l[col_])) ++col_;
        out = l.substr(start, col_ - start);
        return !out.empty();
    }
    // Passes what is left of the current line.
    void EndLine() {
        if (line_ + 1 < lines_.size()) {
            ++line_;
            col_ = 0;
        } else {
            col_ = line_ < lines_.size() ? lines_[line_].size() : 0;
        }
    }
    // Line (from 1) of the word last read.
    int Line() const { return static_cast<int>(line_) + 1; }

private:
    std::vector<std::string> lines_;
    const std::string empty_;
    size_t line_ = 1;
    size_t col_ = 0;
};

bool ToInt16(const std::string& word, int16_t& v) {
    int n = 0;
    if (!mv::ParseIntText(word, n) || n < INT16_MIN || n > INT16_MAX) return false;
    v = static_cast<int16_t>(n);
    return true;
}

bool ToFloat(const std::string& word, float& v) {
    mv::TextScanner scan(word);
    double d = 0;
    if (!scan.Float(d) || !scan.AtEnd()) return false;
    v = static_cast<float>(d);
    return true;
}

// Reads the values in order; the first failure stops every later read and
// is kept for the message.
class ParameterReader {
public:
    explicit ParameterReader(std::string_view text) : words_(text) {}

    const std::string& FirstLine() const { return words_.FirstLine(); }
    bool ok() const { return ok_; }
    mv::TextFileError error() const { return error_; }

    void Fail(int line, const std::string& reason) {
        if (!ok_) return;
        ok_ = false;
        error_.line = line;
        error_.reason = reason;
    }
    // The keyword of a line (not compared).
    void Keyword() {
        std::string w;
        if (ok_ && !words_.Word(w)) Fail(words_.Line(), "the file ends early");
    }
    template <class T>
    void Value(T& v) {
        std::string w;
        if (!ok_) return;
        if (!words_.Word(w)) return Fail(words_.Line(), "the file ends early");
        T tmp{};
        if (!Convert(w, tmp)) return Fail(words_.Line(), "\"" + w + "\" is not a number");
        v = tmp;
    }
    template <class... T>
    void Values(T&... v) {
        (Value(v), ...);
    }
    // The first word after the keyword's values on the same line; the rest
    // of the line is passed (a name is one word).
    void FileName(std::string& name, const char* what) {
        if (!ok_) return;
        std::string w;
        if (!words_.WordOnLine(w)) return Fail(words_.Line(), std::string("no ") + what);
        name = mv::ToSlashes(w);
        words_.EndLine();
    }
    // The site name likewise, "unnamed" when the line has none.
    void SiteName(std::string& name) {
        if (!ok_) return;
        std::string w;
        name = words_.WordOnLine(w) ? w : "unnamed";
        words_.EndLine();
    }

private:
    static bool Convert(const std::string& w, int16_t& v) { return ToInt16(w, v); }
    static bool Convert(const std::string& w, float& v) { return ToFloat(w, v); }

    ParameterWords words_;
    bool ok_ = true;
    mv::TextFileError error_;
};

// The first line: the keyword and nine values (version 2) or seven
// (version 1). 0 when neither, else the version.
int ReadFirstLine(const std::string& line, kv_model_data& g, std::string& reason) {
    std::vector<std::string> words;
    const std::string first = line.substr(0, kFirstLineLimit);
    for (size_t i = 0; i < first.size();) {
        while (i < first.size() && IsBlank(first[i])) ++i;
        const size_t start = i;
        while (i < first.size() && !IsBlank(first[i])) ++i;
        if (i > start) words.push_back(first.substr(start, i - start));
    }
    int16_t ints[8] = {};
    float density = 0;
    // Values after the keyword: six integers, the density, two integers.
    size_t n = 0;
    for (; n < 9 && n + 1 < words.size(); ++n) {
        const std::string& w = words[n + 1];
        const bool ok = n == 6 ? ToFloat(w, density) : ToInt16(w, ints[n < 6 ? n : n - 1]);
        if (!ok) break;
    }
    const int version = n == 9 ? 2 : n >= 7 ? 1 : 0;
    if (version == 0) {
        reason = "the first line holds fewer than seven values";
        return 0;
    }
    const float held = version == 2 ? density * 100.0f : density;
    if (!(held > 0.0f) || held > FLT_MAX) {
        reason = "the node density must be above 0";
        return 0;
    }
    if (ints[5] <= 0) {
        reason = "the largest number of nodes must be above 0";
        return 0;
    }
    g.weather = ints[0];
    g.icld = ints[1];
    g.numit = ints[2];
    g.iwrite = ints[3];
    g.pelnor = ints[4];
    g.max_nodes = ints[5];
    g.nodes_density = held;
    g.ivisu = version == 2 ? ints[6] : 0;
    g.iaccuracy = version == 2 ? ints[7] : 3;
    return version;
}

// Energy-link settings and overhang defaults of a version-1 file.
void SetVersion1Defaults(ConverterContext& ctx) {
    kv_model_data& g = ctx.gen;
    g.ioh = 0;
    g.koh = 0;
    g.ohw = 0.5f;
    g.ring = 0.2f;
    g.ohref = 0.5f;
    g.ohtau = 0.0f;
    tmbrx_model_data& s = ctx.skdata;
    s.workmode = 1;
    s.weekend = 6;
    s.workdays = 5;
    s.firstday = 1;
    s.starttime = 8;
    s.stoptime = 17;
    s.useholidays = 0;
    s.useshading = 0;
    s.shadingtype = 1;
    s.shadecoeff = 1.0f;
    s.lampcontrol = 1;
    s.taskillum = 500.0f;
    s.totalpower = 350.0f;
    s.lumeff = 43.0f;
    s.baseload = 1.4f;
    ctx.acsspfile = mv::JoinPath(ctx.mirtova, "examples/sswsol.ssp");
    ctx.acholfile = "unnamed";
}

}  // namespace

bool ParseParametersText(ConverterContext& ctx, std::string_view text, mv::TextFileError* error) {
    ParameterReader in(text);
    kv_model_data& g = ctx.gen;
    tmbrx_model_data& s = ctx.skdata;
    std::string reason;
    const int version = mv::FirstBinaryLine(text) ? 0 : ReadFirstLine(in.FirstLine(), g, reason);
    if (version == 0) {
        if (error) {
            const int bad = mv::FirstBinaryLine(text);
            *error = mv::TextFileError();
            error->line = bad ? bad : 1;
            error->reason = bad ? "the file is not a text file" : reason;
        }
        return false;
    }
    ctx.def_version = version == 2 ? 2.0f : 1.0f;

    in.Keyword();
    in.Values(g.width, g.mfact);
    in.Keyword();
    in.Values(g.alat, g.along, g.tzn, g.alt, g.rhogr);
    if (version == 2)
        in.SiteName(ctx.strcity);
    else if (in.ok())
        ctx.strcity = "unnamed";
    if (in.ok() && ctx.target_program == kTargetRadiance) {
        ctx.orx_alat = g.alat;
        ctx.orx_along = g.along;
        ctx.orx_rhogr = g.rhogr;
        ctx.orx_mer = g.tzn * 15.0f;
    }
    in.Keyword();
    in.Values(g.mfirst, g.mlast, g.mstep, g.iday, g.tfirst, g.tlast, g.deltat);
    in.Keyword();
    in.Values(g.w1, g.bw1);
    for (int i = 0; i < 12; ++i) in.Values(g.w[i], g.bw[i]);
    in.Keyword();
    in.Values(g.betas, g.psis, g.vandix1, g.etal1, g.skyc1, g.etal2);
    if (version == 2) {
        in.Keyword();
        in.Values(g.ioh, g.koh, g.ohw, g.ring, g.ohref, g.ohtau);
        in.Keyword();
        in.FileName(ctx.acsspfile, "sunshine-probability file");
        in.Keyword();
        in.Values(s.lampcontrol, s.taskillum, s.totalpower, s.lumeff, s.baseload);
        in.Keyword();
        in.Values(s.useshading, s.shadingtype, s.shadecoeff);
        in.Keyword();
        in.Values(s.workmode, s.weekend, s.workdays, s.firstday, s.starttime, s.stoptime);
        in.Keyword();
        in.Value(s.useholidays);
        in.FileName(ctx.acholfile, "holiday file");
        in.Keyword();
        for (float& v : ctx.bw_linke) in.Value(v);
    } else if (in.ok()) {
        SetVersion1Defaults(ctx);
    }
    if (!in.ok() && error) *error = in.error();
    return in.ok();
}

int defaults_read(ConverterContext& ctx, int flag) {
    if (flag == 1 && ctx.flag_defaults) return 0;
    std::string path;
    if (flag == 1) {
        path = mv::ResolveOrSame(setupname(ctx.instpath, "default", "def"));
    } else if (getfspec(ctx, kFileParameters) > 0) {
        path = mv::ResolveOrSame(ctx.defspec);
    } else {
        ctx.err_global = 18;
        return 18;
    }
    std::string text;
    if (!mv::IsRegularFile(path) || !mv::ReadFileBytes(path, text)) {
        fileerror(ctx, kFileNotFound, path);
        ctx.err_global = 18;
        return 18;
    }
    mv::TextFileError error;
    const bool complete = ParseParametersText(ctx, text, &error);
    if (ctx.gen.max_nodes > kMaxNodesLimit) {
        ctx.Wmessage(mv::StringPrintf("Maximum number of nodes %i reduced to program limit %i!",
                                      ctx.gen.max_nodes, kMaxNodesLimit));
        ctx.gen.max_nodes = kMaxNodesLimit;
    }
    if (complete) {
        ctx.flag_defaults = 1;
        ctx.parname = path;
    } else {
        error.path = path;
        fileerror(ctx, kFileReadError, error.Text());
    }
    ctx.edited_param = 0;
    return 0;
}

void FillModelRecord(const ConverterContext& ctx, KV_MODEL_RECORD& r) {
    const kv_model_data& g = ctx.gen;
    r.weather = g.weather;
    r.icld = g.icld;
    r.numit = g.numit;
    r.iwrite = g.iwrite;
    r.pelnor = g.pelnor;
    r.max_nodes = g.max_nodes;
    r.nodes_density = g.nodes_density / 100.0f;
    r.ivisu = g.ivisu;
    r.iaccuracy = g.iaccuracy;
    r.width = g.width;
    r.mfact = g.mfact;
    r.alat = g.alat;
    r.along = g.along;
    r.tzn = g.tzn;
    r.alt = g.alt;
    r.rhogr = g.rhogr;
    r.site_name = ctx.strcity;
    r.mfirst = g.mfirst;
    r.mlast = g.mlast;
    r.mstep = g.mstep;
    r.iday = g.iday;
    r.tfirst = g.tfirst;
    r.tlast = g.tlast;
    r.deltat = g.deltat;
    r.w1 = g.w1;
    r.bw1 = g.bw1;
    r.w = g.w;
    r.bw = g.bw;
    r.betas = g.betas;
    r.psis = g.psis;
    r.vandix1 = g.vandix1;
    r.etal1 = g.etal1;
    r.skyc1 = g.skyc1;
    r.etal2 = g.etal2;
    KV_WINDOW_RECORD& win = r.windows[0];
    win.ioh = g.ioh;
    win.koh = g.koh;
    win.ohw = g.ohw;
    win.ring = g.ring;
    win.ohref = g.ohref;
    win.ohtau = g.ohtau;
}

void FillLinkRecord(const ConverterContext& ctx, TMBRX_RECORD& r) {
    r.sunshine_file = ctx.acsspfile;
    r.holidays_file = ctx.acholfile;
    FillEnergyLink(ctx.skdata, r);
}

int defaults_write(ConverterContext& ctx) {
    if (getfspec(ctx, kFileParameters) <= 0) return 1;
    KV_MODEL_RECORD model(2);
    FillModelRecord(ctx, model);
    TMBRX_RECORD link;
    FillLinkRecord(ctx, link);
    const std::string text = ParametersFileText(model, link, ctx.bw_linke.data());
    const std::string path = mv::ResolveOrSame(ctx.defspec);
    if (!mv::WriteTextFileAtomic(path, text)) {
        ctx.Emessage("Error writing parameters file");
        return 1;
    }
    ctx.edited_param = 0;
    ctx.parname = path;
    return 0;
}

}  // namespace vexor
