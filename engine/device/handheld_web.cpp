// The browser's vibration: navigator.vibrate where the browser has it (Android's Chrome and
// Firefox; not iOS Safari, where the call is absent and the journal line is all that happens).
#include <emscripten.h>

#include "engine/core/journal.h"
#include "engine/device/handheld.h"

namespace engine {
namespace {

EM_JS(void, hunch_vibrate, (int ms), {
    if (typeof navigator != 'undefined' && typeof navigator.vibrate == 'function') {
        try {
            navigator.vibrate(ms);
        } catch (e) {
            // A browser that refuses (no touch yet) leaves the phone still; the game goes on.
        }
    }
});

}  // namespace

void Handheld::Vibrate(int ms) {
    Journal::Write("device", {{"type", "vibrate"}, {"ms", ms}});
    if (ms > 0) hunch_vibrate(ms);
}

}  // namespace engine
