#include "engine/device/toast.h"

#include <algorithm>

namespace engine {
namespace {

struct ToastState {
    std::string text;
    double age = 0;  // double: a float sum of frame times drifts below 2.0 after 100 frames
};

std::optional<ToastState>& Showing() {
    static std::optional<ToastState> state;
    return state;
}

// Frame times are floats; a toast whose time is up within that noise is over.
constexpr double kEpsilon = 1e-4;

}  // namespace

void Toast::Show(std::string text) {
    Showing() = ToastState{std::move(text), 0.0};
}

std::optional<ToastView> Toast::Current() {
    const auto& state = Showing();
    if (!state) return std::nullopt;
    float left = static_cast<float>(kDurationSeconds - state->age);
    float alpha = std::clamp(left / kFadeSeconds, 0.0f, 1.0f);
    return ToastView{state->text, left, alpha};
}

void Toast::Advance(float seconds) {
    auto& state = Showing();
    if (!state) return;
    state->age += seconds;
    if (state->age >= kDurationSeconds - kEpsilon) state.reset();
}

void Toast::Clear() {
    Showing().reset();
}

}  // namespace engine
