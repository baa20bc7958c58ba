#include <cstdlib>

#include "engine/platform/platform.h"

namespace engine::platform {

bool DisplayAvailable() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

void RunFrames(std::function<bool()> frame) {
    while (frame()) {
    }
}

void RunSteps(std::vector<std::function<bool()>> steps) {
    for (auto& step : steps)
        if (!step()) return;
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

}  // namespace engine::platform
