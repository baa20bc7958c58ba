// Application::OpenURL is declared with the other Application settings in engine/core/time.h;
// it lives here because opening anything is a device service.
#include "engine/core/journal.h"
#include "engine/core/time.h"
#include "engine/device/device.h"

namespace engine {

void Application::OpenURL(const std::string& url) {
    Journal::Write("device", {{"type", "open_url"}, {"url", url}});
    if (const auto& opener = Device::UrlOpener()) opener(url);
}

}  // namespace engine
