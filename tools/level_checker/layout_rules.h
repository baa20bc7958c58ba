#pragma once
/// The pure rules of the layout check: boxes that must stay apart or inside each other, the
/// quest's line breaks, and pixel differences between two renderings of one frame. They know
/// nothing of the game; layout_check.cpp feeds them what it measured.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace levelcheck {

/// An axis-aligned box. The same type serves world units (y up) and screen pixels (y down):
/// the rules only compare boxes of one space with each other.
struct Box {
    float left = 0, bottom = 0, right = 0, top = 0;

    bool empty() const { return right <= left || top <= bottom; }
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

/// The smallest box holding both (an empty box adds nothing).
Box Union(const Box& a, const Box& b);
/// The shared part; empty when they do not meet.
Box Intersection(const Box& a, const Box& b);
/// True when the two share an area wider and taller than `slack` (touching edges do not count).
bool Overlaps(const Box& a, const Box& b, float slack = 0);
/// True when `inner` lies within `outer`, allowing it to stick out by `slack`.
bool Inside(const Box& inner, const Box& outer, float slack = 0);

/// The sides of `outer` that `inner` sticks out of ("left", "top", ...), joined with " and ".
std::string SidesOutside(const Box& inner, const Box& outer, float slack = 0);

/// True when the text broke into two or more lines and its last line holds a single word
/// (a widow): "Help the kid get his kite" / "back!".
bool LastLineIsLoneWord(const std::vector<std::string>& lines);

/// Two pictures of one frame, top row first, one 0xRRGGBB value per pixel.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
};

/// Where two pictures differ.
struct PixelDiff {
    int count = 0;
    double centreX = 0, centreY = 0;  // mean pixel position of the differing pixels
};

/// Counts the pixels whose colour differs by more than `tolerance` in some channel, among the
/// pixels for which `counts(x, y)` holds (every pixel when it is empty). Pictures of
/// different sizes differ everywhere.
PixelDiff DiffPictures(const Picture& a, const Picture& b, int tolerance,
                       const std::function<bool(int, int)>& counts = {});

/// The most common colour among the pixels for which `where(x, y)` holds (every pixel when it
/// is empty), colours within a few steps counted as one; 0 when there is none.
uint32_t DominantColour(const Picture& picture, const std::function<bool(int, int)>& where = {});

/// True when two 0xRRGGBB colours differ by more than `tolerance` in some channel.
bool Unlike(uint32_t a, uint32_t b, int tolerance);

/// A shape of a picture that a band hides in part.
struct CutShape {
    int left = 0, top = 0, right = 0, bottom = 0;  // pixel bounds, right and bottom exclusive
    int hidden = 0;                                // its pixels under the band
    int shown = 0;                                 // and outside it
};

/// The shapes that a band of rows [bandTop, bandBottom) cuts, looking at the rows
/// [top, bottom) around it (the band lies at one end of them). A shape is a connected region
/// (4 neighbours) of pixels unlike the dominant colour of those rows; it is cut when it has
/// pixels on both sides of the band's edge. Regions that reach the picture's left or right
/// side, or the first or last looked-at row, are not whole shapes (a horizon, a wall, a
/// lamp's cord) and are left out.
std::vector<CutShape> ShapesCutByBand(const Picture& picture, int top, int bottom, int bandTop,
                                      int bandBottom, int tolerance);

}  // namespace levelcheck
