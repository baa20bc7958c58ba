#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/audio/mixer_library.h"
#include "engine/audio/stderr_silencer.h"

namespace engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkFrames = 1024;
constexpr int kMixChannels = 32;  // sounds at once: music, a few effects, room to spare

class SdlSound : public DeviceSound {
  public:
    SdlSound(Mix_Chunk* chunk, double length) : chunk_(chunk), length_(length) {}
    // Safe after the device closed too: SDL_mixer then only frees the samples.
    ~SdlSound() override { Mixer().FreeChunk(chunk_); }
    double lengthSeconds() const override { return length_; }
    Mix_Chunk* chunk() const { return chunk_; }

  private:
    Mix_Chunk* chunk_;
    double length_;
};

// Longer sounds (the music) are streamed from their file as they play instead of being decoded
// whole up front: a 24 s clip decoded is 4 MB and a noticeable stall at start.
constexpr double kStreamFromSeconds = 8.0;

// SDL_mixer plays one stream at a time; voices of streams carry this channel number.
constexpr int kStreamChannel = kMixChannels;

class SdlStream : public DeviceSound {
  public:
    SdlStream(Mix_Music* music, double length) : music_(music), length_(length) {}
    // Freeing the music that plays halts it first.
    ~SdlStream() override { Mixer().FreeMusic(music_); }
    double lengthSeconds() const override { return length_; }
    Mix_Music* music() const { return music_; }

  private:
    Mix_Music* music_;
    double length_;
};

double ChunkSeconds(const Mix_Chunk& chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!Mixer().QuerySpec(&frequency, &format, &channels) || frequency <= 0 || channels <= 0)
        return 0;
    int bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return bytesPerFrame > 0 ? static_cast<double>(chunk.alen) / bytesPerFrame / frequency : 0;
}

int MixVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

class SdlAudioDevice : public AudioDevice {
  public:
    SdlAudioDevice()
        : owners_(static_cast<size_t>(Mixer().AllocateChannels(kMixChannels)) + 1, 0) {}
    ~SdlAudioDevice() override {
        Mixer().HaltMusic();
        Mixer().HaltChannel(-1);
        Mixer().CloseAudio();
        Mixer().Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::shared_ptr<DeviceSound> Load(const std::string& fullPath, std::string* error) override {
        if (Mix_Music* music = Mixer().LoadMUS(fullPath.c_str())) {
            double length = Mixer().MusicDuration(music);
            if (length >= kStreamFromSeconds) return std::make_shared<SdlStream>(music, length);
            Mixer().FreeMusic(music);
        }
        Mix_Chunk* chunk = Mixer().LoadWAV(fullPath.c_str());
        if (!chunk) {
            if (error) *error = SDL_GetError();
            return nullptr;
        }
        return std::make_shared<SdlSound>(chunk, ChunkSeconds(*chunk));
    }

    Voice Play(const DeviceSound& sound, bool loop, float volume) override {
        if (const auto* stream = dynamic_cast<const SdlStream*>(&sound)) {
            if (Mixer().PlayMusic(stream->music(), loop ? -1 : 1) != 0) return {};
            Mixer().VolumeMusic(MixVolume(volume));
            Voice voice{kStreamChannel, AudioOutput::NextPlayId()};
            owners_[kStreamChannel] = voice.play;
            return voice;
        }
        Mix_Chunk* chunk = static_cast<const SdlSound&>(sound).chunk();
        int channel = Mixer().PlayChannel(-1, chunk, loop ? -1 : 0);
        if (channel < 0 || static_cast<size_t>(channel) >= owners_.size()) return {};
        Mixer().Volume(channel, MixVolume(volume));
        Voice voice{channel, AudioOutput::NextPlayId()};
        owners_[static_cast<size_t>(channel)] = voice.play;
        return voice;
    }

    void SetVolume(const Voice& voice, float volume) override {
        if (!Owns(voice)) return;
        if (voice.channel == kStreamChannel)
            Mixer().VolumeMusic(MixVolume(volume));
        else
            Mixer().Volume(voice.channel, MixVolume(volume));
    }
    void Pause(const Voice& voice) override {
        if (!Owns(voice)) return;
        if (voice.channel == kStreamChannel)
            Mixer().PauseMusic();
        else
            Mixer().Pause(voice.channel);
    }
    void Resume(const Voice& voice) override {
        if (!Owns(voice)) return;
        if (voice.channel == kStreamChannel)
            Mixer().ResumeMusic();
        else
            Mixer().Resume(voice.channel);
    }
    void Stop(const Voice& voice) override {
        if (!Owns(voice)) return;
        if (voice.channel == kStreamChannel)
            Mixer().HaltMusic();
        else
            Mixer().HaltChannel(voice.channel);
    }

  private:
    // The channel still plays this voice's sound: it has not ended and no later sound took it.
    bool Owns(const Voice& voice) const {
        if (voice.empty() || voice.channel < 0 ||
            static_cast<size_t>(voice.channel) >= owners_.size())
            return false;
        if (owners_[static_cast<size_t>(voice.channel)] != voice.play) return false;
        return voice.channel == kStreamChannel ? Mixer().PlayingMusic() || Mixer().PausedMusic()
                                               : Mixer().Playing(voice.channel);
    }

    std::vector<uint64_t> owners_;  // per channel: the play id of the sound last started on it
};

bool OpenWithCurrentDriver(std::string* error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = SDL_GetError();
        return false;
    }
    if (Mixer().OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkFrames) != 0) {
        if (error) *error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<AudioDevice> OpenSdlAudioDevice(std::string* error, std::string* note) {
    if (!LoadMixerLibrary(error)) return nullptr;
    Mixer().Init(MIX_INIT_OGG);
    std::string first;
    bool opened = false;
    {
        StderrSilencer quiet;
        opened = OpenWithCurrentDriver(&first);
    }
    if (!opened) {
        // No usable output: the dummy driver still lets chunks load and channels run, so the
        // game takes the same paths as with speakers.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string second;
        if (!OpenWithCurrentDriver(&second)) {
            if (error) *error = first + "; dummy driver: " + second;
            Mixer().Quit();
            return nullptr;
        }
        if (note) *note = "no output device (" + first + "); sound goes to SDL's dummy driver";
    }
    return std::make_unique<SdlAudioDevice>();
}

}  // namespace engine
