#include "modes/delete/object_eraser.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "modes/delete/eraser.h"
#include "modes/delete/hint_object.h"

using engine::Color32;
using engine::Vector2;

namespace {

// The integer part towards zero; far-off points are held to a range an int can take.
int TowardsZero(float v) {
    // Converting a float beyond int's range is undefined, so the clamp comes first. -0.7 gives 0,
    // not -1.
    return static_cast<int>(std::clamp(v, -1.0e7f, 1.0e7f));
}

}  // namespace

void ObjectEraser::Awake() {
    LookUpParts();
}

// Fills only empty references: parts already assigned are kept, and the repeat call from Start
// looks up just what Awake did not find.
void ObjectEraser::LookUpParts() {
    if (!hintObject) hintObject = GetComponent<HintObject>();
    if (!m_Collider) m_Collider = GetComponent<engine::BoxCollider2D>();
    if (!spriteRend) spriteRend = GetComponent<engine::SpriteRenderer>();
}

void ObjectEraser::Start() {
    LookUpParts();
    if (!MakeWorkingCopy()) return;
    PlaceTouchArea();
    _totalPixel = static_cast<float>(erase::CountVisible(m_Texture->data(), w * h));
    if (_totalPixel <= 0)
        engine::Debug::LogWarning("ObjectEraser '" + gameObject().Path() +
                                  "': the picture has no visible pixels; nothing on it counts");
    Eraser::Instance()->AddObjectEraser(*this);
}

// A picture that cannot be erased stays as it is and takes no part in the verdict; the level
// remains playable and the log says which object to fix.
bool ObjectEraser::MakeWorkingCopy() {
    const std::string where = "ObjectEraser '" + gameObject().Path() + "': ";
    if (!spriteRend || !spriteRend->sprite) {
        engine::Debug::LogError(where + "needs a SpriteRenderer with a sprite");
        return false;
    }
    if (!m_Collider) {
        engine::Debug::LogError(where + "needs a BoxCollider2D sized to its sprite");
        return false;
    }
    // The cast gives null for a missing texture as well as for one of another type, so both end in
    // the error below.
    auto source = std::dynamic_pointer_cast<engine::Texture2D>(spriteRend->sprite->texture());
    if (!source) {
        engine::Debug::LogError(where + "its sprite's texture has no readable pixels");
        return false;
    }
    w = source->width();
    h = source->height();
    m_Texture = std::make_shared<engine::Texture2D>(w, h);
    m_Texture->filterMode = engine::FilterMode::Bilinear;
    m_Texture->wrapMode = engine::WrapMode::Clamp;
    m_Texture->name = source->name + " (erasable)";
    std::copy_n(source->data(), static_cast<size_t>(w) * h, m_Texture->EditPixels({0, 0, w, h}));
    m_Texture->Apply();
    // Erasing touches only the copy, so the source keeps the initial pixels. Holding it here keeps
    // them alive after the sprite is replaced.
    m_Original = std::move(source);
    ReplaceSprite();
    return true;
}

void ObjectEraser::ReplaceSprite() {
    engine::Rect rect =
        spriteRend->sprite ? spriteRend->sprite->rect() : engine::Rect{0, 0, float(w), float(h)};
    // The scale of 100 pixels per unit has to match the divisions in PlaceTouchArea.
    spriteRend->sprite = engine::Sprite::Create(m_Texture, rect, {0.5f, 0.5f}, 100.0f);
}

namespace {
// The grown margin of the touch area, and the slack that keeps a point exactly on a picture's
// edge (where a scrub starts) on its extent whatever rounding the screen mapping does.
constexpr float kTouchMargin = 0.26f;
constexpr float kEdgeSlack = 0.01f;
}  // namespace

void ObjectEraser::PlaceTouchArea() {
    engine::Transform& centre = _transform ? *_transform : transform();
    const engine::Vector3 pos = centre.position();
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    worldRect = {pos.x - fw / 200.0f - kTouchMargin, pos.y - fh / 200.0f - kTouchMargin,
                 fw / 100.0f + 2 * kTouchMargin, fh / 100.0f + 2 * kTouchMargin};
}

// A collider of no width or height maps nothing: every point lands on pixel 0 of that side.
Vector2 ObjectEraser::ToPixelSpace(Vector2 world) const {
    const engine::Bounds2D bounds = m_Collider->bounds();
    Vector2 local = world - bounds.min;
    // On a collider 2 units wide, a 200 pixel picture maps a point 0.5 from the left edge to pixel
    // 50. Points in the touch margin can fall outside the picture; VisitedBox clips them later.
    local.x = bounds.size.x > 0 ? local.x * (static_cast<float>(w) / bounds.size.x) : 0.0f;
    local.y = bounds.size.y > 0 ? local.y * (static_cast<float>(h) / bounds.size.y) : 0.0f;
    return local;
}

void ObjectEraser::UpdateLastPos(Vector2 cam) {
    isErased = true;
    // From the next step on the Eraser calls UpdateTexture, which starts from the lastPos set
    // below.
    isFirstLastPos = true;
    if (!m_Collider) return;
    Vector2 pixelPos = ToPixelSpace(cam);
    lastPos = {TowardsZero(pixelPos.x), TowardsZero(pixelPos.y)};
}

