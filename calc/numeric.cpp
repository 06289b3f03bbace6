#include "calc/numeric.h"

#include <cmath>
#include <utility>
#include <vector>

#include "calc/model_state.h"

namespace mv::kelvo {

int32_t RandomJump(int32_t seed, uint64_t draws) {
    constexpr int64_t kModulus = 2147483647;
    int64_t result = seed, factor = 16807;
    for (; draws > 0; draws >>= 1) {
        if (draws & 1u) result = result * factor % kModulus;
        factor = factor * factor % kModulus;
    }
    return static_cast<int32_t>(result);
}

int RAYRECT(const ModelState& m, const Vec3& P, const Vec3& d, int e, int n, float* a1, float* a2) {
    const SurfGeom& s = m.SURF_GEOM(e, n);
    const Vec3 rel = P - s.Origin();
    const float dw = Dot(d, s.W);
    const float t = Dot(rel, s.W) / (dw * 1.00001f + 1e-10f);
    const Vec3 q = rel - t * d;
    const float u = Dot(q, s.U), v = Dot(q, s.V);
    if (a1) *a1 = u;
    if (a2) *a2 = v;
    if (!InsideShape(s, u, v)) return 0;
    return dw <= 0.0f ? 1 : 0;
}

void LINSOLVE(Table2<float>& A, int n, Table2<float>& B, int mcols, float& det) {
    std::vector<int> ipiv(static_cast<size_t>(n + 1), 0);
    std::vector<int> indxr(static_cast<size_t>(n + 1), 0), indxc(static_cast<size_t>(n + 1), 0);
    det = 1.0f;
    for (int step = 1; step <= n; ++step) {
        float big = 0.0f;
        int irow = 0, icol = 0;
        for (int j = 1; j <= n; ++j) {
            if (ipiv[static_cast<size_t>(j)] == 1) continue;
            for (int k = 1; k <= n; ++k) {
                if (ipiv[static_cast<size_t>(k)] != 0) continue;
                if (std::fabs(A(j, k)) > big) {
                    big = std::fabs(A(j, k));
                    irow = j;
                    icol = k;
                }
            }
        }
        if (big == 0.0f) {
            det = 0.0f;
            return;
        }
        ipiv[static_cast<size_t>(icol)] = 1;
        if (irow != icol) {
            det = -det;
            for (int l = 1; l <= n; ++l) std::swap(A(irow, l), A(icol, l));
            for (int l = 1; l <= mcols; ++l) std::swap(B(irow, l), B(icol, l));
        }
        indxr[static_cast<size_t>(step)] = irow;
        indxc[static_cast<size_t>(step)] = icol;
        const float pivot = A(icol, icol);
        det *= pivot;
        const float pivinv = 1.0f / pivot;
        A(icol, icol) = 1.0f;
        for (int l = 1; l <= n; ++l) A(icol, l) *= pivinv;
        for (int l = 1; l <= mcols; ++l) B(icol, l) *= pivinv;
        for (int ll = 1; ll <= n; ++ll) {
            if (ll == icol) continue;
            const float r = A(ll, icol);
            A(ll, icol) = 0.0f;
            for (int l = 1; l <= n; ++l) A(ll, l) -= A(icol, l) * r;
            for (int l = 1; l <= mcols; ++l) B(ll, l) -= B(icol, l) * r;
        }
    }
    for (int l = n; l >= 1; --l) {
        const int r = indxr[static_cast<size_t>(l)], c = indxc[static_cast<size_t>(l)];
        if (r != c) {
            for (int k = 1; k <= n; ++k) std::swap(A(k, r), A(k, c));
        }
    }
}

}  // namespace mv::kelvo
