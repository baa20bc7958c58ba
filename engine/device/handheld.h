#pragma once
/// Vibration of the phone.

namespace engine {

class Handheld {
  public:
    /// Vibrates for `ms` milliseconds; writes {"type":"vibrate","ms":M} to device.jsonl. A
    /// desktop has no motor, so the journal line is all that happens there.
    static void Vibrate(int ms);
};

}  // namespace engine
