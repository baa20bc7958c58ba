#pragma once
/// Base of the interface elements that draw something (Image, Text) and that the pointer can
/// hit.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color = Color::white();
    /// Takes pointer hits and so hides what lies under it from the pointer.
    bool raycastTarget = true;

    /// Multiplied into `color` when drawing; a control's state (a held button) sets it, so
    /// tweens of `color` and the state do not overwrite each other.
    void SetStateTint(Color tint) { stateTint_ = tint; }
    Color stateTint() const { return stateTint_; }
    /// color x state tint, channel by channel.
    Color drawColor() const;

    /// Shown: active in the hierarchy, enabled and inside a drawn canvas.
    bool IsShown() const;
    /// The triangles to draw for this element at its placement (empty: nothing to draw).
    virtual UiMesh BuildMesh(const UiPlacement& placement) const = 0;

  private:
    Color stateTint_ = Color::white();
};

}  // namespace engine
