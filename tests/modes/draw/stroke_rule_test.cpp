// The stroke rules on tables of strokes a player might draw: the answers in every direction,
// size and place the quest allows, the near misses, and strokes that are hardly strokes.

#include "modes/draw/stroke_rule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "modes/draw/hint_nudge.h"
#include "modes/draw/stroke_rule_data.h"

namespace {

using drawmode::Judge;
using drawmode::Miss;
using drawmode::Region;
using drawmode::Rule;
using engine::Vector2;
using Stroke = std::vector<Vector2>;

constexpr float kPi = 3.14159265f;

/// Points 0.1 apart, as the drawer records them.
Stroke Line(std::vector<Vector2> corners) {
    // Reads the first corner unconditionally, so the list must hold at least one.
    Stroke out{corners[0]};
    for (size_t i = 1; i < corners.size(); ++i) {
        // The division truncates, so steps come out at about 0.1 or a little longer: a 0.25
        // segment gets 2 steps of 0.125. The minimum of 1 keeps corners closer than 0.1 from being
        // dropped and avoids dividing by zero below.
        const int n =
            std::max(1, static_cast<int>(Vector2::Distance(corners[i - 1], corners[i]) / 0.1f));
        // Starts at 1 because the previous corner is already in the stroke; k = n lands on the
        // next corner.
        for (int k = 1; k <= n; ++k)
            out.push_back(Vector2::Lerp(corners[i - 1], corners[i], static_cast<float>(k) / n));
    }
    return out;
}
/// From a to b, bulging `height` up (negative: down) in the middle.
Stroke Arc(Vector2 a, Vector2 b, float height, float wobble = 0) {
    Stroke out;
    for (int i = 0; i <= 40; ++i) {
        const float t = static_cast<float>(i) / 40;
        Vector2 p = Vector2::Lerp(a, b, t);
        // 4t(1 - t) is 0 at both ends and 1 at t = 0.5, so `height` is the exact rise over the
        // middle of the chord. The wobble makes nine half waves and is also zero at both ends, so
        // a and b stay where the case put them.
        p.y += 4 * height * t * (1 - t) + wobble * std::sin(t * 9 * kPi);
        out.push_back(p);
    }
    return out;
}
/// An ellipse from `startDeg`, `turns` times round (negative: clockwise).
Stroke Ring(Vector2 c, float rx, float ry, float startDeg = 90, float turns = 1.05f,
            float wobble = 0) {
    Stroke out;
    // There are 48 steps to a full turn, so the default 1.05 turns gives 50 steps and overlaps its
    // start by 18 degrees. Anything under 1/48 of a turn would give n = 0 and a division by zero
    // below.
    const int n = static_cast<int>(std::abs(turns) * 48);
    for (int i = 0; i <= n; ++i) {
        // The sign of `turns` carries through to the angle, so a negative value makes it fall and
        // the ring runs clockwise. At i = n the angle has moved by exactly `turns`, whatever n was
        // rounded to.
        const float a = startDeg * kPi / 180 + 2 * kPi * turns * static_cast<float>(i) / n;
        // Scales the radius in and out seven times a turn, so the ring stays centred on c while
        // its outline gets uneven.
        const float w = 1 + wobble * std::sin(a * 7);
        out.push_back(c + Vector2(rx * std::cos(a) * w, ry * std::sin(a) * w));
    }
    return out;
}
// Makes `turns` legs from turns + 1 corners, the even ones at the base and the odd ones at
// `height`. `turns` divides the width, so it must be above 0.
Stroke Zigzag(Vector2 from, float width, float height, int turns) {
    std::vector<Vector2> corners;
    for (int i = 0; i <= turns; ++i)
        corners.push_back(from +
                          Vector2(width * static_cast<float>(i) / turns, i % 2 ? height : 0));
    return Line(corners);
}

// One row of the tables below. The rule is held as a function, so a row can name a shared builder
// or adapt one in a lambda, and the test gets a fresh Rule by calling it. `what` is both the text
// printed for the row and the source of its test name.
struct StrokeCase {
    const char* what;
    std::function<Rule()> rule;
    Stroke stroke;
    Miss miss;
    /// Expected centre of the region the verdict lights up, when it names one.
    std::optional<Vector2> lit = std::nullopt;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// StrokeCase. Failures then show the description instead of the raw bytes of the struct.
void PrintTo(const StrokeCase& c, std::ostream* os) {
    *os << c.what;
}

// The base for many rules below: two end circles of radius 0.6 centred at (-2, 0) and (2, 0), with
// no limit on the path between them.
Rule Connect() {
    Rule r;
    r.kind = Rule::Kind::Connect;
    r.from = Region::Circle({-2, 0}, 0.6f, "left");
    r.to = Region::Circle({2, 0}, 0.6f, "right");
    return r;
}
// Takes the rule by value and hands back the changed copy, so variations on Connect() or Loop()
// leave their base alone.
Rule With(Rule r, const std::function<void(Rule&)>& change) {
    change(r);
    return r;
}
// Sets no limits itself; Sun and Wheel add theirs on top.
Rule Loop() {
    Rule r;
    r.kind = Rule::Kind::Loop;
    return r;
}

class StrokeRuleTest : public ::testing::TestWithParam<StrokeCase> {};

// Judges one stroke and checks three things: the kind of miss, the region named if the row gives
// one, and that a failure can be shown to the player. Rows that leave `lit` empty do not pin down
// which region is reported.
TEST_P(StrokeRuleTest, JudgesAsAPlayerWouldExpect) {
    const StrokeCase& c = GetParam();
    drawmode::Verdict v = Judge(c.rule(), c.stroke);
    EXPECT_EQ(v.miss, c.miss) << drawmode::MissName(v.miss);
    if (c.lit) {
        // Stops the test here when no region came back, since the next lines read through the
        // optional.
        ASSERT_TRUE(v.region) << "names the region it missed";
        EXPECT_NEAR(v.region->centre.x, c.lit->x, 1e-3f);
        EXPECT_NEAR(v.region->centre.y, c.lit->y, 1e-3f);
    }
    // A failed verdict must carry a point or a region to show, and TooShort is the one exception.
    // A new kind of miss that sets neither fails here.
    if (!v.solved() && v.miss != Miss::TooShort) {
        EXPECT_TRUE(v.at || v.region) << "says where";
    }
}

// The same points as the centres of the regions in Connect(), so they serve both as stroke ends
// and as the expected `lit`.
const Vector2 kL{-2, 0}, kR{2, 0};

INSTANTIATE_TEST_SUITE_P(
    Connect, StrokeRuleTest,
    ::testing::Values(
        StrokeCase{"straight left to right", Connect, Line({kL, kR}), Miss::None},
        StrokeCase{"straight right to left", Connect, Line({kR, kL}), Miss::None},
        StrokeCase{"from the edges of the ends", Connect, Line({{-1.6f, 0.3f}, {2.5f, -0.2f}}),
                   Miss::None},
        StrokeCase{"sagging", Connect, Arc(kL, kR, -1.5f), Miss::None},
        StrokeCase{"wobbly hand", Connect, Arc(kL, kR, 0.4f, 0.15f), Miss::None},
        StrokeCase{"stops short", Connect, Line({kL, {1, 0}}), Miss::MissedEnd, kR},
        StrokeCase{"starts short, from the right", Connect, Line({kR, {-1, 0}}), Miss::MissedEnd,
                   kL},
        StrokeCase{"touches neither end", Connect, Line({{-1, 2}, {1, 2}}), Miss::MissedStart, kL},
        StrokeCase{"a tap on an end", Connect, Stroke{kL, kL}, Miss::TooShort},
        StrokeCase{"one point", Connect, Stroke{kL}, Miss::TooShort},
        StrokeCase{"nothing", Connect, Stroke{}, Miss::TooShort},
        StrokeCase{"low: a v under",
                   [] { return With(Connect(), [](Rule& r) { r.below = -0.8f; }); },
                   Line({kL, {0, -2}, kR}), Miss::None},
        StrokeCase{"low: a flat run low",
                   [] { return With(Connect(), [](Rule& r) { r.below = -0.8f; }); },
                   Line({kL, {-1.8f, -1.5f}, {1.8f, -1.5f}, kR}), Miss::None},
        StrokeCase{"low: straight across",
                   [] { return With(Connect(), [](Rule& r) { r.below = -0.8f; }); }, Line({kL, kR}),
                   Miss::WrongSide},
        StrokeCase{"high: an arch", [] { return With(Connect(), [](Rule& r) { r.above = 0.5f; }); },
                   Line({kL, {0, 2}, kR}), Miss::None},
        StrokeCase{"high: a sag", [] { return With(Connect(), [](Rule& r) { r.above = 0.5f; }); },
                   Arc(kL, kR, -1), Miss::WrongSide},
        StrokeCase{"curve wanted: straight chord",
                   [] { return With(Connect(), [](Rule& r) { r.minBulge = 0.8f; }); },
                   Line({kL, kR}), Miss::TooStraight},
        StrokeCase{"curve wanted: arc either way up",
                   [] { return With(Connect(), [](Rule& r) { r.minBulge = 0.8f; }); },
                   Arc(kR, kL, -1.2f), Miss::None},
        StrokeCase{"arch wanted: arch", [] { return With(Connect(), [](Rule& r) { r.rise = 1; }); },
                   Arc(kL, kR, 1.5f), Miss::None},
        StrokeCase{"arch wanted: flat", [] { return With(Connect(), [](Rule& r) { r.rise = 1; }); },
                   Arc(kL, kR, 0.5f), Miss::TooStraight},
        StrokeCase{"smile wanted: u",
                   [] { return With(Connect(), [](Rule& r) { r.rise = -0.5f; }); },
                   Arc(kR, kL, -0.8f), Miss::None},
        StrokeCase{"smile wanted: frown",
                   [] { return With(Connect(), [](Rule& r) { r.rise = -0.5f; }); },
                   Arc(kL, kR, 0.8f), Miss::TooStraight}),
    [](const auto& info) {
        std::string name = info.param.what;
        // Drops everything but letters and digits, since test names may not hold spaces or
        // punctuation. Two descriptions in one suite must differ in more than what is dropped. The
        // cast is needed because isalnum is undefined for negative char values.
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

// Keeps the end regions of Connect() and changes the kind, so a stroke has to join both ends as
// well as stay out of the box. The box is centred on (0, 0), which is the `lit` value expected
// when it is crossed.
Rule AvoidPuddle() {
    return With(Connect(), [](Rule& r) {
        r.kind = Rule::Kind::Avoid;
        r.clear = {Region::Box(-0.8f, -0.6f, 0.8f, 0.6f, "puddle")};
    });
}

// In the corner case no recorded point is inside the puddle: (-0.4, 0.9) is above it and (0.9,
// 0.3) is to its right. The segment between them drops below y = 0.6 at x = 0.25 and cuts the
// corner, so the rule must test segments and not just points. The arch clears the box, being at y
// = 1.26 where x = 0.8.
INSTANTIATE_TEST_SUITE_P(
    Avoid, StrokeRuleTest,
    ::testing::Values(
        StrokeCase{"over the top", AvoidPuddle, Arc(kL, kR, 1.5f), Miss::None},
        StrokeCase{"round the bottom, backwards", AvoidPuddle, Arc(kR, kL, -1.5f), Miss::None},
        StrokeCase{"straight through", AvoidPuddle, Line({kL, kR}), Miss::Crossed, Vector2(0, 0)},
        StrokeCase{"clips its corner between two points", AvoidPuddle,
                   Stroke{kL, {-0.4f, 0.9f}, {0.9f, 0.3f}, {1.6f, 0}, kR}, Miss::Crossed,
                   Vector2(0, 0)}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

// The sky box runs from (-4, 2) to (4, 8), so its centre is (0, 5), the region expected when a sun
// is drawn too low. The size limits cannot be radii, as a ring of radius 0.8 passes a minimum of
// 1.
Rule Sun() {
    return With(Loop(), [](Rule& r) {
        r.round = true;
        r.minSize = 1;
        r.maxSize = 4;
        r.within = Region::Box(-4, 2, 4, 8, "sky");
    });
}
// Leaves `round` unset, which is what lets a square pass as a wheel. The hub at (1, 0) must end up
// inside the loop.
Rule Wheel() {
    return With(Loop(), [](Rule& r) {
        r.minSize = 1.2f;
        r.around = Vector2(1, 0);
    });
}
// The corners of the present are 1.414 from its centre, which matters for the case that cuts
// across them.
Rule Ribbon() {
    Rule r;
    r.kind = Rule::Kind::Enclose;
    r.target = Region::Box(-1, -1, 1, 1, "present");
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Loops, StrokeRuleTest,
    ::testing::Values(
        StrokeCase{"sun: round, anticlockwise", Sun, Ring({0, 5}, 1, 1), Miss::None},
        StrokeCase{"sun: clockwise, elsewhere in the sky", Sun,
                   Ring({-2.5f, 6.5f}, 0.8f, 0.8f, 0, -1.05f), Miss::None},
        StrokeCase{"sun: big and wobbly", Sun, Ring({1, 5}, 1.7f, 1.6f, 200, 1.05f, 0.05f),
                   Miss::None},
        StrokeCase{"sun: a gap left at the top", Sun, Ring({0, 5}, 1, 1, 100, 0.93f), Miss::None},
        StrokeCase{"sun: an open arc", Sun, Ring({0, 5}, 1, 1, 0, 0.6f), Miss::NotClosed},
        StrokeCase{"sun: a dot", Sun, Ring({0, 5}, 0.2f, 0.2f), Miss::WrongSize},
        StrokeCase{"sun: fills the screen", Sun, Ring({0, 5}, 3, 2.9f), Miss::WrongSize},
        StrokeCase{"sun: a long thin oval", Sun, Ring({0, 5}, 2, 0.45f), Miss::NotRound},
        StrokeCase{"sun: in the ground", Sun, Ring({0, 1}, 1, 1), Miss::Outside, Vector2(0, 5)},
        StrokeCase{"sun: a zigzag", Sun, Zigzag({-1, 4}, 2, 1.5f, 12), Miss::NotClosed},
        StrokeCase{"sun: a scribble over itself", Sun,
                   Line({{-1, 4}, {1, 5}, {-1, 5}, {1, 4}, {-1, 4.5f}, {1.2f, 4.6f}}),
                   Miss::NotRound},
        StrokeCase{"wheel: square, round the hub", Wheel,
                   Line({{0, -1}, {2, -1}, {2, 1}, {0, 1}, {0, -1}}), Miss::None},
        StrokeCase{"wheel: beside the hub", Wheel, Ring({-2, 0}, 0.8f, 0.8f), Miss::NotAround},
        StrokeCase{"wheel: a swipe across", Wheel, Line({{-4, 0}, {4, 0}}), Miss::NotClosed},
        StrokeCase{"ribbon: round the present", Ribbon, Ring({0, 0}, 1.8f, 1.6f), Miss::None},
        StrokeCase{"ribbon: other way, oval", Ribbon, Ring({0.2f, 0}, 2.2f, 1.5f, 0, -1.05f),
                   Miss::None},
        StrokeCase{"ribbon: round a corner only", Ribbon, Ring({1, 1}, 0.9f, 0.9f), Miss::NotAround,
                   Vector2(0, 0)},
        StrokeCase{"ribbon: cuts across its corners", Ribbon, Ring({0, 0}, 1.3f, 1.3f),
                   Miss::NotAround, Vector2(0, 0)}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

/// A rainbow: an arch from cloud to cloud, or from ground to ground.
Rule Rainbow() {
    Rule clouds = With(Connect(), [](Rule& r) { r.rise = 1; });
    // Copied after `rise` is set, so the ground option asks for the same arch and differs just in
    // its two ends.
    Rule ground = clouds;
    ground.from = Region::Box(-5, -3, -1, -2, "ground left");
    ground.to = Region::Box(1, -3, 5, -2, "ground right");
    Rule r;
    r.kind = Rule::Kind::AnyOf;
    r.options = {clouds, ground};
    return r;
}

// Both ends must come from the same option, so an arch from a cloud to the ground fails although
// each end touches some region. The flat line reaches both clouds and lacks just the rise, whereas
// it misses the ground option's ends altogether. The verdict therefore comes from the clouds
// option, as TooStraight.
INSTANTIATE_TEST_SUITE_P(
    AnyOf, StrokeRuleTest,
    ::testing::Values(StrokeCase{"cloud to cloud", Rainbow, Arc(kL, kR, 2), Miss::None},
                      StrokeCase{"ground to ground, backwards", Rainbow,
                                 Arc({3, -2.5f}, {-3, -2.5f}, 4), Miss::None},
                      StrokeCase{"cloud to ground", Rainbow, Arc(kL, {3, -2.5f}, 2),
                                 Miss::MissedEnd},
                      StrokeCase{"flat between the clouds: the closest option explains", Rainbow,
                                 Line({kL, kR}), Miss::TooStraight}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

// The stops are listed left to right, and `ordered` makes that sequence matter. They are 0.4 in
// radius, so a straight line along y = 0 passes the middle one at a distance of 1.
Rule Stars() {
    Rule r;
    r.kind = Rule::Kind::Through;
    r.ordered = true;
    r.stops = {Region::Circle({-2, 0}, 0.4f), Region::Circle({0, 1}, 0.4f),
               Region::Circle({2, 0}, 0.4f)};
    return r;
}

// The whole sequence may be run backwards, but not shuffled. The last stroke touches all three
// circles and still fails: after the left stop it goes straight to the right one at y = 0, without
// passing the middle again. That middle stop is the one reported.
INSTANTIATE_TEST_SUITE_P(
    Through, StrokeRuleTest,
    ::testing::Values(StrokeCase{"in order", Stars, Line({{-2, 0}, {0, 1}, {2, 0}}), Miss::None},
                      StrokeCase{"in order from the other end", Stars,
                                 Line({{2, 0}, {0, 1}, {-2, 0}}), Miss::None},
                      StrokeCase{"one left out", Stars, Line({{-2, 0}, {2, 0}}), Miss::MissedPoint,
                                 Vector2(0, 1)},
                      StrokeCase{"out of turn", Stars, Line({{0, 1}, {-2, 0}, {2, 0}}),
                                 Miss::MissedPoint, Vector2(0, 1)}),
    [](const auto& info) {
        std::string name = info.param.what;
        std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
        return name;
    });

// The same stripping as the lambdas above, as a function that the later StrokeCase suites share.
std::string CaseName(const ::testing::TestParamInfo<StrokeCase>& info) {
    std::string name = info.param.what;
    std::erase_if(name, [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); });
    return name;
}

/// A finish line standing up across the middle.
Rule FinishLine(int times = 0) {
    Rule r;
    r.kind = Rule::Kind::Crosses;
    r.lineFrom = {0, -1};
    r.lineTo = {0, 1};
    // Zero asks for at least one crossing; a higher number is an exact count, so both fewer and
    // more are misses.
    r.times = times;
    return r;
}

/// Over the finish line, back, and over again, climbing.
Stroke ThreeTimesOver() {
    // The three legs meet x = 0 at y = -0.45, -0.1 and 0.35, all within the finish line's span of
    // -1 to 1.
    return Line({{-1, -0.6f}, {1, -0.3f}, {-1, 0.1f}, {1, 0.6f}});
}

// A crossing means ending up on the other side. Touching the line or running along it and turning
// back counts as none; passing through a point on it, or along a stretch of it and out the far
// side, counts as one. The line has ends, so a stroke at y = 1.5 goes past it. The tap does go
// from one side to the other but is 0.1 long, and TooShort wins. NotCrossed points at the middle
// of the line, (0, 0).
INSTANTIATE_TEST_SUITE_P(
    Crosses, StrokeRuleTest,
    ::testing::Values(
        StrokeCase{"left to right", [] { return FinishLine(); }, Line({{-1, 0}, {1, 0}}),
                   Miss::None},
        StrokeCase{"right to left, slanting", [] { return FinishLine(); },
                   Line({{1, 0.8f}, {-1, -0.6f}}), Miss::None},
        StrokeCase{"stops short", [] { return FinishLine(); }, Line({{-2, 0}, {-0.2f, 0}}),
                   Miss::NotCrossed, Vector2(0, 0)},
        StrokeCase{"goes past its end", [] { return FinishLine(); }, Line({{-1, 1.5f}, {1, 1.5f}}),
                   Miss::NotCrossed, Vector2(0, 0)},
        StrokeCase{"touches it and turns back", [] { return FinishLine(1); },
                   Line({{-1, -0.5f}, {0, 0}, {-1, 0.5f}}), Miss::NotCrossed, Vector2(0, 0)},
        StrokeCase{"runs along it and back", [] { return FinishLine(1); },
                   Line({{-1, -0.5f}, {0, -0.5f}, {0, 0.5f}, {-1, 0.5f}}), Miss::NotCrossed},
        StrokeCase{"over it by a point right on it, once", [] { return FinishLine(1); },
                   Stroke{{-1, 0}, {0, 0}, {1, 0}}, Miss::None},
        StrokeCase{"over it along a stretch of it, once", [] { return FinishLine(1); },
                   Line({{-1, -0.5f}, {0, -0.5f}, {0, 0.5f}, {1, 0.5f}}), Miss::None},
        StrokeCase{"twice asked: there and back", [] { return FinishLine(2); },
                   Line({{-1, -0.5f}, {1, 0}, {-1, 0.5f}}), Miss::None},
        StrokeCase{"twice asked: once", [] { return FinishLine(2); }, Line({{-1, 0}, {1, 0}}),
                   Miss::NotCrossed, Vector2(0, 0)},
        StrokeCase{"twice asked: three times", [] { return FinishLine(2); }, ThreeTimesOver(),
                   Miss::CrossedTooOften},
        StrokeCase{"at least once: three times", [] { return FinishLine(); }, ThreeTimesOver(),
                   Miss::None},
        StrokeCase{"a tap on it", [] { return FinishLine(); }, Stroke{{-0.05f, 0}, {0.05f, 0}},
                   Miss::TooShort}),
    CaseName);

// With two crossings asked for, the mark has to be on the third. That leg runs from (-1, 0.1) to
// (1, 0.6) and meets the line at y = 0.35; the 0.05 tolerance rules out the earlier crossings at
// -0.45 and -0.1.
TEST(StrokeRuleCrosses, MarksTheCrossingTooMany) {
    auto v = Judge(FinishLine(2), ThreeTimesOver());
    ASSERT_EQ(v.miss, Miss::CrossedTooOften);
    ASSERT_TRUE(v.at);
    EXPECT_NEAR(v.at->x, 0, 1e-3f);
    EXPECT_NEAR(v.at->y, 0.35f, 0.05f) << "the third leg's crossing";
}

/// From `r0` out to `r1` round `c`, `turns` times (negative: clockwise).
Stroke Spiral(Vector2 c, float r0, float r1, float startDeg, float turns) {
    Stroke out;
    // Uses the same 48 steps a turn as Ring, so here too `turns` must be at least 1/48 either way
    // to keep n above 0.
    const int n = static_cast<int>(std::abs(turns) * 48);
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(i) / n;
        const float a = startDeg * kPi / 180 + 2 * kPi * turns * t;
        // The radius goes evenly from r0 at the first point to r1 at the last, so several turns do
        // not lie on top of one another.
        out.push_back(c + Vector2(std::cos(a), std::sin(a)) * (r0 + (r1 - r0) * t));
    }
    return out;
}
// Works on its own copy. Reversing swaps the start with the end and also flips the turning
// direction, so a counter-clockwise spiral out becomes a clockwise one in.
Stroke Reversed(Stroke s) {
    std::reverse(s.begin(), s.end());
    return s;
}

/// A rope wound counter-clockwise round a post at the origin.
Rule Winds(bool clockwise = false, float turns = 1) {
    Rule r;
    r.kind = Rule::Kind::Winds;
    r.around = Vector2(0, 0);
    r.clockwise = clockwise;
    r.turns = turns;
    return r;
}
/// The rope starts from its knot at (1, 0).
Rule WindsFromKnot(bool eitherEnd) {
    // `eitherEnd` is captured by reference, which is fine because With() runs the function before
    // this one returns.
    return With(Winds(), [&](Rule& r) {
        r.start = Region::Circle({1, 0}, 0.4f, "knot");
        r.eitherEnd = eitherEnd;
    });
}

// What counts is the angle swept round the point, not size or shape. 0.93 of a turn is enough and
// half a turn is not; a ring centred 3 away with radius 1 sweeps out and back for nothing. With
// `eitherEnd`, a stroke ending at the knot is judged as if drawn from it: the reversed spiral runs
// clockwise on screen yet passes a counter-clockwise rule. One that starts at the knot and turns
// clockwise is still WrongWay.
INSTANTIATE_TEST_SUITE_P(
    Winds, StrokeRuleTest,
    ::testing::Values(
        StrokeCase{"once round", [] { return Winds(); }, Ring({0, 0}, 1, 1, 90, 1.05f), Miss::None},
        StrokeCase{"big, squashed, wobbly", [] { return Winds(); },
                   Ring({0.5f, 0}, 3, 1.5f, 200, 1.05f, 0.05f), Miss::None},
        StrokeCase{"small", [] { return Winds(); }, Ring({0, 0}, 0.2f, 0.2f, 0, 1.05f), Miss::None},
        StrokeCase{"stops a little short", [] { return Winds(); }, Ring({0, 0}, 1, 1, 90, 0.93f),
                   Miss::None},
        StrokeCase{"the other way", [] { return Winds(); }, Ring({0, 0}, 1, 1, 90, -1.05f),
                   Miss::WrongWay},
        StrokeCase{"clockwise asked, clockwise drawn", [] { return Winds(true); },
                   Ring({0, 0}, 1, 1, 0, -1.05f), Miss::None},
        StrokeCase{"clockwise asked, the other way", [] { return Winds(true); },
                   Ring({0, 0}, 1, 1, 0, 1.05f), Miss::WrongWay},
        StrokeCase{"half way round", [] { return Winds(); }, Ring({0, 0}, 1, 1, 90, 0.5f),
                   Miss::NotAround},
        StrokeCase{"a loop beside the point", [] { return Winds(); }, Ring({3, 0}, 1, 1, 90, 1.05f),
                   Miss::NotAround},
        StrokeCase{"straight over the point", [] { return Winds(); }, Line({{-1, 0}, {1, 0}}),
                   Miss::NotAround},
        StrokeCase{"twice asked, twice round", [] { return Winds(false, 2); },
                   Spiral({0, 0}, 0.5f, 1.5f, 0, 2.05f), Miss::None},
        StrokeCase{"twice asked, once round", [] { return Winds(false, 2); },
                   Ring({0, 0}, 1, 1, 90, 1.05f), Miss::NotAround},
        StrokeCase{"from the knot", [] { return WindsFromKnot(false); },
                   Spiral({0, 0}, 1, 2, 0, 1.1f), Miss::None},
        StrokeCase{"towards the knot, not allowed", [] { return WindsFromKnot(false); },
                   Reversed(Spiral({0, 0}, 1, 2, 0, 1.1f)), Miss::MissedStart, Vector2(1, 0)},
        StrokeCase{"towards the knot, allowed", [] { return WindsFromKnot(true); },
                   Reversed(Spiral({0, 0}, 1, 2, 0, 1.1f)), Miss::None},
        StrokeCase{"from the knot the other way, allowed ends", [] { return WindsFromKnot(true); },
                   Spiral({0, 0}, 1, 2, 0, -1.1f), Miss::WrongWay},
        StrokeCase{"nowhere near the knot", [] { return WindsFromKnot(true); },
                   Spiral({0, 0}, 2, 3, 90, 1.1f), Miss::MissedStart, Vector2(1, 0)},
        StrokeCase{"one point", [] { return Winds(); }, Stroke{{1, 0}}, Miss::TooShort}),
    CaseName);

// The dog's circle covers x from 1 to 2, and the bird's box has its centre at (-1, 2.5). Those
// centres are what the cases expect to see lit.
Rule CatNotDog() {
    Rule r;
    r.kind = Rule::Kind::Enclose;
    r.target = Region::Circle({-1, 0}, 0.5f, "cat");
    r.exclude = {Region::Circle({1.5f, 0}, 0.5f, "dog"), Region::Box(-1.5f, 2, -0.5f, 3, "bird")};
    return r;
}

// Partly holding an excluded region is already a miss: the ring centred at -0.6 reaches x = 1.3,
// past the dog's near edge at 1 but short of its centre at 1.5. Missing the target takes
// precedence, so a ring round the dog alone is reported as NotAround the cat and not as
// HeldExcluded.
INSTANTIATE_TEST_SUITE_P(
    EncloseExcept, StrokeRuleTest,
    ::testing::Values(
        StrokeCase{"round the cat", CatNotDog, Ring({-1, 0}, 1, 1, 90, 1.05f), Miss::None},
        StrokeCase{"round the cat, clockwise and snug", CatNotDog,
                   Ring({-1, 0}, 0.8f, 0.8f, 0, -1.05f), Miss::None},
        StrokeCase{"round cat and dog", CatNotDog, Ring({0.25f, 0}, 2.6f, 1.2f, 90, 1.05f),
                   Miss::HeldExcluded, Vector2(1.5f, 0)},
        StrokeCase{"round the cat, cutting into the dog", CatNotDog,
                   Ring({-0.6f, 0}, 1.9f, 1.2f, 90, 1.05f), Miss::HeldExcluded, Vector2(1.5f, 0)},
        StrokeCase{"round cat and bird", CatNotDog, Ring({-1, 1.3f}, 1.2f, 2.2f, 90, 1.05f),
                   Miss::HeldExcluded, Vector2(-1, 2.5f)},
        StrokeCase{"round the dog only", CatNotDog, Ring({1.5f, 0}, 1, 1, 90, 1.05f),
                   Miss::NotAround, Vector2(-1, 0)}),
    CaseName);

/// Across the gap above the wall, and from the left to the right.
Rule OverTheWall() {
    Rule cross;
    cross.kind = Rule::Kind::Crosses;
    // The gap runs from y = 0.8 to 2.5, and its middle, 1.65, is where a missed crossing is shown.
    cross.lineFrom = {0, 0.8f};
    cross.lineTo = {0, 2.5f};
    Rule r;
    r.kind = Rule::Kind::AllOf;
    // Both parts judge the same whole stroke, so it has to join the ends and pass through the gap.
    r.options = {Connect(), cross};
    return r;
}

// At x = 0 the passing arches are at y = 1.5 and 1.2, inside the gap; the flat line at 0 is under
// it and the 3.5 arch is over it. The arch that ends at (1, 0) does get through the gap, at about
// y = 1.33, so its miss comes from the connect part.
INSTANTIATE_TEST_SUITE_P(
    AllOf, StrokeRuleTest,
    ::testing::Values(
        StrokeCase{"an arch over", OverTheWall, Arc(kL, kR, 1.5f), Miss::None},
        StrokeCase{"an arch over, backwards", OverTheWall, Arc(kR, kL, 1.2f), Miss::None},
        StrokeCase{"straight through the wall", OverTheWall, Line({kL, kR}), Miss::NotCrossed,
                   Vector2(0, 1.65f)},
        StrokeCase{"over, but short of the end", OverTheWall, Arc(kL, {1, 0}, 1.5f),
                   Miss::MissedEnd, kR},
        StrokeCase{"too high over", OverTheWall, Arc(kL, kR, 3.5f), Miss::NotCrossed}),
    CaseName);

TEST(StrokeRuleAllOf, ExplainsByItsFurthestPartWhenAnOption) {
    // Of a failed allOf and a plain connect elsewhere, the allOf that got its first part
    // right explains the miss.
    Rule elsewhere = Connect();
    elsewhere.from = Region::Circle({-2, -3}, 0.5f);
    elsewhere.to = Region::Circle({2, -3}, 0.5f);
    Rule either;
    either.kind = Rule::Kind::AnyOf;
    // The option that explains nothing is listed first, so taking the first failure would give the
    // wrong verdict. The stroke at y = 0 is 3 away from both of its end circles.
    either.options = {elsewhere, OverTheWall()};
    auto v = Judge(either, Line({kL, kR}));
    EXPECT_EQ(v.miss, Miss::NotCrossed);
}

TEST(HiddenPointsExplain, NamesTheMarkMissedThenTheWallTouched) {
    const std::vector<Vector2> marks{{-2, 0}, {0, 0}, {2, 0}};
    // Given as corner, width and height, so the walls span -5 to 5 across and -3 to 3 up.
    const engine::Rect walls{-5, -3, 10, 6};
    // The stroke ends at x = 0.5, which leaves the third mark 1.5 away, well beyond the 0.45
    // reach.
    auto missed = drawmode::ExplainHiddenPoints(Line({{-2.5f, 0}, {0.5f, 0}}), marks, 0.45f, walls);
    EXPECT_EQ(missed.miss, Miss::MissedPoint);
    ASSERT_TRUE(missed.region);
    EXPECT_EQ(missed.region->centre, Vector2(2, 0));
    // Passes all three marks first, so that the wall is what remains to explain.
    auto wall = drawmode::ExplainHiddenPoints(Line({{-2.5f, 0}, {2.5f, 0}, {2.5f, -4}}), marks,
                                              0.45f, walls);
    EXPECT_EQ(wall.miss, Miss::TouchedWall);
    ASSERT_TRUE(wall.at);
    // The point named is where the segment meets the wall, not the stroke's last point at y = -4.
    EXPECT_NEAR(wall.at->y, -3, 1e-3f) << "where it reached the wall";
    EXPECT_FALSE(Judge(Rule{}, Line({{-2.5f, 0}, {2.5f, 0}})).solved())
        << "undeclared levels are judged by their triggers, never here";
}

TEST(HintNudge, SecondFailureThenEveryThird) {
    // Indexed by the number of failures so far: true at 2, then at 5 and 8, and false at 0.
    const bool expected[] = {false, false, true, false, false, true, false, false, true};
    for (int failures = 0; failures < 9; ++failures)
        EXPECT_EQ(drawmode::NudgeAfterFailure(failures), expected[failures]) << failures;
}

// `error` is a fragment that must occur somewhere in the message, so the wording around it can
// change without touching the table.
struct ReadCase {
    const char* json;
    const char* error;  // empty: reads
};

class StrokeRuleReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StrokeRuleReadTest, ReadsSoundRulesAndNamesWhatIsWrong) {
    Rule rule;
    const std::string err = drawmode::ReadRule(engine::json::parse(GetParam().json), rule);
    // Wrapped in a std::string because comparing two const char pointers with == would compare
    // addresses, not text.
    if (std::string(GetParam().error).empty()) {
        EXPECT_EQ(err, "");
        Rule again;
        EXPECT_EQ(drawmode::ReadRule(drawmode::WriteRule(rule), again), "")
            << "writes what it reads";
        // Compares two written forms, so the key order and number layout of the input JSON need
        // not survive the trip.
        EXPECT_EQ(drawmode::WriteRule(again), drawmode::WriteRule(rule));
    } else {
        EXPECT_NE(err.find(GetParam().error), std::string::npos) << err;
    }
}

// There is no name function here, so these tests are numbered by position, and a row added in the
// middle renumbers those after it. Unknown keys are errors, which catches a slip like "abve" that
// would otherwise lose its limit unnoticed. Limits that contradict each other, such as above 2
// with below 1, are refused on reading. Errors inside a list carry their place, as in
// "options"[0].
INSTANTIATE_TEST_SUITE_P(
    Data, StrokeRuleReadTest,
    ::testing::Values(
        ReadCase{R"({"kind": "connect", "from": {"circle": [0, 0, 1]}, "to": {"rect": [1, 1, 2, 2]},
                     "below": 0.5, "clear": [{"polygon": [[0, 0], [1, 0], [0, 1]]}], "minBulge": 0.4})",
                 ""},
        ReadCase{R"({"kind": "anyOf", "options": [{"kind": "loop", "round": true, "minSize": 1,
                     "maxSize": 3, "within": {"object": "Scene/Sky", "pad": 0.2}, "around": [0, 4]},
                     {"kind": "enclose", "target": {"name": "gift", "circle": [0, 0, 1]}}]})",
                 ""},
        ReadCase{R"({"kind": "through", "regions": [{"circle": [0, 0, 1]}], "ordered": true})", ""},
        ReadCase{R"({"kind": "through", "regions": []})", "non-empty list of \"regions\""},
        ReadCase{R"({"kind": "spiral"})", "unknown stroke rule kind \"spiral\""},
        ReadCase{R"({"from": {"circle": [0, 0, 1]}})", "needs a \"kind\""},
        ReadCase{R"({"kind": "connect", "to": {"circle": [0, 0, 1]}})", "needs a \"from\" region"},
        ReadCase{R"({"kind": "connect", "from": {"circle": [0, 0]}, "to": {"circle": [0, 0, 1]}})",
                 "\"from\": \"circle\" must be a list of 3 numbers"},
        ReadCase{R"({"kind": "connect", "from": {"circle": [0, 0, 1], "rect": [0, 0, 1, 1]},
                     "to": {"circle": [0, 0, 1]}})",
                 "exactly one of"},
        ReadCase{
            R"({"kind": "connect", "from": {"rect": [2, 0, 1, 1]}, "to": {"circle": [0, 0, 1]}})",
            "right > left"},
        ReadCase{R"({"kind": "connect", "from": {"circle": [0, 0, 1]}, "to": {"circle": [2, 0, 1]},
                     "abve": 1})",
                 "unknown key \"abve\""},
        ReadCase{R"({"kind": "connect", "from": {"circle": [0, 0, 1]}, "to": {"circle": [2, 0, 1]},
                     "above": 2, "below": 1})",
                 "no stroke can pass"},
        ReadCase{R"({"kind": "avoid", "from": {"circle": [0, 0, 1]}, "to": {"circle": [2, 0, 1]}})",
                 "needs the regions to keep \"clear\" of"},
        ReadCase{R"({"kind": "loop", "minSize": 3, "maxSize": 1})", "must make a range"},
        ReadCase{R"({"kind": "loop", "target": {"circle": [0, 0, 1]}})",
                 "belongs to an enclose rule"},
        ReadCase{R"({"kind": "enclose"})", "needs a \"target\" region"},
        ReadCase{R"({"kind": "anyOf", "options": []})", "non-empty list"},
        ReadCase{R"({"kind": "anyOf", "options": [{"kind": "loop", "round": "yes"}]})",
                 "\"options\"[0]: \"round\" must be true or false"},
        ReadCase{R"({"kind": "loop", "within": {"object": ""}})", "an object's path"},
        ReadCase{R"({"kind": "crosses", "line": [[0, -1], [0, 1]], "times": 2})", ""},
        ReadCase{R"({"kind": "crosses", "line": [[0, -1]]})", "needs a \"line\""},
        ReadCase{R"({"kind": "crosses", "line": [[0, -1], [0, "1"]]})", "numbers only"},
        ReadCase{R"({"kind": "crosses", "line": [[1, 1], [1, 1]]})", "both ends in one place"},
        ReadCase{R"({"kind": "crosses", "line": [[0, -1], [0, 1]], "times": 0})",
                 "whole number from 1 up"},
        ReadCase{R"({"kind": "crosses", "line": [[0, -1], [0, 1]], "times": 1.5})",
                 "whole number from 1 up"},
        ReadCase{R"({"kind": "winds", "around": [0, 0], "direction": "clockwise", "turns": 2,
                     "from": {"circle": [1, 0, 0.4]}, "eitherEnd": true})",
                 ""},
        ReadCase{R"({"kind": "winds", "around": [0, 0], "direction": "counterclockwise"})", ""},
        ReadCase{R"({"kind": "winds", "direction": "clockwise"})", "needs the point"},
        ReadCase{R"({"kind": "winds", "around": [0, 0], "direction": "clockwize"})",
                 "\"clockwise\" or \"counterclockwise\""},
        ReadCase{R"({"kind": "winds", "around": [0, 0]})", "needs a \"direction\""},
        ReadCase{R"({"kind": "winds", "around": [0, 0], "direction": "clockwise", "turns": 0})",
                 "\"turns\" must be above 0"},
        ReadCase{R"({"kind": "winds", "around": [0, 0], "direction": "clockwise",
                     "eitherEnd": true})",
                 "needs a \"from\" region"},
        ReadCase{R"({"kind": "enclose", "target": {"circle": [0, 0, 1]},
                     "exclude": [{"name": "dog", "rect": [2, 0, 3, 1]}]})",
                 ""},
        ReadCase{R"({"kind": "enclose", "target": {"circle": [0, 0, 1]}, "exclude": [{}]})",
                 "\"exclude\"[0]: a region needs exactly one of"},
        ReadCase{R"({"kind": "loop", "exclude": [{"circle": [0, 0, 1]}]})",
                 "\"exclude\" belongs to an enclose rule"},
        ReadCase{R"({"kind": "allOf", "options": [{"kind": "crosses", "line": [[0, 0], [0, 1]]},
                     {"kind": "through", "regions": [{"circle": [0, 0, 1]}]}]})",
                 ""},
        ReadCase{R"({"kind": "allOf", "options": []})", "an allOf rule needs a non-empty list"},
        ReadCase{R"({"kind": "allOf", "options": [{"kind": "winds"}]})", "\"options\"[0]: "},
        ReadCase{R"({"kind": "allOf", "option": []})", "unknown key \"option\" in an allOf rule"}));

