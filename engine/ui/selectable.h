#pragma once
/// Base of the controls the pointer presses (Button, InputField): whether it reacts, and the
/// colour its graphic takes in each state.

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/object.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class SelectableTransition { None, ColorTint };

template <>
struct EnumTraits<SelectableTransition> {
    static constexpr std::array<std::string_view, 2> names{"None", "ColorTint"};
};

class Selectable : public Component {
  public:
    /// A control that does not react still takes the pointer: what lies under it gets nothing.
    bool interactable = true;
    SelectableTransition transition = SelectableTransition::ColorTint;
    /// The graphic tinted by state; the Graphic on the same object when left empty.
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.784f, 0.784f, 0.784f, 1};
    Color selectedColor{0.961f, 0.961f, 0.961f, 1};
    Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};

    /// Reacts now: interactable, active and enabled.
    bool IsInteractable() const { return interactable && isActiveAndEnabled(); }

    /// The pointer went down on this control.
    virtual void OnPointerDown() {}
    /// The pointer went down and came up on this control.
    virtual void OnPointerClick() {}
    /// The pointer went down on this control while it does not react.
    virtual void OnRefusedPress() {}

    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

  protected:
    /// State colour for this frame.
    virtual Color StateColor() const;
};

}  // namespace engine
