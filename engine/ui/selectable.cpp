#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"

namespace engine {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

Color Selectable::StateColor() const {
    if (!interactable) return disabledColor;
    if (EventSystem::IsHeldDownOn(*this)) return pressedColor;
    return normalColor;
}

// After the frame's updates, so a handler that turned the control off shows it at once.
void Selectable::LateUpdate() {
    Graphic* g = targetGraphic.get();
    if (!g) return;
    g->SetStateTint(transition == SelectableTransition::ColorTint ? StateColor() : Color::white());
}

void Selectable::OnDisable() {
    if (Graphic* g = targetGraphic.get()) g->SetStateTint(Color::white());
}

}  // namespace engine
