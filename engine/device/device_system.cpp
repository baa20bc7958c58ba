/*
 * Forwards two engine hooks to Toast's static state, so this class holds none itself.
 */
#include "engine/device/device_system.h"

#include "engine/core/time.h"
#include "engine/device/toast.h"

namespace engine {

void DeviceSystem::EndFrame() {
    Toast::Advance(Time::unscaledDeltaTime);
}
void DeviceSystem::OnReset() {
    Toast::Clear();
}

}  // namespace engine
