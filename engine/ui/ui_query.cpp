/*
 * Answers by walking the live objects on each call and caches nothing. FindBoundControl scans the
 * list that ShownButtons gathers canvas by canvas, so both follow the same order and skip the same
 * hidden controls. ScreenCenterOf tests a single element and then measures where it is placed.
 */
#include "engine/ui/ui_query.h"

#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

bool IsShown(const GameObject& object) {
    if (!object.activeInHierarchy()) return false;
    Canvas* canvas = RootCanvasOf(object);
    return canvas && canvas->IsDrawn();
}

// Draw order: canvases by sortingOrder, then hierarchy order.
void CollectButtons(const GameObject& object, std::vector<Button*>& out) {
    // Ends the walk for the whole subtree, so buttons below an inactive object are not looked at.
    if (!object.activeInHierarchy()) return;
    for (Button* b : object.GetComponents<Button>())
        if (b->isActiveAndEnabled()) out.push_back(b);
    for (const auto& child : object.children()) CollectButtons(*child, out);
}

// Without a wanted argument any binding passes; with one, a binding that carries no argument
// fails. The last test lets the wanted string "3" match a bound number 3, whose JSON text is 3.
bool ArgumentMatches(const UiBinding& b, const std::optional<nlohmann::json>& wanted) {
    if (!wanted) return true;
    if (!b.argument) return false;
    if (*b.argument == *wanted) return true;
    return wanted->is_string() && b.argument->dump() == wanted->get<std::string>();
}

bool Matches(const UiBinding& b, std::string_view type, std::string_view operation,
             const std::optional<nlohmann::json>& argument) {
    // A binding whose component reference yields null cannot match.
    Component* c = b.component.get();
    if (!c || !c->typeInfo() || !c->typeInfo()->IsA(type)) return false;
    return b.operation == operation && ArgumentMatches(b, argument);
}

}  // namespace

std::optional<Vector2> ScreenCenterOf(const GameObject& object) {
    if (!IsShown(object)) return std::nullopt;
    auto placement = PlaceInCanvas(object);
    if (!placement) return std::nullopt;
    Rect r = placement->ScreenBounds();
    return Vector2{r.x + r.width / 2, r.y + r.height / 2};
}

std::vector<Button*> ShownButtons() {
    std::vector<Button*> out;
    for (Canvas* c : DrawnCanvases()) CollectButtons(c->gameObject(), out);
    return out;
}

GameObject* FindBoundControl(std::string_view type, std::string_view operation,
                             const std::optional<nlohmann::json>& argument) {
    for (Button* button : ShownButtons())
        for (const UiBinding& b : button->onClick.bindings)
            if (Matches(b, type, operation, argument)) return &button->gameObject();
    return nullptr;
}

}  // namespace engine
