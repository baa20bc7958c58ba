#pragma once
/// The short message a phone shows near the bottom of the screen. Only the state lives here:
/// the interface draws Current() each frame, and nothing about a toast takes input, so it
/// never blocks a tap. A new toast replaces the one showing. DeviceSystem ages it.

#include <optional>
#include <string>

namespace engine {

/// What to draw this frame.
struct ToastView {
    std::string text;
    /// Seconds until it is gone.
    float timeLeft = 0;
    /// 1 while it shows, falling to 0 over the last kFadeSeconds.
    float alpha = 1;
};

class Toast {
  public:
    static constexpr float kDurationSeconds = 2.0f;
    static constexpr float kFadeSeconds = 0.3f;

    /// Shows `text` for kDurationSeconds from now (use Device::ShowToast, which also records
    /// it in device.jsonl).
    static void Show(std::string text);
    /// The toast showing now, if any.
    static std::optional<ToastView> Current();
    /// Ages the toast by `seconds` of unscaled time.
    static void Advance(float seconds);
    static void Clear();
};

}  // namespace engine