// Object regions take two steps: ReadRule accepts the path without looking it up, and
// ResolveRegions then asks the given function for the box. Resolving has to come before Contains
// or Judge can use such a region.
TEST(StrokeRuleRegions, ObjectRegionsTakeTheirPictureBoxOrSayWhatIsMissing) {
    Rule rule;
    ASSERT_EQ(drawmode::ReadRule(engine::json::parse(R"({"kind": "enclose",
        "target": {"object": "Scene/Gift", "pad": 0.5}})"),
                                 rule),
              "");
    // Stands in for the scene: it knows one object, a box from -1 to 1 both ways, and answers with
    // no value for anything else.
    auto boxes = [](const std::string& path) -> std::optional<engine::Rect> {
        if (path == "Scene/Gift") return engine::Rect{-1, -1, 2, 2};
        return std::nullopt;
    };
    ASSERT_EQ(drawmode::ResolveRegions(rule, boxes), "");
    // A pad of 0.5 moves the sides out to 1.5, so 1.4 is inside and 1.6 is not. The grown box
    // keeps square corners: (1.4, 1.4) is 0.57 from the old corner and would fall outside a
    // rounded one.
    EXPECT_TRUE(rule.target.Contains({1.4f, 1.4f})) << "grown by its pad";
    EXPECT_FALSE(rule.target.Contains({1.6f, 0}));
    // The padded corners are 2.12 from the centre, so a ring of radius 2.4 holds the whole box.
    EXPECT_TRUE(Judge(rule, Ring({0, 0}, 2.4f, 2.4f)).solved());

    Rule missing;
    ASSERT_EQ(drawmode::ReadRule(engine::json::parse(R"({"kind": "connect",
        "from": {"circle": [0, 0, 1]}, "to": {"object": "Scene/Nothing"}})"),
                                 missing),
              "");
    // The unknown object shows up here and not in ReadRule, and the message has to name its path
    // so that the level's author can find it.
    EXPECT_NE(drawmode::ResolveRegions(missing, boxes).find("Scene/Nothing"), std::string::npos);

    Rule nested;
    ASSERT_EQ(drawmode::ReadRule(engine::json::parse(R"({"kind": "allOf", "options": [
        {"kind": "enclose", "target": {"circle": [5, 5, 1]}, "exclude": [{"object": "Scene/Gift"}]},
        {"kind": "winds", "around": [0, 0], "direction": "clockwise",
         "from": {"object": "Scene/Nothing"}}]})"),
                                 nested),
              "");
    // Resolving has to go down into nested options, and the missing object is in the second one.
    EXPECT_NE(drawmode::ResolveRegions(nested, boxes).find("Scene/Nothing"), std::string::npos)
        << "a winding stroke's start is resolved too";
    // The excluded region belongs to the first option and is expected to have its box even though
    // the call as a whole returned an error for the second.
    EXPECT_TRUE(nested.options[0].exclude[0].Contains({0.5f, 0.5f})) << "and what to leave out";
}

}  // namespace
