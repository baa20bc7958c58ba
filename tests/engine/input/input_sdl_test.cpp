// Window events through the SDL bridge: which device is the pointer and where it is.
#include <SDL.h>

#include "engine/core/time.h"
#include "input_test_support.h"

namespace inputtest {
namespace {

using engine::Input;
using engine::Vector2;

// The braces zero the event, so fields not set here are 0. which is the mouse's device id, and ms
// is the event time in milliseconds.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint32 ms = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    e.button.timestamp = ms;
    return e;
}

// x and y are fractions from 0 to 1, not pixels.
SDL_Event Finger(Uint32 type, float x, float y, SDL_FingerID id, Uint32 ms) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    e.tfinger.fingerId = id;
    e.tfinger.windowID = 0;  // no window: fractions of the logical screen
    e.tfinger.timestamp = ms;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    return e;
}

TEST_F(InputTest, MouseIsThePointerWithFingerIdMinusOneAndNoTouch) {
    // A window twice the logical size, letterboxed 10 pixels from the left.
    Input::SetWindowToScreen([](int x, int y) { return Vector2((x - 10) / 2.0f, y / 2.0f); });
    // The mapping turns (210, 400) into ((210 - 10) / 2, 400 / 2), which is (100, 200).
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 210, 400));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(100, 200));
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(Input::primaryFingerId(), engine::kMouseFingerId);
}

TEST_F(InputTest, FirstFingerIsTouchZeroAndOtherFingersAreIgnored) {
    // The finger's fractions are scaled by this size: 0.5 * 1080 is 540 and 0.25 * 1920 is 480.
    engine::Screen::width = 1080;
    engine::Screen::height = 1920;
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.25f, 77, 10));
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 0.1f, 0.1f, 78, 11));
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // SDL's own id is 77, but the game sees the first finger as 0.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540, 480));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // Lifting the ignored finger must not release the pointer that the first finger still holds.
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 0.1f, 0.1f, 78, 20));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 0.5f, 0.25f, 77, 30));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, MouseEchoesOfATapAreDropped) {
    Input::HandleSdlEvent(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, 1, 100));
    // SDL can make mouse events out of touches itself and marks them with this device id.
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID, 100));
    Input::HandleSdlEvent(Finger(SDL_FINGERUP, 0.5f, 0.5f, 1, 150));
    Frame();
    // A browser's compatibility click, shortly after the finger.
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, 0, 160));
    // This pair carries the device id 0, like an ordinary mouse, so the id can't give it away. It
    // comes 10 and 20 ms after the finger was lifted at 150.
    Input::HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, 5, 5, 0, 170));
    Frame();
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, BackKeyAndEscapeAreBothEscape) {
    // SDLK_AC_BACK is what SDL reports for the Android back button. Each key is released before
    // the next one is tried, so the second press starts from an idle Escape.
    for (SDL_Keycode sym : {SDLK_ESCAPE, SDLK_AC_BACK}) {
        Input::HandleSdlEvent(Key(SDL_KEYDOWN, sym));
        Frame();
        EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape)) << sym;
        Input::HandleSdlEvent(Key(SDL_KEYUP, sym));
        Frame();
        EXPECT_TRUE(Input::GetKeyUp(engine::KeyCode::Escape)) << sym;
    }
}

}  // namespace
}  // namespace inputtest
