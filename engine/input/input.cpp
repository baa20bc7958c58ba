/*
 * Turns queued pointer, key and text events into per-frame input state that the game polls. The
 * Queue and Inject functions only append to one queue; ApplyQueued, which has to run each frame
 * before anything polls, clears the last frame's transitions and replays the queue in arrival
 * order. The queries then read the shared State() without changing it, so their answers hold until
 * the next ApplyQueued or Reset.
 */
#include "engine/input/input.h"

#include <set>
#include <vector>

#include "engine/input/input_queue.h"

namespace engine {

namespace {

using input_detail::PointerSource;

struct QueuedEvent {
    enum class Kind { Pointer, Key, Text } kind = Kind::Pointer;
    PointerPhase phase = PointerPhase::Move;
    Vector2 position;
    PointerSource source = PointerSource::Mouse;
    KeyCode key = KeyCode::None;
    bool down = false;
    std::string text;
};

struct PointerState {
    bool held = false;
    bool downThisFrame = false;
    bool upThisFrame = false;
    bool known = false;  // some event has given a position
    Vector2 position;
    Vector2 previousPosition;  // at the start of the frame
    Vector2 downPosition;
    Vector2 upPosition;
    PointerSource source = PointerSource::Mouse;
    std::vector<PointerEvent> events;  // transitions of this frame
};

struct InputState {
    std::vector<QueuedEvent> queue;
    std::function<void(const InputEvent&)> tap;
    long long appliedFrame = -1;
    PointerState pointer;
    std::set<KeyCode> held, pressed, released;
    std::string text;
};

InputState& State() {
    static InputState* state = new InputState();  // lives to the end of the process
    return *state;
}

void BeginFrameFlags(InputState& s) {
    // Clears only what belongs to a single frame. The held flag, the held keys and the last
    // position carry over, since a press may last many frames.
    s.pointer.downThisFrame = s.pointer.upThisFrame = false;
    s.pointer.previousPosition = s.pointer.position;
    s.pointer.events.clear();
    s.pressed.clear();
    s.released.clear();
    s.text.clear();
}

void ApplyPointer(PointerState& p, const QueuedEvent& e) {
    p.position = e.position;
    p.known = true;
    if (e.phase == PointerPhase::Down && !p.held) {
        p.held = true;
        p.source = e.source;
        // The first press and the first release of a frame fix these positions. Down at A, Up at
        // B, Down at C in one frame keeps downPosition A and upPosition B, while events holds all
        // three.
        if (!p.downThisFrame) p.downPosition = e.position;
        p.downThisFrame = true;
        p.events.push_back({PointerPhase::Down, e.position});
    } else if (e.phase == PointerPhase::Up && p.held) {
        p.held = false;
        if (!p.upThisFrame) p.upPosition = e.position;
        p.upThisFrame = true;
        p.events.push_back({PointerPhase::Up, e.position});
    } else if (!p.held && !p.downThisFrame && !p.upThisFrame) {
        // During a press and through its release frame the source stays fixed, so a stray mouse
        // move cannot hide a touch that is just ending.
        p.source = e.source;  // hovering decides which device is the pointer now
    }
}

void ApplyKey(InputState& s, KeyCode key, bool down) {
    if (down) {
        // A down while held is the platform's key repeat: a fresh press, so holding
        // Backspace keeps deleting.
        s.held.insert(key);
        s.pressed.insert(key);
    } else if (!down && s.held.count(key)) {
        // A release of a key that is not held, such as one pressed before a Reset, is dropped.
        s.held.erase(key);
        s.released.insert(key);
    }
}

void Apply(InputState& s, const QueuedEvent& e) {
    switch (e.kind) {
        case QueuedEvent::Kind::Pointer:
            ApplyPointer(s.pointer, e);
            break;
        case QueuedEvent::Kind::Key:
            ApplyKey(s, e.key, e.down);
            break;
        case QueuedEvent::Kind::Text:
            s.text += e.text;
            break;
    }
}

InputEvent Describe(const QueuedEvent& q) {
    InputEvent e;
    e.kind = q.kind == QueuedEvent::Kind::Pointer ? InputEvent::Kind::Pointer
             : q.kind == QueuedEvent::Kind::Key   ? InputEvent::Kind::Key
                                                  : InputEvent::Kind::Text;
    e.phase = q.phase;
    e.position = q.position;
    e.touch = q.source == PointerSource::Touch;
    e.key = q.key;
    e.down = q.down;
    e.text = q.text;
    return e;
}

bool IsTouch() {
    return State().pointer.source == PointerSource::Touch;
}

}  // namespace

namespace input_detail {

void QueuePointer(PointerPhase phase, Vector2 position, PointerSource source) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Pointer;
    e.phase = phase;
    e.position = position;
    e.source = source;
    State().queue.push_back(std::move(e));
}

void QueueKey(KeyCode key, bool down) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Key;
    e.key = key;
    e.down = down;
    State().queue.push_back(std::move(e));
}

