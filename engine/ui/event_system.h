#pragma once
/// Pointer dispatch to interface controls, once per frame after input is read.
///
/// Elements draw in this order: canvases by sortingOrder (equal orders in creation order),
/// then each canvas's objects in hierarchy order (a parent before its children, earlier
/// siblings first). Later means on top, and the pointer hits the top-most shown Graphic with
/// raycastTarget under it. That hit goes to the nearest Selectable on the hit object or
/// above it; a press and a release on the same control click it.

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/input.h"

namespace engine {

class Graphic;
class Selectable;
class InputField;
class GameObject;

class EventSystem {
  public:
    /// Is the primary pointer over a shown element that takes the pointer? The finger id is
    /// accepted for familiarity: there is one pointer, and every id asks about it.
    static bool IsPointerOverGameObject(int fingerId = kMouseFingerId);

    /// The top-most shown raycast target at a screen point (logical pixels, top-left origin).
    static Graphic* RaycastTop(Vector2 screenPoint);
    /// The control a hit at that point goes to, or null.
    static Selectable* SelectableAt(Vector2 screenPoint);
    /// Every shown Graphic, bottom first.
    static std::vector<Graphic*> GraphicsInDrawOrder();

    /// Delivers this frame's presses, releases and typing.
    static void ProcessFrame();

    /// The pointer went down on `control`, is still down and still over it.
    static bool IsHeldDownOn(const Selectable& control);
    /// The control the pointer went down on, while it is down.
    static Selectable* pressed();
    static InputField* focused();
    /// Moves the focus; the field losing it ends its edit.
    static void SetFocus(InputField* field);

    /// Forgets the press and the focus (a fresh world).
    static void Reset();
};

}  // namespace engine
