// Small value types of the calculation: 3-vectors, axis triples and tables
// indexed from 1 like the model's surface, node and window numbers.
//
// The tables check their indices only in debug builds (assert). Every index
// that comes from the model or a photometric file is validated where the
// reader takes it in, with a stop and a message (calc/README.md, Bounds); an
// index beyond a table here is a fault of the code's own logic. The inner
// loops of every time step call these accessors millions of times.
#pragma once
#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <vector>

namespace mv::kelvo {

struct Vec3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    // Component k, counted from 0 (x, y, z).
    float& operator[](int k) { return k == 0 ? x : (k == 1 ? y : z); }
    float operator[](int k) const { return k == 0 ? x : (k == 1 ? y : z); }

    Vec3& operator+=(const Vec3& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(const Vec3& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float f) {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
};

inline Vec3 operator+(Vec3 a, const Vec3& b) { return a += b; }
inline Vec3 operator-(Vec3 a, const Vec3& b) { return a -= b; }
inline Vec3 operator-(const Vec3& a) { return Vec3{-a.x, -a.y, -a.z}; }
inline Vec3 operator*(Vec3 a, float f) { return a *= f; }
inline Vec3 operator*(float f, Vec3 a) { return a *= f; }
inline float Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Axes of a surface, luminaire group or luminaire: rows u, v and w = u x v.
struct Mat3 {
    Vec3 u, v, w;
};

// Table indexed 1..n (index 0 exists and is unused).
template <class T>
class Table1 {
public:
    Table1() = default;
    explicit Table1(int n, const T& init = T()) { Resize(n, init); }
    void Resize(int n, const T& init = T()) {
        n_ = n;
        data_.assign(static_cast<size_t>(n + 1), init);
    }
    void Fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
    int size() const { return n_; }
    T& operator()(int i) {
        assert(i >= 0 && i <= n_);
        return data_[static_cast<size_t>(i)];
    }
    const T& operator()(int i) const {
        assert(i >= 0 && i <= n_);
        return data_[static_cast<size_t>(i)];
    }

private:
    int n_ = 0;
    std::vector<T> data_;
};

// Table indexed (1..n1, 1..n2).
template <class T>
class Table2 {
public:
    Table2() = default;
    Table2(int n1, int n2, const T& init = T()) { Resize(n1, n2, init); }
    void Resize(int n1, int n2, const T& init = T()) {
        n1_ = n1;
        n2_ = n2;
        data_.assign(static_cast<size_t>(n1 + 1) * static_cast<size_t>(n2 + 1), init);
    }
    void Fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
    int size1() const { return n1_; }
    int size2() const { return n2_; }
    T& operator()(int i, int j) {
        assert(i >= 0 && i <= n1_ && j >= 0 && j <= n2_);
        return data_[static_cast<size_t>(i) * static_cast<size_t>(n2_ + 1) +
                     static_cast<size_t>(j)];
    }
    const T& operator()(int i, int j) const {
        assert(i >= 0 && i <= n1_ && j >= 0 && j <= n2_);
        return data_[static_cast<size_t>(i) * static_cast<size_t>(n2_ + 1) +
                     static_cast<size_t>(j)];
    }
    // The entries (i, 0..n2) as a contiguous row (entry 0 unused).
    T* Row(int i) { return &(*this)(i, 0); }
    const T* Row(int i) const { return &(*this)(i, 0); }

private:
    int n1_ = 0, n2_ = 0;
    std::vector<T> data_;
};

// Table indexed (1..n1, 1..n2, 1..n3).
template <class T>
class Table3 {
public:
    Table3() = default;
    Table3(int n1, int n2, int n3, const T& init = T()) { Resize(n1, n2, n3, init); }
    void Resize(int n1, int n2, int n3, const T& init = T()) {
        n1_ = n1;
        n2_ = n2;
        n3_ = n3;
        data_.assign(
            static_cast<size_t>(n1 + 1) * static_cast<size_t>(n2 + 1) * static_cast<size_t>(n3 + 1),
            init);
    }
    void Fill(const T& v) { std::fill(data_.begin(), data_.end(), v); }
    int size1() const { return n1_; }
    int size2() const { return n2_; }
    int size3() const { return n3_; }
    T& operator()(int i, int j, int k) {
        assert(i >= 0 && i <= n1_ && j >= 0 && j <= n2_ && k >= 0 && k <= n3_);
        return data_[Index(i, j, k)];
    }
    const T& operator()(int i, int j, int k) const {
        assert(i >= 0 && i <= n1_ && j >= 0 && j <= n2_ && k >= 0 && k <= n3_);
        return data_[Index(i, j, k)];
    }

private:
    size_t Index(int i, int j, int k) const {
        return (static_cast<size_t>(i) * static_cast<size_t>(n2_ + 1) + static_cast<size_t>(j)) *
                   static_cast<size_t>(n3_ + 1) +
               static_cast<size_t>(k);
    }
    int n1_ = 0, n2_ = 0, n3_ = 0;
    std::vector<T> data_;
};

}  // namespace mv::kelvo
