#pragma once
/// Pointer, keys and typed text of the current frame, read by the game through static calls.
///
/// There is one "primary pointer": the mouse's left button on a desktop, the first finger on
/// a touch screen, and the script runner's injected pointer. A frame sees the events queued
/// since the previous frame, applied in order at the frame's start, so a press and a release
/// queued for the same frame both show (GetMouseButtonDown and GetMouseButtonUp are then both
/// true in that frame).
///
/// Positions are logical screen pixels (Screen::width x Screen::height), origin top-left,
/// y down.
///
/// Finger ids: a real mouse has fingerId -1 and no touch; a finger or an injected pointer is
/// touch 0 (GetTouch(0).fingerId == 0) and also drives the mouse calls, as phones do.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/key_code.h"
#include "engine/input/pointer_phase.h"

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

template <>
struct EnumTraits<TouchPhase> {
    static constexpr std::array<std::string_view, 5> names{"Began", "Moved", "Stationary", "Ended",
                                                           "Canceled"};
};

struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Movement since the previous frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// Finger id the mouse reports (the touch's id is 0).
inline constexpr int kMouseFingerId = -1;

/// One event as the platform handed it to the queue: what a recording keeps and a replay
/// queues again, so the replayed frame sees the same source (mouse or touch) as the played one.
struct InputEvent {
    enum class Kind { Pointer, Key, Text };
    Kind kind = Kind::Pointer;
    PointerPhase phase = PointerPhase::Move;
    Vector2 position;
    bool touch = false;  // a finger or an injected pointer, not the mouse
    KeyCode key = KeyCode::None;
    bool down = false;
    std::string text;
};

/// A press or release of the primary pointer that took effect in this frame.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;
};

class Input {
  public:
    /// Only button 0 (the primary pointer) is tracked; other buttons read as never pressed.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    /// Last known position of the primary pointer.
    static Vector2 mousePosition();
    /// False until the pointer has been anywhere (no position to test against yet).
    static bool hasPointerPosition();

    /// 1 while the primary pointer is a touch that is down or lifted in this frame, else 0.
    static int touchCount();
    /// The touch of the primary pointer; index other than 0 gives a default touch.
    static Touch GetTouch(int index);
    /// Finger id of the primary pointer: 0 for a touch, kMouseFingerId for the mouse.
    static int primaryFingerId();
    /// Where the press and the release of this frame happened (the frame's first of each).
    static Vector2 pointerDownPosition();
    static Vector2 pointerUpPosition();

    /// This frame's presses and releases in the order they happened (for interface dispatch).
    static const std::vector<PointerEvent>& pointerEvents();

    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Text typed in this frame (UTF-8), for the focused text field.
    static const std::string& inputString();

    /// Queue an event for the next frame (the script runner and the SDL bridge use these).
    static void InjectPointer(PointerPhase phase, Vector2 screenPosition);
    static void InjectKey(KeyCode key, bool down);
    static void InjectText(std::string text);
    /// Queues an event exactly as described (a replayed recording).
    static void Queue(const InputEvent& event);
    /// Called with every event as a frame applies it, in order (the session recorder); an
    /// empty function stops it.
    static void SetAppliedEventTap(std::function<void(const InputEvent&)> tap);

    /// Turns an SDL event of the window into queued input. Mouse positions go through the
    /// window-to-screen conversion; touches are the first finger only.
    static void HandleSdlEvent(const SDL_Event& event);
    /// Converts window pixels to logical screen pixels (the window's letterboxing lives there).
    static void SetWindowToScreen(std::function<Vector2(int, int)> convert);
    /// Asks the platform for text entry (the on-screen keyboard on phones) while a field has
    /// the focus.
    static void SetTextInputActive(bool active);

    /// Applies the queued events for frame `frame`; further calls with the same frame do
    /// nothing, so every system may call it before it reads input.
    static void ApplyQueued(long long frame);
    /// Forgets every queued event and all state (a fresh engine).
    static void Reset();
};

}  // namespace engine
