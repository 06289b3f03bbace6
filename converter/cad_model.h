// The CAD model file (.mod) of the modeller: a header and one record per
// straight line, read as scanf formats read them ("%4d,%13f" for the header,
// "%d,%f,%f,%f,%f,%f,%f,%f" for a line), so blanks and line ends between
// values are free and each comma must follow its number directly.
#pragma once
#include <string_view>
#include <vector>

#include "common/text_scan.h"

namespace vexor {

// Link markers of `linkpt`; line indices stay below them.
constexpr int kUnlinked = 16000;
constexpr int kWritten = -16000;
// `propi` of a line that has no mapping entry.
constexpr int kNoEntry = 16000;
// The header's index field is 4 characters wide: indices 0 to 9999.
constexpr int kMaxModelLines = 10000;

// One line record with the values that the linking and the writers add.
struct CadLine {
    int code = 0;  // line code, made non-negative
    float base = 0;
    float sx = 0, sy = 0, sz = 0;  // start: plan position, height above base
    float fx = 0, fy = 0, fz = 0;  // end
    int linkpt = 0;  // next line of its closed polygon (absolute value), kUnlinked, kWritten
    int linkel = 0;  // reset to kUnlinked by the linking, otherwise not used
    int propi = 0;   // mapping entry 0-99, kNoEntry when none
    float cx = 0, cy = 0, cz = 0, cc = 0;  // plane of the polygon that starts here
};

struct CadModel {
    // Index of the last line: -1 empty model, -2 the lines did not fit in memory.
    int lines = -1;
    float scale = 1;  // model units per output unit
    std::vector<CadLine> line;

    int count() const { return lines < 0 ? 0 : lines + 1; }
};

// Results of reading a model.
enum class ModelStatus { kOk, kEmpty, kTooLarge, kReadError };

// Sets the model up for `count` zero-filled lines (earlier lines are
// dropped); false when they do not fit in memory.
bool makearrays(CadModel& model, int count);

// Reads a model from its text. kEmpty for a negative index in the header;
// kReadError for a header or line record that cannot be read, a scale that is
// not above 0, a code of absurd size or a file that is not text: `error`
// gives the line and the fault, and the records read before stay (the
// others are zero). A start or end height within scale x 0.0001 of 0
// becomes 0, and a negative code its absolute value.
ModelStatus ParseCadModel(std::string_view text, CadModel& model,
                          mv::TextFileError* error = nullptr);

}  // namespace vexor
