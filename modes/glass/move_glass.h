#pragma once
/// Moves a glass (the search glass or the x-ray glass) with the finger in Search and X-ray
/// levels. The glass eases from where it stands towards a point 1.1 left of and above the
/// finger, so the finger never covers what the lens shows; it stays where it is when the
/// finger is lifted. A press that begins on an interface control leaves the glass alone.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Camera;
}

class MoveGlass : public engine::Component {
  public:
    static constexpr const char* kTypeName = "MoveGlass";

    /// The most recently created glass.
    static inline engine::Ref<MoveGlass> Instance;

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
    bool clickUI = false;

  public:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    friend struct OtherModesRegistration;
    void Press();
    void Follow();
};
