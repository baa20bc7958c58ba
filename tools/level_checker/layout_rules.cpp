/*
 * Computes the geometry, text and pixel rules that the layout check applies, as free functions
 * that keep no state between calls. The box tests build on one another: Overlaps measures the
 * result of Intersection, and Inside is true when SidesOutside has nothing to name. The picture
 * functions share Unlike as their test for two colours being different. ShapesCutByBand also takes
 * its background from DominantColour, then flood-fills whatever stands out from it.
 */
#include "tools/level_checker/layout_rules.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace levelcheck {

Box Union(const Box& a, const Box& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right),
            std::max(a.top, b.top)};
}

Box Intersection(const Box& a, const Box& b) {
    Box out{std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
    // Boxes that do not meet give inverted bounds here, with a negative width or height, so they
    // are replaced by the zero box.
    if (out.empty()) return {};
    return out;
}

bool Overlaps(const Box& a, const Box& b, float slack) {
    Box shared = Intersection(a, b);
    // Both sides must exceed the slack: with a slack of 4, a shared strip 10 wide and 3 high is no
    // overlap.
    return !shared.empty() && shared.width() > slack && shared.height() > slack;
}

bool Inside(const Box& inner, const Box& outer, float slack) {
    return SidesOutside(inner, outer, slack).empty();
}

std::string SidesOutside(const Box& inner, const Box& outer, float slack) {
    std::vector<const char*> sides;
    if (inner.left < outer.left - slack) sides.push_back("left");
    if (inner.right > outer.right + slack) sides.push_back("right");
    if (inner.bottom < outer.bottom - slack) sides.push_back("bottom");
    if (inner.top > outer.top + slack) sides.push_back("top");
    std::string out;
    for (const char* side : sides) out += (out.empty() ? "" : " and ") + std::string(side);
    return out;
}

bool LastLineIsLoneWord(const std::vector<std::string>& lines) {
    if (lines.size() < 2) return false;
    const std::string& last = lines.back();
    auto first = last.find_first_not_of(' ');
    // A last line that is empty or only spaces holds no word, so it does not count; spaces around
    // a word are trimmed before looking for a gap inside it.
    if (first == std::string::npos) return false;
    auto end = last.find_last_not_of(' ');
    return last.substr(first, end - first + 1).find(' ') == std::string::npos;
}

bool Unlike(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance) return true;
    }
    return false;
}

PixelDiff DiffPictures(const Picture& a, const Picture& b, int tolerance,
                       const std::function<bool(int, int)>& counts) {
    PixelDiff out;
    // Also guards the indexing below: pixels are read only when both arrays hold width * height
    // values. Otherwise each pixel that passes the filter counts as different, over the larger
    // width and height, so 2x3 against 4x1 gives 4 * 3 = 12.
    bool sameSize = a.width == b.width && a.height == b.height &&
                    a.pixels.size() == static_cast<size_t>(a.width) * a.height &&
                    b.pixels.size() == a.pixels.size();
    int width = std::max(a.width, b.width), height = std::max(a.height, b.height);
    double sumX = 0, sumY = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (counts && !counts(x, y)) continue;
            size_t i = static_cast<size_t>(y) * width + x;
            if (sameSize && !Unlike(a.pixels[i], b.pixels[i], tolerance)) continue;
            ++out.count;
            sumX += x;
            sumY += y;
        }
    if (out.count > 0) {
        out.centreX = sumX / out.count;
        out.centreY = sumY / out.count;
    }
    return out;
}

uint32_t DominantColour(const Picture& picture, const std::function<bool(int, int)>& where) {
    // Five bits a channel: antialiasing and resampling do not split one colour in two.
    std::map<uint32_t, std::pair<int, uint32_t>> votes;  // bucket -> count, a colour in it
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            if (where && !where(x, y)) continue;
            uint32_t c = picture.pixels[static_cast<size_t>(y) * picture.width + x];
            // The mask drops the low three bits of each channel and anything above the 24 colour
            // bits, so 0x101418 and 0x17141F both vote in bucket 0x101018.
            auto& vote = votes[c & 0xF8F8F8];
            // Keeps the first colour met in the bucket, so the result is a colour really present
            // in the picture and not the masked key.
            if (vote.first++ == 0) vote.second = c;
        }
    uint32_t best = 0;
    int most = 0;
    // The map runs in ascending key order and the comparison is strict, so on a tie the lowest
    // bucket wins and the result is repeatable.
    for (const auto& [bucket, vote] : votes)
        if (vote.first > most) most = vote.first, best = vote.second;
    return best;
}

// For example, with rows 0 to 150 looked at and a band over rows 0 to 100, a 10-pixel-wide block
// on rows 90 to 109 has 100 pixels hidden and 100 shown, so it is reported.
std::vector<CutShape> ShapesCutByBand(const Picture& picture, int top, int bottom, int bandTop,
                                      int bandBottom, int tolerance) {
    std::vector<CutShape> out;
    int w = picture.width;
    top = std::max(0, top);
    bottom = std::min(picture.height, bottom);
    if (w <= 0 || bottom <= top) return out;
    uint32_t ground = DominantColour(picture, [&](int, int y) { return y >= top && y < bottom; });
    // The seen array covers only the rows looked at, so its index starts at top, while the picture
    // is indexed from row 0.
    auto at = [&](int x, int y) { return static_cast<size_t>(y - top) * w + x; };
    std::vector<uint8_t> seen(static_cast<size_t>(bottom - top) * w, 0);
    auto shapePixel = [&](int x, int y) {
        return Unlike(picture.pixels[static_cast<size_t>(y) * w + x], ground, tolerance);
    };
    // An explicit stack keeps a large region from exhausting the call stack, as a recursive fill
    // could.
    std::vector<std::pair<int, int>> stack;
    for (int y0 = top; y0 < bottom; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[at(x0, y0)] || !shapePixel(x0, y0)) continue;
            CutShape shape{x0, y0, x0 + 1, y0 + 1, 0, 0};
            bool whole = true;
            seen[at(x0, y0)] = 1;
            stack.assign(1, {x0, y0});
            while (!stack.empty()) {
                auto [x, y] = stack.back();
                stack.pop_back();
                (y >= bandTop && y < bandBottom ? shape.hidden : shape.shown)++;
                shape.left = std::min(shape.left, x), shape.right = std::max(shape.right, x + 1);
                shape.top = std::min(shape.top, y), shape.bottom = std::max(shape.bottom, y + 1);
                // The fill goes on after the region proves not whole, so that all its pixels are
                // marked seen and none of them starts a new, seemingly whole shape later.
                if (x == 0 || x == w - 1 || y == top || y == bottom - 1) whole = false;
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || nx >= w || ny < top || ny >= bottom) continue;
                    if (seen[at(nx, ny)] || !shapePixel(nx, ny)) continue;
                    // Marked when pushed, not when popped, so a pixel reached from two neighbours
                    // is counted once.
                    seen[at(nx, ny)] = 1;
                    stack.push_back({nx, ny});
                }
            }
            if (whole && shape.hidden > 0 && shape.shown > 0) out.push_back(shape);
        }
    return out;
}

}  // namespace levelcheck
