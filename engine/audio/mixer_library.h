#pragma once
/// SDL_mixer, reached through a table of its functions. On the desktop the library, and the
/// twenty-odd codec libraries it brings (FluidSynth, FLAC, Opus, Vorbis, JACK...), are loaded
/// when the audio device first opens, after the first frame, instead of by the dynamic loader
/// before the game starts; the browser links it in and fills the table at once.

#include <SDL_mixer.h>

#include <string>

namespace engine {

#define HUNCH_MIXER_FUNCTIONS(X) \
    X(Init)                      \
    X(Quit)                      \
    X(OpenAudio)                 \
    X(CloseAudio)                \
    X(QuerySpec)                 \
    X(AllocateChannels)          \
    X(LoadMUS)                   \
    X(FreeMusic)                 \
    X(MusicDuration)             \
    X(PlayMusic)                 \
    X(VolumeMusic)               \
    X(PauseMusic)                \
    X(ResumeMusic)               \
    X(HaltMusic)                 \
    X(PlayingMusic)              \
    X(PausedMusic)               \
    X(LoadWAV)                   \
    X(FreeChunk)                 \
    X(PlayChannel)               \
    X(Volume)                    \
    X(Pause)                     \
    X(Resume)                    \
    X(HaltChannel)               \
    X(Playing)

struct MixerLibrary {
#define HUNCH_MIXER_MEMBER(name) decltype(&Mix_##name) name = nullptr;
    HUNCH_MIXER_FUNCTIONS(HUNCH_MIXER_MEMBER)
#undef HUNCH_MIXER_MEMBER
};

/// Loads the library once (later calls give the same table); null, with the reason, when it or
/// one of its functions cannot be found.
const MixerLibrary* LoadMixerLibrary(std::string* error);
/// The table; only once LoadMixerLibrary has succeeded.
const MixerLibrary& Mixer();

}  // namespace engine
