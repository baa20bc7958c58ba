#include "engine/ui/ui_system.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace engine {

void UiSystem::BeginFrame() {
    // Whichever system runs first reads the frame's input; the second call does nothing.
    Input::ApplyQueued(Time::frameCount);
    EventSystem::ProcessFrame();
}

void UiSystem::OnReset() {
    EventSystem::Reset();
    Input::Reset();
}

}  // namespace engine
