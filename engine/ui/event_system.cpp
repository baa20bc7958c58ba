/*
 * Routes pointer events to controls by searching the drawn graphics from the top down, then
 * climbing from the hit to a Selectable. The pressed control and the focused field live in one
 * shared state that carries a press over to its release, possibly frames later.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"

namespace engine {

namespace {

struct DispatchState {
    Ref<Selectable> pressed;
    Ref<InputField> focused;
};

DispatchState& State() {
    static auto* state = new DispatchState();  // lives to the end of the process
    return *state;
}

void CollectGraphics(const GameObject& object, std::vector<Graphic*>& out) {
    // An inactive object drops its whole subtree, while a disabled Graphic is left out alone and
    // its children are still visited.
    if (!object.activeInHierarchy()) return;
    for (Graphic* g : object.GetComponents<Graphic>())
        if (g->isActiveAndEnabled()) out.push_back(g);
    for (const auto& child : object.children()) CollectGraphics(*child, out);
}

// A disabled Selectable is passed over in favour of one higher up. One that is enabled but not
// interactable still takes the hit, so that PointerDown can answer with OnRefusedPress.
Selectable* HandlerFor(Graphic* hit) {
    for (GameObject* o = hit ? &hit->gameObject() : nullptr; o; o = o->parent())
        for (Selectable* s : o->GetComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}

void PointerDown(Vector2 at) {
    DispatchState& s = State();
    Selectable* target = EventSystem::SelectableAt(at);
    s.pressed = target;
    // Pressing anything but the focused field, empty space included, ends its edit before the new
    // target hears of the press.
    if (s.focused && s.focused.get() != target) EventSystem::SetFocus(nullptr);
    if (!target) return;
    if (target->IsInteractable())
        target->OnPointerDown();
    else
        target->OnRefusedPress();
}

void PointerUp(Vector2 at) {
    DispatchState& s = State();
    Selectable* pressed = s.pressed.get();
    // Cleared before the click is delivered, so handlers see no pressed control, and a release
    // elsewhere forgets the press too.
    s.pressed.reset();
    if (pressed && pressed == EventSystem::SelectableAt(at) && pressed->IsInteractable())
        pressed->OnPointerClick();
}

}  // namespace

std::vector<Graphic*> EventSystem::GraphicsInDrawOrder() {
    std::vector<Graphic*> out;
    for (Canvas* c : DrawnCanvases()) CollectGraphics(c->gameObject(), out);
    return out;
}

Graphic* EventSystem::RaycastTop(Vector2 screenPoint) {
    auto graphics = GraphicsInDrawOrder();
    for (auto it = graphics.rbegin(); it != graphics.rend(); ++it) {
        if (!(*it)->raycastTarget) continue;
        auto placement = PlaceInCanvas((*it)->gameObject());
        if (placement && placement->ContainsScreenPoint(screenPoint)) return *it;
    }
    return nullptr;
}

Selectable* EventSystem::SelectableAt(Vector2 screenPoint) {
    return HandlerFor(RaycastTop(screenPoint));
}

bool EventSystem::IsPointerOverGameObject(int /*fingerId*/) {
    return Input::hasPointerPosition() && RaycastTop(Input::mousePosition()) != nullptr;
}

void EventSystem::ProcessFrame() {
    for (const PointerEvent& e : Input::pointerEvents()) {
        if (e.phase == PointerPhase::Down)
            PointerDown(e.position);
        else if (e.phase == PointerPhase::Up)
            PointerUp(e.position);
    }
    // Typing comes after the pointer events, so it goes to the field they left focused.
    if (InputField* field = focused()) field->ProcessTyping();
}

bool EventSystem::IsHeldDownOn(const Selectable& control) {
    return State().pressed.get() == &control && Input::GetMouseButton(0) &&
           SelectableAt(Input::mousePosition()) == &control;
}

Selectable* EventSystem::pressed() {
    return State().pressed.get();
}

InputField* EventSystem::focused() {
    return State().focused.get();
}

void EventSystem::SetFocus(InputField* field) {
    DispatchState& s = State();
    InputField* old = s.focused.get();
    if (old == field) return;
    // The new focus is stored before EndEdit runs, so code called from there already sees it.
    s.focused = field;
    Input::SetTextInputActive(field != nullptr);
    if (old) old->EndEdit();
}

void EventSystem::Reset() {
    // Unlike SetFocus, this drops the field without calling EndEdit or changing text input.
    State() = DispatchState();
}

}  // namespace engine
