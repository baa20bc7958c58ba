#pragma once
/// The value types materials carry besides floats and colours: four-component vectors and 4x4
/// matrices (column vectors, as shaders read them).

#include <array>

#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace engine {

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0, float w_ = 0)
        : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};

struct Matrix4x4 {
    /// Row-major: m[row * 4 + column].
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    constexpr bool operator==(const Matrix4x4&) const = default;
    static constexpr Matrix4x4 identity() { return {}; }
    /// The 2D map in the xy plane, leaving z alone.
    static Matrix4x4 FromAffine(const Affine2D& a) {
        Matrix4x4 r;
        r.m = {a.a, a.c, 0, a.tx, a.b, a.d, 0, a.ty, 0, 0, 1, 0, 0, 0, 0, 1};
        return r;
    }
    float at(int row, int column) const { return m[row * 4 + column]; }
    /// Maps a point (w = 1).
    Vector3 MultiplyPoint(Vector3 p) const {
        return {m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3],
                m[4] * p.x + m[5] * p.y + m[6] * p.z + m[7],
                m[8] * p.x + m[9] * p.y + m[10] * p.z + m[11]};
    }
    Matrix4x4 operator*(const Matrix4x4& o) const {
        Matrix4x4 r;
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j) {
                float s = 0;
                for (int k = 0; k < 4; ++k) s += at(i, k) * o.at(k, j);
                r.m[i * 4 + j] = s;
            }
        return r;
    }
};

}  // namespace engine
