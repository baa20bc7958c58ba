#pragma once
/// The brush of Delete levels: one lives in the game scene. While the finger is down it
/// follows the finger (smoothed, at an offset) and rubs out the erasable picture under it
/// (where touch areas overlap, the one it is really on); when the finger is lifted every picture
/// shows its initial pixels again, and the level controller asks CheckWin whether that one stroke
/// solved the level.
///
/// Order within a frame: the brush's step of a frame must come before the level controller's
/// release check, so that a stroke's last step counts towards its own verdict. The step runs
/// in Update, and CheckWin first runs this frame's step if Update has not run it yet; either
/// way it runs once per frame, whatever order the engine calls the two components in.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "modes/delete/object_eraser.h"
#include "shell/singleton.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

class Eraser : public Singleton<Eraser> {
  public:
    static constexpr const char* kTypeName = "Eraser";

    engine::Vector2 offset;
    float smoothMouse = 1;
    int32_t erSize = 20;
    engine::Ref<engine::SpriteRenderer> eraserRender;
    std::vector<engine::Ref<ObjectEraser>> objectErasers;

  private:
    engine::Ref<ObjectEraser> curObjectEraser;

  public:
    bool isMouseDown = false;

  private:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> m_Transform;
    engine::Vector2 cachePos;
    engine::Vector2 mouse;
    engine::Vector2 vector;
    bool checkCollisionTexture = false;

  public:
    void Awake() override;
    void Start() override;
    void Update() override;

    /// Starts a stroke; bound to the press on the play area.
    void EventOnMouseDown();
    void AddObjectEraser(ObjectEraser& objectEraser);
    /// Forgets the pictures of the level just won.
    void ResetEraser();
    /// A new level: no picture is held.
    void OnSpawnLevel();
    /// The verdict on the stroke just ended: every registered picture passes.
    bool CheckWin();
    /// Whether the stroke CheckWin last judged cleared any pixel of any picture: a tap, or a
    /// stroke beside every picture, did not.
    bool rubbedLastStroke() const { return rubbedLastStroke_; }

    ObjectEraser* current() const { return curObjectEraser.get(); }
    bool holdsPicture() const { return checkCollisionTexture; }

  private:
    friend struct OtherModesRegistration;
    /// This frame's brush step, at most once per frame.
    void StepOnce();
    void Step();
    void StepOnHeldPicture();
    void FindPictureUnderBrush();
    void EndStroke();
    bool FingerWorldPoint(engine::Vector2& out);

    long long steppedFrame_ = -1;
    bool rubbedLastStroke_ = false;
};
