/*
 * Holds the data folder and the URL opener in function-local statics, built on first use, and
 * journals toast and quit requests before passing them on.
 */
#include "engine/device/device.h"

#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/device/device_id.h"
#include "engine/device/toast.h"

namespace engine {
namespace {
std::string& DataDirStorage() {
    static std::string dir;
    return dir;
}
std::function<void(const std::string&)>& UrlOpenerStorage() {
    static std::function<void(const std::string&)> opener;
    return opener;
}
}  // namespace

void Device::SetDataDir(std::string dir) {
    DataDirStorage() = std::move(dir);
    // Without this, SystemInfo would keep returning the id cached from the previous folder.
    ForgetDeviceId();
}
const std::string& Device::DataDir() {
    return DataDirStorage();
}

void Device::ShowToast(const std::string& text) {
    Journal::Write("device", {{"type", "toast"}, {"text", text}});
    Toast::Show(text);
}

void Device::Quit() {
    // Once a quit is pending, further calls stop before the journal, so they add no second quit
    // line.
    if (Engine::Get().quitRequested()) return;
    Journal::Write("device", {{"type", "quit"}});
    Engine::Get().Quit();
}

void Device::SetUrlOpener(std::function<void(const std::string&)> opener) {
    UrlOpenerStorage() = std::move(opener);
}
const std::function<void(const std::string&)>& Device::UrlOpener() {
    return UrlOpenerStorage();
}

}  // namespace engine
