/*
 * Picks a placement from width over height, testing the narrowest band first: 1080 x 2400 gives
 * 0.45 and shrinks, 1080 x 2160 gives 0.5 and only rises.
 */
#include "ui/menu_background.h"

namespace menu_background {

namespace {
constexpr float kVeryTall = 0.46f;
constexpr float kTall = 0.51f;
}  // namespace

Placement ForScreen(int width, int height) {
    if (height <= 0) return {};
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (ratio < kVeryTall)
        return {engine::Vector3(0.9f, 0.9f, 1), engine::Vector3(0.15f, 2.15f, 0)};
    if (ratio < kTall) return {std::nullopt, engine::Vector3(0.15f, 3.3f, 0)};
    return {};
}

}  // namespace menu_background
