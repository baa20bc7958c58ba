/*
 * Makes a moving see-through hole in a sprite by rewriting pixel alpha on the CPU. Start swaps the
 * sprite for one drawn from a private copy of the texture. After that, each late update maps the
 * lens to picture pixels, restores the old hole, cuts the new one and uploads the area both touch.
 * The untouched original pixels are the source for restoring and cutting alike, so alpha loss
 * never builds up as the lens moves.
 */
#include "modes/lens_cover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "modes/glass_lens.h"

using engine::Color32;

void LensCover::Start() {
    if (!MakeWorkingCopy()) return;
    // Cuts at once, so a lens that is already shown has its hole without waiting for the next late
    // update.
    LateUpdate();
}

bool LensCover::MakeWorkingCopy() {
    renderer_ = GetComponent<engine::SpriteRenderer>();
    const std::string where = "LensCover '" + gameObject().Path() + "': ";
    if (!renderer_ || !renderer_->sprite) {
        engine::Debug::LogError(where + "needs a SpriteRenderer with a sprite");
        return false;
    }
    const std::shared_ptr<engine::Sprite> sprite = renderer_->sprite;
    engine::Texture2D* source = sprite->texture2D();
    if (!source) {
        engine::Debug::LogError(where + "its sprite's texture has no readable pixels");
        return false;
    }
    w_ = source->width();
    h_ = source->height();
    original_ = source->GetPixels32();
    working_ = original_;
    texture_ = std::make_shared<engine::Texture2D>(w_, h_);
    texture_->filterMode = source->filterMode;
    texture_->name = source->name + " (lens)";
    texture_->SetPixels32(working_);
    texture_->Apply();
    // Rect, pivot and pixels per unit carry over, so the cover keeps its size and place while it
    // draws from the copy.
    renderer_->sprite =
        engine::Sprite::Create(texture_, sprite->rect(), sprite->pivot(), sprite->pixelsPerUnit());
    return true;
}

bool LensCover::LensOnPicture(Circle& out) const {
    const GlassLens* lens = GlassLens::Shown();
    if (!lens || !renderer_ || !renderer_->sprite) return false;
    const engine::Sprite& sprite = *renderer_->sprite;
    const engine::Vector2 local = transform().InverseTransformPoint(lens->worldCenter());
    const engine::Rect bounds = sprite.localBounds();
    const float ppu = sprite.pixelsPerUnit();
    const engine::Vector3 scale = transform().lossyScale();
    const float localPerWorld = 1.0f / std::max(1e-4f, std::fabs(scale.x));
    // The distance from the sprite's lower-left corner becomes pixels, then the rect's origin is
    // added because the sprite may be only a part of its texture.
    out.x = sprite.rect().x + (local.x - bounds.x) * ppu;
    out.y = sprite.rect().y + (local.y - bounds.y) * ppu;
    // A lens radius of 1 on a cover scaled by 2 with 100 pixels per unit gives 1 * 0.5 * 100 = 50
    // pixels.
    out.radius = lens->radius * localPerWorld * ppu;
    out.soft = std::max(0.0f, lens->softEdge) * localPerWorld * ppu;
    return out.radius > 0;
}

void LensCover::LateUpdate() {
    if (!texture_) return;
    Circle circle;
    const bool shown = LensOnPicture(circle);
    if (shown && hasLast_ && circle == last_) return;
    const erase::PixelBox before = hole_;
    // Must come before Cut, which leaves pixels outside the new circle alone; the trail of the old
    // hole would otherwise stay transparent.
    Restore(before);
    hole_ = shown ? Cut(circle) : erase::PixelBox{};
    last_ = circle;
    hasLast_ = shown;
    Upload(before.Union(hole_));
}

void LensCover::Restore(const erase::PixelBox& box) {
    for (int y = box.y0; y < box.y1; ++y) {
        const size_t row = static_cast<size_t>(y) * w_;
        std::copy(original_.begin() + static_cast<std::ptrdiff_t>(row + box.x0),
                  original_.begin() + static_cast<std::ptrdiff_t>(row + box.x1),
                  working_.begin() + static_cast<std::ptrdiff_t>(row + box.x0));
    }
}

// Inside the rim the cover is fully see-through; across the rim its own alpha comes back
// linearly, so the lens has a soft edge instead of a jagged one.
erase::PixelBox LensCover::Cut(const Circle& c) {
    // The upper bounds are exclusive. With c.x = 10.5 and radius 3, x runs from 7 up to but not
    // including 15. Clamping to the picture leaves no pixels to visit when the circle lies wholly
    // outside it.
    const erase::PixelBox box{std::clamp(static_cast<int>(std::floor(c.x - c.radius)), 0, w_),
                              std::clamp(static_cast<int>(std::floor(c.y - c.radius)), 0, h_),
                              std::clamp(static_cast<int>(std::ceil(c.x + c.radius)) + 1, 0, w_),
                              std::clamp(static_cast<int>(std::ceil(c.y + c.radius)) + 1, 0, h_)};
    const float r2 = c.radius * c.radius;
    const float inner = std::max(0.0f, c.radius - c.soft);
    const float inner2 = inner * inner;
    for (int y = box.y0; y < box.y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - c.y;
        Color32* row = working_.data() + static_cast<size_t>(y) * w_;
        const Color32* from = original_.data() + static_cast<size_t>(y) * w_;
        for (int x = box.x0; x < box.x1; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - c.x;
            const float d2 = dx * dx + dy * dy;
            if (d2 >= r2 || from[x].a == 0) continue;
            float keep = 0;
            // With radius 10 and soft 4 the inner radius is 6, so a pixel 8 away keeps (8 - 6) / 4
            // = 0.5 of its alpha: 200 becomes 100. The lower limit on the divisor prevents
            // division by zero when there is no soft edge.
            if (d2 > inner2) keep = (std::sqrt(d2) - inner) / std::max(1e-4f, c.radius - inner);
            row[x].a = static_cast<uint8_t>(std::lround(from[x].a * std::clamp(keep, 0.0f, 1.0f)));
        }
    }
    return box;
}

void LensCover::Upload(const erase::PixelBox& box) {
    if (box.empty()) return;
    const int bw = box.x1 - box.x0, bh = box.y1 - box.y0;
    // The box is packed row after row without gaps, since rows in the working pixels lie a full
    // picture width apart.
    scratch_.resize(static_cast<size_t>(bw) * bh);
    for (int y = 0; y < bh; ++y) {
        const Color32* row = working_.data() + static_cast<size_t>(box.y0 + y) * w_ + box.x0;
        std::copy(row, row + bw, scratch_.begin() + static_cast<std::ptrdiff_t>(y) * bw);
    }
    texture_->SetPixels32(box.x0, box.y0, bw, bh, scratch_);
    texture_->Apply();
}
