#pragma once
/// What a winning stroke becomes: the lines that dress it, per style, built from the stroke's
/// own points. Pure: the art component turns each piece into a line renderer.

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "modes/draw/stroke_path.h"

namespace drawmode {

/// How a stroke is dressed.
enum class StrokeStyle {
    Line,     // one line, with an outline when it has one: a string, a leash, a smile
    Planks,   // a plank bridge on two rope rails
    Rainbow,  // five colour bands, red outermost, whichever way the arc was drawn
    Dots,     // a row of dots: a trail, a path of footprints
    Tiles,    // a tiled band: a roof edge
    Ribbon,   // a band with a light stripe down its middle
    Wheel,    // a closed tyre with a hub and spokes, about its centre
    Disc,     // a closed loop filled inward, with rays outward: a sun
    Moon,     // a closed loop filled, with two faint craters and no rays
    Hole,     // a closed loop filled dark, with a deeper shade inside its rim
    Cloud,    // a closed loop filled, its edge a row of puffs
    Rails,    // sleepers across the stroke under two rails: a railway
    Straw,    // a tube with slanting stripes
    Orbit,    // a thin closed ring with dots along it
    Rope,     // a line twisted by short slanting strands: a lasso, a well rope
    Branch,   // a wooden line with leaves on alternate sides
    Wing,     // a closed loop filled, with feathers along its lower edge
};

/// What the level sets on the art: sizes in world units.
struct StrokeLook {
    float width = 0.12f;
    engine::Color color{0.169f, 0.176f, 0.259f, 1};
    engine::Color outline{0.169f, 0.176f, 0.259f, 1};
    /// Ink on each side of the line; 0 draws no outline.
    float outlineWidth = 0;
    /// Between planks, dots, tiles or rays.
    float spacing = 0.4f;
    /// Fills the shape the stroke closes (its ends joined), under everything else; fully
    /// transparent fills nothing.
    engine::Color fill{1, 1, 1, 0};
};

/// One line to draw, in the stroke's (world) units, in drawing order: later pieces lie on top.
struct StrokePiece {
    Path points;
    float width = 0;
    engine::Color color;
    bool loop = false;
    /// A filled fan instead of a line: the first point is the hub, the rest its rim in order.
    bool fill = false;
};

/// The stroke as the art draws it: evenly spaced and with the hand's wobble softened.
Path PrepareStroke(const Path& raw);

/// The pieces of `stroke` (already prepared) in `style`. None for a stroke without length.
std::vector<StrokePiece> DressPieces(StrokeStyle style, const Path& stroke, const StrokeLook& look);

/// Where the pieces of a style turn about (the loop's centre for a wheel, a disc or an orbit), so
/// the art can sit there and spin.
bool TurnsAboutCentre(StrokeStyle style);

}  // namespace drawmode

template <>
struct engine::EnumTraits<drawmode::StrokeStyle> {
    static constexpr std::array<std::string_view, 17> names{
        "Line", "Planks", "Rainbow", "Dots",  "Tiles", "Ribbon", "Wheel",  "Disc", "Moon",
        "Hole", "Cloud",  "Rails",   "Straw", "Orbit", "Rope",   "Branch", "Wing"};
};
