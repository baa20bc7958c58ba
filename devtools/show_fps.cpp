/*
 * Runs an endless coroutine that shows the rate of the latest frame, not an average over the
 * delay.
 */
#include "devtools/show_fps.h"

#include <sstream>

#include "engine/core/time.h"
#include "engine/ui/text.h"

std::string FpsText(float frameSeconds) {
    std::ostringstream text;
    // A frame of 0.02 seconds gives "FPS: 50".
    text << "FPS: " << 1.0f / frameSeconds;
    return text.str();
}

void ShowFps::Start() {
    StartCoroutine(Refresh());
}

engine::Routine ShowFps::Refresh() {
    while (true) {
        co_await engine::WaitForSeconds(seconds);
        if (textFPS) textFPS->text = FpsText(engine::Time::deltaTime);
    }
}
