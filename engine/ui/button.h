#pragma once
/// A pressable control: a press and a release on it call its onClick bindings. Pressing makes
/// no sound or motion by itself; the bound handlers do.

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Button : public Selectable {
  public:
    UiEvent onClick{"Button.onClick"};

    void OnPointerClick() override;
};

}  // namespace engine
