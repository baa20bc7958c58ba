#include "engine/ui/button.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace engine {

namespace {

struct PressSounds {
    std::function<bool()> press;
    std::function<void()> refused;
    bool heard = false;     // the current press's sound was heard
    bool clicking = false;  // the current press's click handlers are running
};

PressSounds& Sounds() {
    static auto* sounds = new PressSounds();  // lives to the end of the process
    return *sounds;
}

// Unscaled: a paused game (a video over it) still answers its controls.
float FrameSeconds() {
    return Time::unscaledDeltaTime;
}

}  // namespace

void Button::SetPressSound(std::function<bool()> sound) {
    Sounds().press = std::move(sound);
}

void Button::SetRefusedSound(std::function<void()> sound) {
    Sounds().refused = std::move(sound);
}

bool Button::PressAlreadyHeard() {
    return Sounds().clicking && Sounds().heard;
}

void Button::OnPointerDown() {
    PressSounds& s = Sounds();
    s.heard = pressSound && s.press && s.press();
    Settle();
    restScale_ = transform().localScale;
    punchLeft_ = kPunchSeconds;
}

void Button::OnPointerClick() {
    if (!IsInteractable()) return;
    PressSounds& s = Sounds();
    s.clicking = true;
    onClick.Invoke();
    s.clicking = false;
    s.heard = false;
}

void Button::OnRefusedPress() {
    if (Sounds().refused) Sounds().refused();
    Settle();
    restPosition_ = transform().localPosition;
    shakeLeft_ = kShakeSeconds;
}

void Button::LateUpdate() {
    Selectable::LateUpdate();
    if (!answering()) return;
    Transform& t = transform();
    if (punchLeft_ > 0) {
        punchLeft_ = std::max(0.0f, punchLeft_ - FrameSeconds());
        // Down to the squeeze in the first half, back to rest in the second.
        float phase = 1.0f - punchLeft_ / kPunchSeconds;
        float squeeze = 1.0f - (1.0f - kPressScale) * std::sin(phase * Mathf::PI);
        t.localScale = restScale_ * squeeze;
    }
    if (shakeLeft_ > 0) {
        shakeLeft_ = std::max(0.0f, shakeLeft_ - FrameSeconds());
        float phase = 1.0f - shakeLeft_ / kShakeSeconds;
        float swing = std::sin(phase * kShakeSwings * 2 * Mathf::PI);
        t.localPosition = restPosition_ + Vector3(kShakeWidth * swing * (1 - phase), 0, 0);
    }
}

// A control switched off mid-answer comes back at its rest size and place.
void Button::OnDisable() {
    Settle();
    Selectable::OnDisable();
}

void Button::Settle() {
    if (punchLeft_ > 0) transform().localScale = restScale_;
    if (shakeLeft_ > 0) transform().localPosition = restPosition_;
    punchLeft_ = shakeLeft_ = 0;
}

}  // namespace engine
