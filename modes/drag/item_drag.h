#pragma once
/// A draggable item of a Drag level. A press within 1.5 of the item picks it up; it then
/// follows the finger (smoothed, keeping the grab offset, inside the play area). In the usual
/// rule it snaps onto the level's target marker as soon as it comes within 1.5 of it, even
/// while the finger is still down; in a move-out level it succeeds once it is 2.5 or more away
/// from the marker. While idle it shakes every 6 s, and it wobbles where it is dropped.
/// An item that lies where it would already win counts only once the player has really moved
/// it: out of the winning zone and back, or a clear distance from where it lay at the start.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/tween.h"

namespace engine {
class Camera;
}

class ItemDrag : public engine::Component {
  public:
    static constexpr const char* kTypeName = "ItemDrag";

    bool done = false;
    float smoothFollow = 0.25f;
    engine::Vector2 Offset;

  private:
    engine::Vector2 _cameraPos;
    engine::Vector2 _objLastPost;
    engine::Vector2 vector;
    engine::Ref<engine::Camera> _camera;

  public:
    bool win = false;

  private:
    bool move = false;
    engine::Ref<engine::Transform> m_Tranform;
    float distance = 0;
    engine::Vector2 vectorDistance;

  public:
    engine::Vector3 rotateItem;
    engine::Vector3 rotate1;
    engine::Vector3 rotate2;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// The idle shake (and the wobble at release), while not held and the level is played.
    void CallAnimShake();

    bool held() const { return move; }
    /// Whether a press at this world point would pick the item up.
    bool Reaches(engine::Vector2 finger) const;
    /// How far the item must be carried from where it lay before a spot that already wins
    /// counts: more than a press's jitter, well under any distance a level asks for.
    static constexpr float kMinimumMove = 1.0f;

  private:
    friend struct OtherModesRegistration;
    engine::Vector2 PointerWorld();
    void Press();
    void Drag();
    void TestGoal();

    engine::Tweener shake_;
    engine::Vector2 origin_;
    bool counts_ = false;  // the player has moved the item enough for a win to count
};