void ObjectEraser::UpdateTexture(Vector2 hitPoint, int erSize) {
    isErased = true;
    if (!m_Collider || !m_Texture) return;
    const engine::Bounds2D bounds = m_Collider->bounds();
    sizeHit = bounds.size;
    mousePos = ToPixelSpace(hitPoint);
    p = {TowardsZero(mousePos.x), TowardsZero(mousePos.y)};
    // EraseCapsule works out its own box; this one only feeds the values kept in start, end and
    // pixel.
    const erase::PixelBox box = erase::VisitedBox(lastPos, p, erSize, w, h);
    start = {box.x0, box.y0};
    end = {box.x1, box.y1};
    dir = {static_cast<float>(p.x - lastPos.x), static_cast<float>(p.y - lastPos.y)};

    // An empty region hands over the pixels without marking anything; the step's change is
    // marked once it is known.
    const erase::StepResult step =
        erase::EraseCapsule(m_Texture->EditPixels({}), w, h, lastPos, p, erSize);
    (_isAccept ? _countPixel : _countPixelFail) += static_cast<float>(step.cleared);
    // The working values of the step's last visited pixel, for the state dump.
    if (!box.empty()) {
        // A step from (10, 10) to (20, 10) with radius 5, well inside the picture, visits up to
        // pixel (24, 14). Its t is 140 / 100, clamped to 1, so linePos is (20, 10).
        pixel = {static_cast<float>(box.x1 - 1), static_cast<float>(box.y1 - 1)};
        float len2 = dir.sqrMagnitude();
        float t =
            len2 > 0
                ? std::clamp(
                      Vector2::Dot(pixel - Vector2(float(lastPos.x), float(lastPos.y)), dir) / len2,
                      0.0f, 1.0f)
                : 0.0f;
        linePos = Vector2(float(lastPos.x), float(lastPos.y)) + dir * t;
    }
    // The next capsule starts where this one ended, leaving no gap. The overlap is not counted
    // twice, since cleared pixels are skipped.
    lastPos = p;
    WriteToTexture(step.changed);
    strokeChanged_ = strokeChanged_.Union(step.changed);
}

// The pixels were changed in place: the texture's pending upload covers just that box.
void ObjectEraser::WriteToTexture(const erase::PixelBox& box) {
    if (box.empty() || !m_Texture) return;
    m_Texture->EditPixels({box.x0, box.y0, box.x1, box.y1});
    m_Texture->Apply();
}

std::span<const Color32> ObjectEraser::workingPixels() const {
    if (!m_Texture) return {};
    return {m_Texture->data(), static_cast<size_t>(m_Texture->width()) * m_Texture->height()};
}

ObjectEraser* ObjectEraser::CheckCollision(engine::Vector3 point) {
    const bool inside = point.x >= worldRect.x && point.x < worldRect.xMax() &&
                        point.y >= worldRect.y && point.y < worldRect.yMax();
    return inside ? this : nullptr;
}

ObjectEraser::Claim ObjectEraser::ClaimAt(Vector2 world) const {
    Claim claim;
    const float inset = kTouchMargin - kEdgeSlack;
    claim.onExtent = world.x >= worldRect.x + inset && world.x < worldRect.xMax() - inset &&
                     world.y >= worldRect.y + inset && world.y < worldRect.yMax() - inset;
    if (!claim.onExtent) return claim;
    claim.drawOrder = spriteRend ? spriteRend->sortingOrder : 0;
    if (!m_Original || !m_Collider || w <= 0 || h <= 0) return claim;
    const Vector2 at = ToPixelSpace(world);
    const int x = static_cast<int>(std::floor(at.x)), y = static_cast<int>(std::floor(at.y));
    claim.drawn = x >= 0 && y >= 0 && x < w && y < h &&
                  m_Original->data()[static_cast<size_t>(y) * w + x].a >= erase::kCountedAlpha;
    return claim;
}

// Checkdone, the picture's verdict, is in modes/delete/delete_rules.cpp.

void ObjectEraser::BackDefault() {
    // EndStroke calls this on every live picture; those the stroke never held return here and keep
    // their sprite.
    if (!isErased) return;
    isErased = false;
    if (!m_Texture || !m_Original) return;
    const erase::PixelBox box = strokeChanged_;
    const Color32* initial = m_Original->data();
    Color32* working = m_Texture->EditPixels({});
    // A stroke that cleared nothing leaves the box at zeros, so no row is copied.
    for (int y = box.y0; y < box.y1; ++y) {
        const size_t row = static_cast<size_t>(y) * w;
        std::copy(initial + row + box.x0, initial + row + box.x1, working + row + box.x0);
    }
    WriteToTexture(box);
    // Emptied so that the next stroke gathers its own region.
    strokeChanged_ = {};
    if (spriteRend) ReplaceSprite();
}

// Sets whichever count Checkdone reads for this picture's _isAccept.
void ObjectEraser::SetCountsForTest(float total, float cleared) {
    _totalPixel = total;
    (_isAccept ? _countPixel : _countPixelFail) = cleared;
}
