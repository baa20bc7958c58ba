/*
 * Journals every vibration request as given, zero and negative durations included.
 */
#include "engine/device/handheld.h"

#include "engine/core/journal.h"

namespace engine {

void Handheld::Vibrate(int ms) {
    Journal::Write("device", {{"type", "vibrate"}, {"ms", ms}});
}

}  // namespace engine
