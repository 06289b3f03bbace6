#include "converter/response_file.h"

#include <cstdint>

#include "common/paths.h"
#include "common/text_scan.h"
#include "common/textfile.h"
#include "converter/context.h"

namespace vexor {
namespace {

// The value of a response line: everything after its key word, without the
// blanks around it.
std::string LineValue(const std::string& line) {
    const char* blanks = " \t";
    size_t key = line.find_first_not_of(blanks);
    if (key == std::string::npos) return "";
    size_t after = line.find_first_of(blanks, key);
    if (after == std::string::npos) return "";
    size_t b = line.find_first_not_of(blanks, after);
    if (b == std::string::npos) return "";
    size_t e = line.find_last_not_of(blanks);
    return line.substr(b, e - b + 1);
}

class ResponseLines {
public:
    explicit ResponseLines(std::string_view text) : lines_(std::string(text)) {}

    // The next line's value as a number: true when it is one or when the
    // line is missing (the value then stays).
    bool Number(int16_t& value) {
        std::string line;
        if (!lines_.Next(line)) return true;
        int v = 0;
        if (mv::FirstBinaryLine(line) || !mv::ParseIntText(LineValue(line), v) || v < INT16_MIN ||
            v > INT16_MAX)
            return false;
        value = static_cast<int16_t>(v);
        return true;
    }
    // The next line's value as a path: true when it is text or missing.
    bool Path(std::string& value) {
        std::string line;
        if (!lines_.Next(line)) return true;
        if (mv::FirstBinaryLine(line)) return false;
        value = LineValue(line);
        return true;
    }
    bool AtEnd() const { return lines_.AtEnd(); }

private:
    mv::LineReader lines_;
};

}  // namespace

int ParseResponseText(ConverterContext& ctx, std::string_view text) {
    ResponseLines in(text);
    if (in.AtEnd()) return 1;
    int16_t target = -1;
    if (!in.Number(target)) return 1;
    switch (target) {
    case 0:
        ctx.target_program = kTargetRadiance;
        break;
    case 1:
        ctx.target_program = kTargetDaylight;
        break;
    case 2:
        ctx.target_program = kTargetEnergyLink;
        break;
    default:
        return 1;
    }
    bool ok = in.Number(ctx.be_quiet) && in.Number(ctx.auto_convert) && in.Path(ctx.acmodfile) &&
              in.Path(ctx.actexfile);
    if (ok && ctx.target_program == kTargetRadiance) {
        ok = in.Path(ctx.acradfile) && in.Number(ctx.create_rif);
        if (ok && ctx.create_rif != 0) ok = in.Path(ctx.acriffile);
        if (ok && ctx.create_rif == 2) ok = in.Path(ctx.acdeffile);
    } else if (ok) {
        ok = in.Path(ctx.acdeffile) && in.Path(ctx.ackvfile);
        if (ok && ctx.target_program == kTargetEnergyLink) ok = in.Path(ctx.actmbrxfile);
    }
    return ok ? 0 : 1;
}

int getInput(ConverterContext& ctx, const std::string& path) {
    std::string text;
    if (!mv::ReadFileBytes(mv::ResolveOrSame(path), text)) return -1;
    return ParseResponseText(ctx, text);
}

}  // namespace vexor
