/*
 * Binds the Draw mode's component types to the type registry, pairing a text name with a pointer
 * to each listed public field or operation. The strings are independent of the C++ names: renaming
 * a member breaks the pointer at compile time, but its string stays as written.
 */
#include "modes/draw/register_draw_mode.h"

#include "engine/physics/edge_collider2d.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "modes/draw/draw_line.h"
#include "modes/draw/failed_stroke.h"
#include "modes/draw/point.h"
#include "modes/draw/stroke_art.h"
#include "modes/draw/stroke_follower.h"
#include "modes/draw/stroke_rule_data.h"
#include "modes/draw/wall.h"

void registerDrawModeTypes(engine::TypeRegistry& r) {
    r.add<DrawLine>("DrawLine")
        .field("camMain", &DrawLine::camMain)
        .field("offset", &DrawLine::offset)
        .field("smoothMouse", &DrawLine::smoothMouse)
        .field("cachePos", &DrawLine::cachePos)
        .field("mouse", &DrawLine::mouse)
        .field("linePrefab", &DrawLine::linePrefab)
        .field("currentLine", &DrawLine::currentLine)
        .field("lineRenderer", &DrawLine::lineRenderer)
        .field("fingerPositions", &DrawLine::fingerPositions)
        .field("edgeCollider", &DrawLine::edgeCollider)
        .field("Pen", &DrawLine::Pen)
        .op("ResetLine", &DrawLine::ResetLine)
        .op("CreateLine", &DrawLine::CreateLine)
        .op("UpdateLine", &DrawLine::UpdateLine);
    // Play passes an empty outline, so no ring is drawn and markWidthShare and markColor have no
    // effect through it. With the defaults the fade starts at 0.35 + 0.3 = 0.65 s and the object
    // goes at 0.9 s.
    r.add<FailedStroke>("FailedStroke")
        .field("flashColor", &FailedStroke::flashColor)
        .field("flashSeconds", &FailedStroke::flashSeconds)
        .field("shakeSeconds", &FailedStroke::shakeSeconds)
        .field("shakeStrength", &FailedStroke::shakeStrength)
        .field("holdSeconds", &FailedStroke::holdSeconds)
        .field("fadeSeconds", &FailedStroke::fadeSeconds)
        .field("markWidthShare", &FailedStroke::markWidthShare)
        .field("markColor", &FailedStroke::markColor)
        .op("Play", &FailedStroke::Play);
    // The look and sortingOrder are read when a winning stroke is taken, so later changes wait for
    // the next one; the spin is read every frame.
    r.add<StrokeArt>("StrokeArt")
        .field("style", &StrokeArt::style)
        .field("width", &StrokeArt::width)
        .field("color", &StrokeArt::color)
        .field("outline", &StrokeArt::outline)
        .field("outlineWidth", &StrokeArt::outlineWidth)
        .field("spacing", &StrokeArt::spacing)
        .field("fill", &StrokeArt::fill)
        .field("sortingOrder", &StrokeArt::sortingOrder)
        .field("spinDegreesPerSecond", &StrokeArt::spinDegreesPerSecond);
    r.add<StrokeFollower>("StrokeFollower")
        .field("mode", &StrokeFollower::mode)
        .field("near", &StrokeFollower::near)
        .field("offset", &StrokeFollower::offset)
        .field("seconds", &StrokeFollower::seconds)
        .field("delay", &StrokeFollower::delay);
    // A rule that is not declared leaves the path marks to judge.
    r.add<StrokeRule>("StrokeRule").field("rule", &StrokeRule::rule);
    // CallAnim is not registered; ShowHintDraw calls it directly, so with four points the third
    // lights at 0.5 s and repeats every 1 s.
    r.add<Point>("Point").field("anim", &Point::anim).op("PlayAnim", &Point::PlayAnim);
    r.add<Wall>("Wall");
}
