// The toast: a dark pill with white text near the bottom of the screen. Drawn over every
// canvas but never hit-tested, so it never takes a tap.
#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/device/toast.h"
#include "engine/ui/text_block.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

namespace {

constexpr float kFontPixels = 40;  // at the 1080 x 1920 reference
constexpr float kPadX = 40, kPadY = 24;
constexpr float kCentreFromTop = 0.85f;  // fraction of the screen height
constexpr int kCornerSegments = 8;
const Color kPill{0.10f, 0.10f, 0.12f, 0.85f};

// The smaller ratio wins, so the toast shrinks to suit the tighter side: 540 x 1920 gives min(0.5,
// 1) = 0.5.
float ReferenceScale() {
    return std::min(static_cast<float>(Screen::width) / 1080.0f,
                    static_cast<float>(Screen::height) / 1920.0f);
}

// A rounded rectangle as a fan around its centre.
std::vector<UiVertex> Pill(const Rect& r, Color color) {
    // Half the shorter side turns the ends of a wide toast into half circles.
    float radius = std::min(r.height, r.width) / 2;
    Vector2 centre{r.x + r.width / 2, r.y + r.height / 2};
    // Listed in the order the angle sweeps. With y pointing down, 0 to 90 degrees covers the
    // bottom right, then follow bottom left, top left and top right.
    const Vector2 corners[4] = {{r.xMax() - radius, r.yMax() - radius},
                                {r.x + radius, r.yMax() - radius},
                                {r.x + radius, r.y + radius},
                                {r.xMax() - radius, r.y + radius}};
    std::vector<UiVertex> fan{{centre, color, {0, 0}}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= kCornerSegments; ++i) {
            // Corner 1 at step 4 gives 90 + 45 = 135 degrees, the middle of the bottom-left arc.
            float a = (90.0f * c + 90.0f * i / kCornerSegments) * Mathf::Deg2Rad;
            Vector2 p = corners[c] + Vector2{std::cos(a), std::sin(a)} * radius;
            fan.push_back({p, color, {0, 0}});
        }
    // Repeats the first rim point to close the outline; without it the wedge between the last and
    // first rim points would stay open.
    fan.push_back(fan[1]);
    return fan;
}

}  // namespace

void DrawToast(DrawContext& context) {
    auto toast = Toast::Current();
    if (!toast || toast->text.empty() || toast->alpha <= 0) return;
    float scale = ReferenceScale();
    TextStyle style;
    // The floor of 1 keeps a tiny screen from rounding the font size down to 0.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(kFontPixels * scale)));
    style.column = 1;
    float width = static_cast<float>(context.width()),
          height = static_cast<float>(context.height());
    auto block = RasterizeText(toast->text, style, static_cast<int>(width * 0.8f), 0);
    if (!block) return;
    // At scale 1 a 400 x 50 text block gives a 480 x 98 pill; on a 1080 x 1920 target its left
    // edge is at 300 and its top at 1632 - 49 = 1583.
    float w = block->width + 2 * kPadX * scale, h = block->height + 2 * kPadY * scale;
    Rect pill{(width - w) / 2, height * kCentreFromTop - h / 2, w, h};
    UiMesh background;
    background.AddFan(Pill(pill, {kPill.r, kPill.g, kPill.b, kPill.a * toast->alpha}));
    DrawMesh(context, background);
    UiMesh label;
    label.source = UiMesh::Source::Text;
    label.text = block;
    // Whole-pixel corners and a quad of exactly the block's size map each text pixel to one screen
    // pixel; a fractional position could blur the letters.
    float x = std::round(pill.x + kPadX * scale), y = std::round(pill.y + kPadY * scale);
    float bw = static_cast<float>(block->width), bh = static_cast<float>(block->height);
    Color white{1, 1, 1, toast->alpha};
    label.AddFan({{{x, y}, white, {0, 0}},
                  {{x + bw, y}, white, {1, 0}},
                  {{x + bw, y + bh}, white, {1, 1}},
                  {{x, y + bh}, white, {0, 1}}});
    DrawMesh(context, label);
}

}  // namespace engine
