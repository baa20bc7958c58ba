/*
 * Runs frames and start-up steps synchronously on the caller's stack; the browser-only hooks do
 * nothing or return false.
 */
#include <cstdlib>

#include "engine/platform/platform.h"

namespace engine::platform {

bool DisplayAvailable() {
    // Only presence is tested, so a variable set to an empty string counts.
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void RunFrames(std::function<bool()> frame) {
    while (frame()) {
    }
}

void RunSteps(std::vector<StartStep> steps) {
    for (auto& step : steps) {
        StepResult result = step.run();
        while (result == StepResult::Again) result = step.run();
        if (result == StepResult::Stop) return;
    }
}

void SetTextEntry(bool) {}

bool PacesFrames() {
    return false;
}

void PersistStorage(const std::string&) {}

void EchoLine(std::string_view, std::string_view) {}

void ScreenResized(int, int) {}

bool EchoesToConsole() {
    return false;
}

// name_ stays empty and start_ stays 0, since the destructor measures nothing.
TimedSpan::TimedSpan(std::string) {}
TimedSpan::~TimedSpan() = default;

}  // namespace engine::platform
