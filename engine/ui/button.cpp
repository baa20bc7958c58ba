#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
