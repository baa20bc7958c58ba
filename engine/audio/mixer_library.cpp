/*
 * Fills one process-wide table of SDL_mixer function pointers, by name from a library opened at
 * run time or from linked addresses, depending on the build, and hands it to callers.
 */
#include "engine/audio/mixer_library.h"

#include <SDL.h>

namespace engine {
namespace {

MixerLibrary& Table() {
    static MixerLibrary table;
    return table;
}

bool Loaded(std::string* error) {
#ifdef HUNCH_MIXER_LIBRARY
    // Loaded for good: sounds may be freed until the process ends.
    void* library = SDL_LoadObject(HUNCH_MIXER_LIBRARY);
    if (!library) {
        if (error) *error = std::string("cannot load SDL_mixer: ") + SDL_GetError();
        return false;
    }
    MixerLibrary& t = Table();
// For Init this looks up "Mix_Init" and casts it to the member's own type. The first name not
// found returns from Loaded, leaving later members null.
#define HUNCH_MIXER_FIND(name)                                                            \
    t.name = reinterpret_cast<decltype(t.name)>(SDL_LoadFunction(library, "Mix_" #name)); \
    if (!t.name) {                                                                        \
        if (error) *error = "SDL_mixer has no Mix_" #name;                                \
        return false;                                                                     \
    }
    HUNCH_MIXER_FUNCTIONS(HUNCH_MIXER_FIND)
#undef HUNCH_MIXER_FIND
#else
    (void)error;
    MixerLibrary& t = Table();
#define HUNCH_MIXER_LINK(name) t.name = &Mix_##name;
    HUNCH_MIXER_FUNCTIONS(HUNCH_MIXER_LINK)
#undef HUNCH_MIXER_LINK
#endif
    return true;
}

}  // namespace

const MixerLibrary* LoadMixerLibrary(std::string* error) {
    static std::string why;
    // Initialized once, even with concurrent callers, so a failure is final too: later calls get
    // the reason kept in why, without another attempt.
    static const bool loaded = Loaded(&why);
    if (!loaded && error) *error = why;
    return loaded ? &Table() : nullptr;
}

// Loads nothing itself; before LoadMixerLibrary runs, every pointer here is null.
const MixerLibrary& Mixer() {
    return Table();
}

}  // namespace engine
