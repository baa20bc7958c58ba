/*
 * Keeps one replaceable step for the whole program and runs it on request.
 */
#include "shell/level_ahead.h"

#include <utility>

namespace {

std::function<void(Chapter)>& OpeningLevelPrefetch() {
    // Built on first use, so it exists even if a step is handed over during static initialisation.
    static std::function<void(Chapter)> prefetch;
    return prefetch;
}

}  // namespace

void SetOpeningLevelPrefetch(std::function<void(Chapter)> prefetch) {
    OpeningLevelPrefetch() = std::move(prefetch);
}

void PrefetchOpeningLevel(Chapter chapter) {
    if (const auto& prefetch = OpeningLevelPrefetch()) prefetch(chapter);
}
