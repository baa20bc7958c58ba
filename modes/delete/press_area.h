#pragma once
/// An interface area that acts the moment the finger goes down on it (a button acts only when
/// the finger comes up again). The Delete controls use one over the play area, so that a
/// stroke starts with the press itself. It takes the press only where no control above it
/// does, so the hint and menu buttons keep working over it.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

class PressArea : public engine::Selectable {
  public:
    static constexpr const char* kTypeName = "PressArea";

    engine::UiEvent onPress{"PressArea.onPress"};

    void OnPointerDown() override { onPress.Invoke(); }
};
