#include "converter/cad_model.h"

#include <climits>
#include <cmath>
#include <new>
#include <string>

namespace vexor {

bool makearrays(CadModel& model, int count) {
    model.line.clear();
    try {
        model.line.resize(static_cast<size_t>(count));
    } catch (const std::bad_alloc&) {
        model.line.clear();
        model.line.shrink_to_fit();
        return false;
    }
    return true;
}

namespace {

// A height read as float, 0 when it lies within `limit` of 0.
float ZeroedHeight(double z, double limit) {
    const float h = static_cast<float>(z);
    return std::fabs(h) <= limit ? 0.0f : h;
}

}  // namespace

ModelStatus ParseCadModel(std::string_view text, CadModel& model, mv::TextFileError* error) {
    model = CadModel();
    auto fail = [&](int line, const std::string& reason) {
        if (error) {
            *error = mv::TextFileError();
            error->line = line;
            error->reason = reason;
        }
        return ModelStatus::kReadError;
    };
    if (int bad = mv::FirstBinaryLine(text))
        return fail(bad, "a control character: this is not a text file");
    mv::TextScanner s(text);
    int index = 0;
    double scale = 0;
    if (!s.Int(index, 4) || !s.Literal(',') || !s.Float(scale, 13))
        return fail(s.Line(),
                    "the header should be the index of the last line, a comma and the scale");
    if (index < 0) return ModelStatus::kEmpty;
    if (!(scale > 0)) return fail(s.Line(), "the scale should be above 0");
    if (!makearrays(model, index + 1)) {
        model.lines = -2;
        return ModelStatus::kTooLarge;
    }
    model.lines = index;
    model.scale = static_cast<float>(scale);
    const double limit = static_cast<double>(model.scale) * 0.0001;
    for (int i = 0; i <= index; ++i) {
        CadLine& l = model.line[i];
        int code = 0;
        double v[7];
        bool ok = s.Int(code);
        for (int k = 0; ok && k < 7; ++k) ok = s.Literal(',') && s.Float(v[k]);
        if (!ok) {
            s.SkipSpace();
            return fail(s.Line(), s.AtEnd() ? "the file ends after " + std::to_string(i) + " of " +
                                                  std::to_string(index + 1) + " line records"
                                            : "line record " + std::to_string(i) +
                                                  " should be a code and seven numbers "
                                                  "separated by commas");
        }
        if (code == INT_MIN) return fail(s.Line(), "a line code of absurd size");
        l.code = code < 0 ? -code : code;
        l.base = static_cast<float>(v[0]);
        l.sx = static_cast<float>(v[1]);
        l.sy = static_cast<float>(v[2]);
        l.sz = ZeroedHeight(v[3], limit);
        l.fx = static_cast<float>(v[4]);
        l.fy = static_cast<float>(v[5]);
        l.fz = ZeroedHeight(v[6], limit);
        l.linkel = l.linkpt = kUnlinked;
    }
    return ModelStatus::kOk;
}

}  // namespace vexor
