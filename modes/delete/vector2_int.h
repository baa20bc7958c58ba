#pragma once
/// A pixel position: integer x and y, as the eraser keeps its stroke ends.

#include <cstdint>

#include "engine/core/field_codec.h"

struct Vector2Int {
    int32_t x = 0;
    int32_t y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;

    static constexpr bool kDescribed = true;
    template <class V>
    static void Describe(V& v) {
        v("x", &Vector2Int::x);
        v("y", &Vector2Int::y);
    }
};
