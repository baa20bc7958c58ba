#pragma once
/// An erasable picture of a Delete level. It keeps one working copy of its sprite's pixels (its
/// own texture's) that the brush rubs out in place during a stroke, counts what each stroke
/// cleared, gives its verdict when the finger is lifted and shows its initial pixels again
/// afterwards.
///
/// The object carries a SpriteRenderer whose sprite has a readable texture (the sprite should
/// cover its whole texture), a BoxCollider2D sized to the sprite and, optionally, a HintObject.

#include <compare>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/render/texture.h"
#include "modes/delete/erase_capsule.h"
#include "modes/delete/vector2_int.h"

namespace engine {
class BoxCollider2D;
class SpriteRenderer;
}  // namespace engine

class HintObject;

class ObjectEraser : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ObjectEraser";

    bool isFirstLastPos = false;
    engine::Ref<HintObject> hintObject;

  private:
    /// The working pixels, row by row from the bottom row: the one copy the brush edits in
    /// place and the renderers draw.
    std::shared_ptr<engine::Texture2D> m_Texture;
    /// The sprite's own texture: the initial pixels a restore copies back (shared with the
    /// sprite cache, not a copy of its own).
    std::shared_ptr<engine::Texture2D> m_Original;
    engine::Ref<engine::SpriteRenderer> spriteRend;
    engine::Ref<engine::BoxCollider2D> m_Collider;
    engine::Color zeroAlpha{0, 0, 0, 0};
    int32_t w = 0;
    int32_t h = 0;
    Vector2Int lastPos;
    bool isErased = false;

  public:
    bool _isAccept = false;
    float _ratio = 0;

  private:
    float _countPixel = 0;
    float _countPixelFail = 0;
    float _totalPixel = 0;

  public:
    /// The object whose position centres the touch area; the picture itself when left empty.
    engine::Ref<engine::Transform> _transform;

  private:
    engine::Vector2 mousePos;
    engine::Vector2 sizeHit;
    Vector2Int p;
    Vector2Int start;
    Vector2Int end;
    engine::Vector2 dir;
    engine::Vector2 linePos;
    engine::Vector2 pixel;
    engine::Rect worldRect;

  public:
    void Awake() override;
    void Start() override;

    /// Takes the stroke's start pixel on this picture at world point `cam`.
    void UpdateLastPos(engine::Vector2 cam);
    /// One stroke step to world point `hitPoint` with a brush of `erSize` pixels radius.
    void UpdateTexture(engine::Vector2 hitPoint, int erSize);
    /// This picture when (x, y) lies in its touch area (left and bottom edges included, right
    /// and top edges not), else null.
    ObjectEraser* CheckCollision(engine::Vector3 mousePos);
    /// How strongly a brush at this world point, inside the touch area, is on this picture:
    /// on its own extent (not only in the grown margin), then its drawing order when so, then
    /// whether the picture as drawn (not as rubbed so far) shows a pixel there. Where touch
    /// areas overlap, the brush takes the picture that ranks highest.
    struct Claim {
        bool onExtent = false;
        int drawOrder = 0;
        bool drawn = false;
        auto operator<=>(const Claim&) const = default;
    };
    Claim ClaimAt(engine::Vector2 world) const;
    /// This picture's verdict on the stroke just ended; zeroes its counter.
    bool Checkdone();
    /// Shows the initial pixels again.
    void BackDefault();

    /// The working texture (null before the first frame or when the sprite was unreadable).
    const std::shared_ptr<engine::Texture2D>& workingTexture() const { return m_Texture; }
    std::span<const engine::Color32> workingPixels() const;
    engine::Rect touchArea() const { return worldRect; }
    Vector2Int lastPixel() const { return lastPos; }
    float countedPixels() const { return _isAccept ? _countPixel : _countPixelFail; }
    float totalPixels() const { return _totalPixel; }
    /// Test set-up: a picture whose counts are given instead of rubbed out.
    void SetCountsForTest(float total, float cleared);

  private:
    friend struct OtherModesRegistration;
    void LookUpParts();
    bool MakeWorkingCopy();
    void PlaceTouchArea();
    /// The world point as a pixel of the picture, through the collider's world bounds.
    engine::Vector2 ToPixelSpace(engine::Vector2 world) const;
    /// Hands the changed pixels of a box to the texture and uploads them.
    void WriteToTexture(const erase::PixelBox& box);
    void ReplaceSprite();

    /// What this stroke changed, so a restore rewrites only that.
    erase::PixelBox strokeChanged_;
};
