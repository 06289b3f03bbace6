// Step-independent data of the daylight modules: what depends only on the
// geometry of the model is worked out once and kept, so that every time step
// only combines it with the sky, the sun and the node values of that step.
#pragma once
#include <cstdint>
#include <vector>

#include "calc/model_state.h"

namespace mv::kelvo {

// One (receiving node, window node) pair of the direct component that
// carries light (its form factor is not 0 and nothing opaque is between).
struct DirectPair {
    enum View : uint8_t { kMiss = 0, kSky = 1, kSurface = 2 };
    float weight = 0;     // form factor times the transmittance of windows in between
    float glaz = 0;       // GLAZTRANS of the window for the pair's angle times WIN_CLEAR
    Vec3 d;               // unit direction from the receiving node to the window node
    uint16_t m = 0;       // window node
    uint8_t view = kMiss; // what the ray sees beyond the window's outer plane
    uint8_t ia = 1, ib = 1;  // sunlit-grid cell of the crossing point (1..10)
    int16_t seen = 0;     // surface of the window's surrounding seen (kSurface)
    int16_t overhang = 0; // overhang surface in front of the window (0 none)
    float fa = 0, fb = 0; // position inside the sunlit-grid cell (0..1)
};

// Pairs of one receiving surface s and one window w, grouped by receiving node.
struct DirectBlock {
    int s = 0, w = 0;
    std::vector<uint32_t> start;  // pairs of node n: [start[n - 1], start[n])
    std::vector<DirectPair> pairs;
};

// Work-surface factors: for work surface j and its node n, the factor of
// every node of every sending surface (dense rows, senders in order).
struct WorkSurfaceBlock {
    int ws = 0;
    std::vector<int> senders;       // sending surfaces t in order
    std::vector<int> offset;        // first column of each sender in a row
    int columns = 0;
    std::vector<float> F;           // N_NODES(ws) rows of `columns` factors
};

struct DaylightGeometryCache {
    bool direct_ready = false;
    std::vector<DirectBlock> direct;      // receiving surfaces ascending, windows ascending
    bool work_ready = false;
    std::vector<WorkSurfaceBlock> work;   // work surfaces ascending
};

// Form factors of the inter-reflection: for each receiving surface s its
// rows (one per node of s) over the nodes of all its sending surfaces.
struct FormFactorReceiver {
    int s = 0;
    std::vector<int> senders;   // sending surfaces t in order
    std::vector<int> offset;    // first column of each sender in a row
    int columns = 0;
    std::vector<float> F;       // N_NODES(s) rows of `columns` values
};

struct FormFactorCache {
    std::vector<FormFactorReceiver> receivers;  // receiving surfaces ascending
};

}  // namespace mv::kelvo