void QueueText(std::string text) {
    QueuedEvent e;
    e.kind = QueuedEvent::Kind::Text;
    e.text = std::move(text);
    State().queue.push_back(std::move(e));
}

}  // namespace input_detail

void Input::ApplyQueued(long long frame) {
    InputState& s = State();
    // A second call for the same frame must not clear presses that have not been read yet; events
    // queued since then wait for the next frame.
    if (s.appliedFrame == frame) return;
    s.appliedFrame = frame;
    BeginFrameFlags(s);
    std::vector<QueuedEvent> events;
    // Swapping first leaves the live queue empty, so an event queued by the tap waits for the next
    // frame instead of growing the list being walked.
    events.swap(s.queue);
    for (const QueuedEvent& e : events) {
        // The tap runs before the event is applied and also sees events that start nothing, such
        // as a second Down while held.
        if (s.tap) s.tap(Describe(e));
        Apply(s, e);
    }
}

void Input::Reset() {
    InputState& s = State();
    auto tap = std::move(s.tap);  // a recording goes on across a fresh world
    // Also drops queued events and puts appliedFrame back to -1, so the same frame number can be
    // applied again.
    s = InputState();
    s.tap = std::move(tap);
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && State().pointer.downThisFrame;
}

bool Input::GetMouseButton(int button) {
    // The press frame counts as held even when the release came in the same frame.
    const PointerState& p = State().pointer;
    return button == 0 && (p.held || p.downThisFrame);
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && State().pointer.upThisFrame;
}

Vector2 Input::mousePosition() {
    return State().pointer.position;
}

bool Input::hasPointerPosition() {
    return State().pointer.known;
}

int Input::touchCount() {
    const PointerState& p = State().pointer;
    // The release frame still counts as a touch, so GetTouch can report Ended.
    return IsTouch() && (p.held || p.downThisFrame || p.upThisFrame) ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    Touch t;
    if (index != 0 || touchCount() == 0) return t;
    const PointerState& p = State().pointer;
    t.fingerId = 0;
    t.position = p.position;
    t.deltaPosition = p.position - p.previousPosition;
    // Down then Up in one frame reports Ended, without a Began; Up then Down leaves the pointer
    // held and reports Began.
    if (p.upThisFrame && !p.held)
        t.phase = TouchPhase::Ended;
    else if (p.downThisFrame)
        t.phase = TouchPhase::Began;
    else if (t.deltaPosition.sqrMagnitude() > 0)
        t.phase = TouchPhase::Moved;
    else
        t.phase = TouchPhase::Stationary;
    return t;
}

int Input::primaryFingerId() {
    return IsTouch() ? 0 : kMouseFingerId;
}

Vector2 Input::pointerDownPosition() {
    return State().pointer.downPosition;
}

Vector2 Input::pointerUpPosition() {
    return State().pointer.upPosition;
}

const std::vector<PointerEvent>& Input::pointerEvents() {
    // The reference is to live state, emptied when the next frame is applied; copy the events to
    // keep them longer.
    return State().pointer.events;
}

bool Input::GetKeyDown(KeyCode key) {
    return State().pressed.count(key) > 0;
}

bool Input::GetKey(KeyCode key) {
    // A key pressed and released within one frame is no longer in held, but still reads as down
    // for that frame.
    return State().held.count(key) > 0 || GetKeyDown(key);
}

bool Input::GetKeyUp(KeyCode key) {
    return State().released.count(key) > 0;
}

const std::string& Input::inputString() {
    return State().text;
}

void Input::InjectPointer(PointerPhase phase, Vector2 screenPosition) {
    // Marked as touch, so touchCount() and primaryFingerId() answer as for a finger.
    input_detail::QueuePointer(phase, screenPosition, PointerSource::Touch);
}

void Input::InjectKey(KeyCode key, bool down) {
    input_detail::QueueKey(key, down);
}

void Input::InjectText(std::string text) {
    input_detail::QueueText(std::move(text));
}

void Input::Queue(const InputEvent& event) {
    switch (event.kind) {
        case InputEvent::Kind::Pointer:
            input_detail::QueuePointer(event.phase, event.position,
                                       event.touch ? PointerSource::Touch : PointerSource::Mouse);
            break;
        case InputEvent::Kind::Key:
            input_detail::QueueKey(event.key, event.down);
            break;
        case InputEvent::Kind::Text:
            input_detail::QueueText(event.text);
            break;
    }
}

void Input::SetAppliedEventTap(std::function<void(const InputEvent&)> tap) {
    State().tap = std::move(tap);
}

}  // namespace engine
