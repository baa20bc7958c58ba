// The SDL side of input: window events become queued primary-pointer, key and text events.
#include <SDL.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/platform/platform.h"

namespace engine {

namespace {

using input_detail::PointerSource;

// Browsers and some touch screens repeat a tap as mouse events; within this long after a
// finger event, mouse events are taken for such echoes and dropped.
constexpr Uint32 kMouseEchoMs = 1000;

// State the event handlers share between calls: OnFinger writes the finger fields, IsMouseEcho
// reads the last two to judge mouse events, and FromWindow uses the converter for mouse and finger
// positions alike.
struct SdlBridge {
    std::function<Vector2(int, int)> windowToScreen;
    bool fingerTracked = false;
    SDL_FingerID finger = 0;
    // Kept apart from lastFingerMs, whose initial 0 would otherwise make mouse events in the
    // clock's first second look like echoes.
    bool fingerSeen = false;
    Uint32 lastFingerMs = 0;
};

SdlBridge& Bridge() {
    static SdlBridge* bridge = new SdlBridge();  // lives to the end of the process
    return *bridge;
}

// With no converter set, window coordinates pass through unchanged.
Vector2 FromWindow(int x, int y) {
    auto& convert = Bridge().windowToScreen;
    return convert ? convert(x, y) : Vector2(static_cast<float>(x), static_cast<float>(y));
}

// SDL gives finger positions as fractions of the window. With a window 800 wide, x = 0.5 becomes
// 400 and then takes the same conversion as a mouse position; with no window the fraction scales
// the Screen size directly and the converter is skipped.
Vector2 FromFinger(const SDL_TouchFingerEvent& e) {
    SDL_Window* window = SDL_GetWindowFromID(e.windowID);
    if (!window) return {e.x * Screen::width, e.y * Screen::height};
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    return FromWindow(static_cast<int>(e.x * w), static_cast<int>(e.y * h));
}

bool IsMouseEcho(Uint32 which, Uint32 timestamp) {
    const SdlBridge& b = Bridge();
    // Mouse events that SDL itself makes from touches carry this id and are dropped whatever their
    // time.
    if (which == SDL_TOUCH_MOUSEID) return true;
    // Unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFF00 to 0x64
    // is 356 ms, still an echo. A gap of exactly 1000 is not.
    return b.fingerSeen && timestamp - b.lastFingerMs < kMouseEchoMs;
}

void OnMouseButton(const SDL_MouseButtonEvent& e) {
    if (e.button != SDL_BUTTON_LEFT || IsMouseEcho(e.which, e.timestamp)) return;
    PointerPhase phase = e.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
    input_detail::QueuePointer(phase, FromWindow(e.x, e.y), PointerSource::Mouse);
}

void OnMouseMotion(const SDL_MouseMotionEvent& e) {
    if (IsMouseEcho(e.which, e.timestamp)) return;
    input_detail::QueuePointer(PointerPhase::Move, FromWindow(e.x, e.y), PointerSource::Mouse);
}

void OnFinger(const SDL_TouchFingerEvent& e) {
    SdlBridge& b = Bridge();
    // Noted before the tracking checks, so ignored fingers also hold off mouse echoes.
    b.fingerSeen = true;
    b.lastFingerMs = e.timestamp;
    if (e.type == SDL_FINGERDOWN) {
        if (b.fingerTracked) return;  // one finger plays; the others are ignored
        b.fingerTracked = true;
        b.finger = e.fingerId;
        input_detail::QueuePointer(PointerPhase::Down, FromFinger(e), PointerSource::Touch);
        return;
    }
    // A second finger still down after the tracked one lifts is not promoted; it has to lift and
    // touch again to become the pointer.
    if (!b.fingerTracked || e.fingerId != b.finger) return;
    if (e.type == SDL_FINGERUP) {
        b.fingerTracked = false;
        input_detail::QueuePointer(PointerPhase::Up, FromFinger(e), PointerSource::Touch);
    } else {
        input_detail::QueuePointer(PointerPhase::Move, FromFinger(e), PointerSource::Touch);
    }
}

// KeyCode::None marks a key without a mapping, which OnKey drops.
KeyCode FromSdlKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        default:
            return KeyCode::None;
    }
}

void OnKey(const SDL_KeyboardEvent& e) {
    KeyCode key = FromSdlKey(e.keysym.sym);
    if (key == KeyCode::None) return;
    // Auto-repeat of a held key arrives as further SDL_KEYDOWN events, and each is queued as
    // another down.
    input_detail::QueueKey(key, e.type == SDL_KEYDOWN);
}

}  // namespace

void Input::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            OnMouseButton(event.button);
            break;
        case SDL_MOUSEMOTION:
            OnMouseMotion(event.motion);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            OnFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event.key);
            break;
        case SDL_TEXTINPUT:
            // The std::string parameter copies the characters out of the event's own buffer, so
            // the queued text does not depend on the event's lifetime.
            input_detail::QueueText(event.text.text);
            break;
        default:
            break;
    }
}

// Positions are converted when queued, so a new converter affects only later events; an empty one
// restores raw window coordinates.
void Input::SetWindowToScreen(std::function<Vector2(int, int)> convert) {
    Bridge().windowToScreen = std::move(convert);
}

void Input::SetTextInputActive(bool active) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // headless: text comes from the script
    platform::SetTextEntry(active);
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
