#include "engine/device/system_info.h"

#include <optional>

#include "engine/device/device.h"
#include "engine/device/device_id.h"

namespace engine {
namespace {
// Read once per run: the id must not change under the game even if the file does.
std::optional<std::string>& Remembered() {
    static std::optional<std::string> id;
    return id;
}
}  // namespace

void ForgetDeviceId() {
    Remembered().reset();
}

std::string SystemInfo::deviceUniqueIdentifier() {
    auto& id = Remembered();
    if (!id) id = LoadOrCreateDeviceId(Device::DataDir());
    return *id;
}

}  // namespace engine
