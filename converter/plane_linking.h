// Plane linking: the lines of solids and sloping planes joined into closed
// polygons with their planes, the vertical plane of every other line, and
// the mapping entry of every line; and the measures every writer uses.
#pragma once
#include <vector>

#include "converter/cad_model.h"

namespace vexor {

struct ConverterContext;

// Tolerances in model units: meeting points and planarity, equal bases.
constexpr double warperr = 1.0;
constexpr double kBaseTolerance = 0.001;
// Factor of the straightness test.
constexpr double kStraightFactor = 0.5;

// x in output units (divided by the model's scale).
double scl(const CadModel& model, double x);

// Length of line i in model units; the height difference counts only for
// codes above 69 (a vertical-plane or solid line has its length in plan).
double lencalc(const CadModel& model, int i);

// The next line of the chain from `first` after line `last`: the first line
// after `from` in index order, wrapping from the last line to 0 and stopping
// on reaching `last`, that has the code of `first`, is not linked, has the
// base of `first` (within kBaseTolerance) and starts where `last` ends
// (within warperr in x, y and z), and is not `last` drawn backwards. -1 when
// there is none. This is the plain search; LinkPlanes finds the same lines
// through an index of the start points.
int connect(const CadModel& model, int first, int last, int from);

enum class LinkSearch { kIndexed, kPlain };

// Computes all links and planes of the model (linkel and linkpt of every
// line reset first). `search` chooses how the next line of a chain is found;
// both give the same links.
void LinkPlanes(CadModel& model, LinkSearch search = LinkSearch::kIndexed);

// setupplane: "Searching for plane links", LinkPlanes on ctx.model, and
// ctx.linked set.
void setupplane(ConverterContext& ctx);

// The lines of the closed polygon through line i, from i in link order;
// empty when i is not part of one, or when its links do not lead back to i
// within the number of lines of the model (a broken chain).
std::vector<int> ChainLines(const CadModel& model, int i);

// The line of the closed polygon through line i that carries its plane, or
// -1 when i is not part of an intact closed polygon.
int ChainHead(const CadModel& model, int i);

// checkprop: gives every line that needs one its mapping entry (the code
// below 100, else the code modulo 100) in `propi`; 1 when all have one, 0 at
// the first line whose entry is not mapped (printed as "No materials mapping
// defined for code: %d" when `report` is set; the lines after it keep
// kNoEntry). Lines that need none keep kNoEntry: for the Radiance target
// codes above 1299, for the daylight targets codes below 20 or above 959.
int checkprop(ConverterContext& ctx, bool report);

}  // namespace vexor
