#pragma once
/// A shine that sweeps over its object's picture again and again while the object is shown:
/// one sweep of `shiningTime` seconds drives the shine material's "_TimeController" from 0 to
/// 1 (with "_Width" as the band's width), then a pause of one second. It works on the object's
/// interface image when there is one, else on its sprite renderer.
///
/// The image or renderer gets its own copy of its material at creation, so two shining
/// buttons never drive one shared material.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
class Material;
class SpriteRenderer;
}  // namespace engine

class Shining : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Shining";

    float width = 0.2f;
    float shiningTime = 1.0f;

  private:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::SpriteRenderer> sprite;
    float waitForSeconds = 1.0f;

  public:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend struct GameUiRegistration;
    /// The material the sweep writes to now; null when the picture has none.
    engine::Material* Target() const;
    engine::Routine Sweep();

    int routine_ = 0;
};
