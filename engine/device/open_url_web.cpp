// Application::OpenURL in the browser: a new tab, so that the game's own tab keeps running
// (and keeps its place) while the player looks at the store page or a link.
#include <emscripten.h>

#include "engine/core/journal.h"
#include "engine/core/time.h"
#include "engine/device/device.h"

namespace engine {
namespace {

EM_JS(void, hunch_open_tab, (const char* url), {
    var target = UTF8ToString(url);
    var scheme = target.slice(0, target.indexOf(':') + 1).toLowerCase();
    if (scheme != 'http:' && scheme != 'https:') {
        console.warn('hunch: not opening ' + target + ' (only http and https links open)');
        return;
    }
    var opened = window.open(target, '_blank', 'noopener');
    if (opened) opened.opener = null;
});

}  // namespace

void Application::OpenURL(const std::string& url) {
    Journal::Write("device", {{"type", "open_url"}, {"url", url}});
    if (const auto& opener = Device::UrlOpener()) {
        opener(url);
        return;
    }
    hunch_open_tab(url.c_str());
}

}  // namespace engine
