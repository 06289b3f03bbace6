// The daylight conversion: the CAD model turned into the comprehensive model
// of the calculation (quadrilateral surfaces in the calculation's axes,
// elements that refer to them, the two enclosures, which element lies inside
// which and the mutual visibility of the surfaces), with its checks.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexor {

struct ConverterContext;

struct vector {
    double x = 0, y = 0, z = 0;
};
vector operator+(vector a, vector b);
vector operator-(vector a, vector b);
vector operator*(double s, vector a);
vector cross_product(vector a, vector b);
double product(vector a, vector b);  // dot product
double norm(vector a);
vector normalize(vector a);  // unchanged when the length is 0
vector c_linear(double a, vector u, double b, vector v);
bool is_parallel(vector u, vector v);

// One surface.
struct quadrilatere {
    std::array<vector, 4> coin;  // corners; a triangle repeats its third
    vector normale;              // unit normal, towards the side the surface faces
    double dist = 0;             // normale . coin[0]
    int16_t code = 0;            // line code; the writer gives a twin its own
    int16_t prop = 0;            // mapping entry
    int twin_of = -1;            // the twin of an internal window: its source surface
};

bool is_trapezia(const quadrilatere& q);
bool is_triangle(const quadrilatere& q);
bool same_plane(const quadrilatere& a, const quadrilatere& b);
// The point lies inside the surface or on its edge (projected onto the
// coordinate plane across the largest component of the normal).
bool inside_quad(const quadrilatere& q, vector p);

enum ElementKind { NOTHING = 0, WINDOW = 1, WALL = 2, WORK = 3, LUMGROUP = 4 };

struct window {
    int16_t type = 1;  // glazing: 1 glass, 2 curtain, 3 diffusing
    float ro = 0, tau = 0, mfact = 0, thickness = 0, alfa = 0;
    int16_t ioh = 0, koh = 0;
    float ohw = 0, ring = 0, ohref = 0, ohtau = 0;
    int16_t encl = 0;  // 1 Window_A, 2 Window_B, 9 Window_i, 0 Window
};

struct wall {
    float ro = 0;
};

struct lumgroup {
    int16_t lumcode = 0;  // mapping code of its luminaire
};

// One element; `u` is its record in the table of its kind (a twin shares
// the window record of its source).
struct chose {
    int truc = NOTHING;
    int u = -1;
    int16_t isurf = 0;
    int16_t dedans = -1;  // the element it lies inside
};

struct enclos {
    int16_t isurf = 0;
    float ro = 0;
};

// Table sizes.
constexpr int kMaxSurfaces = 160;
constexpr int kMaxElements = 100;
constexpr int kMaxWindows = 20;
constexpr int kMaxLumGroups = 10;
constexpr int kMaxEnclosureSurfaces = 30;
// voit: not yet computed.
constexpr uint8_t kNotComputed = 255;

struct DaylightModel {
    std::vector<quadrilatere> surface;
    std::vector<chose> element;
    std::vector<window> windows;
    std::vector<wall> walls;
    std::vector<lumgroup> lumgroups;
    std::array<std::vector<enclos>, 2> enclosure;  // A and B
    std::vector<int16_t> oldindex, newindex;       // element by position, position by element
    // voit[a][b]: bit 0 a and b face each other at least partly, bit 1 b
    // lies at least partly behind a.
    std::vector<std::array<uint8_t, kMaxSurfaces>> voit;

    int nsurf() const { return static_cast<int>(surface.size()); }
    int nelem() const { return static_cast<int>(element.size()); }
    uint8_t& Voit(int a, int b) { return voit[static_cast<size_t>(a)][static_cast<size_t>(b)]; }
    uint8_t Voit(int a, int b) const {
        return voit[static_cast<size_t>(a)][static_cast<size_t>(b)];
    }
    // Surface x stands between a and b.
    bool obstruction(int a, int b, int x) const { return (Voit(a, x) & 1) && (Voit(x, b) & 2); }
    // Number of elements lying inside element e.
    int is_contenant(int e) const;
};

// The daylight material check: every mapped code has a type and a material
// of the right kind (parametric or from the material database). Sets
// flag_mat_data; 1 when it passed.
int mat_data(ConverterContext& ctx);

// The warnings about codes the daylight model leaves out.
void test_codes(ConverterContext& ctx);

// Fills the surfaces from the linked model; their number, 0 after an error.
int get_model(ConverterContext& ctx, DaylightModel& dm);
// Fills the elements and enclosures; their number, 0 after an error.
int build_element(ConverterContext& ctx, DaylightModel& dm);
// Which element lies inside which; 1, or 0 after an error.
int check_inclusion(ConverterContext& ctx, DaylightModel& dm);
// voit of surfaces a and b, both ways.
void det_visibilite(DaylightModel& dm, int a, int b);
// Every voit entry still to be computed.
void check_view(DaylightModel& dm);
// The counts by class and the output order.
void reorganize(ConverterContext& ctx, DaylightModel& dm);

// The daylight conversion driver: checks, builds and writes the model
// input file (and, for the energy-link target, the link file).
void savekelvo(ConverterContext& ctx);

}  // namespace vexor
