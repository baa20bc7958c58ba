#include "tools/level_checker/layout_rules.h"

#include <algorithm>
#include <cstdlib>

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
    if (out.empty()) return {};
    return out;
}

bool Overlaps(const Box& a, const Box& b, float slack) {
    Box shared = Intersection(a, b);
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
    if (first == std::string::npos) return false;
    auto end = last.find_last_not_of(' ');
    return last.substr(first, end - first + 1).find(' ') == std::string::npos;
}

namespace {

bool Differs(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16}) {
        int ca = static_cast<int>((a >> shift) & 0xFF), cb = static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(ca - cb) > tolerance) return true;
    }
    return false;
}

}  // namespace

PixelDiff DiffPictures(const Picture& a, const Picture& b, int tolerance,
                       const std::function<bool(int, int)>& counts) {
    PixelDiff out;
    bool sameSize = a.width == b.width && a.height == b.height &&
                    a.pixels.size() == static_cast<size_t>(a.width) * a.height &&
                    b.pixels.size() == a.pixels.size();
    int width = std::max(a.width, b.width), height = std::max(a.height, b.height);
    double sumX = 0, sumY = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (counts && !counts(x, y)) continue;
            size_t i = static_cast<size_t>(y) * width + x;
            if (sameSize && !Differs(a.pixels[i], b.pixels[i], tolerance)) continue;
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

}  // namespace levelcheck
