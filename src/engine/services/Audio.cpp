/*
 * Plays one piece of music at a time and any number of different effects over it through
 * SDL_mixer. Both play calls go through `announce`, which turns a name into a cached path and
 * tells the observer, and they touch the mixer after that if `openDevice` succeeded. A null
 * `device_` stands for silence, while the music state changes in the same way with or without it.
 * Loaded effects stay in memory until the destructor; music is freed when it is stopped or
 * replaced.
 */
#include "engine/services/Audio.h"

#include "engine/base/Log.h"
#include "engine/services/Assets.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace engine {
namespace {

/// The rate of the baked music; resampling would put a click at its loop.
constexpr int samplesPerSecond = 44100;
constexpr int stereo = 2;
// At 44100 samples per second, 1024 of them add about 23 ms of delay.
constexpr int bufferSamples = 1024;
constexpr int effectChannels = 24;
// SDL_mixer reads -1 as all channels when pausing, resuming or setting a volume, but as the first
// free one when playing.
constexpr int allChannels = -1;

struct Free {
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};

// Scales to the mixer's 0 to 128, so 0.5 gives 64. A negative volume must become 0 here, because
// SDL_mixer takes -1 as a question and changes nothing.
int mixerVolume(float volume) {
    return volume > 0 ? static_cast<int>(std::min(volume, 1.0f) * MIX_MAX_VOLUME) : 0;
}

} // namespace

struct Audio::Device {
    std::unique_ptr<Mix_Music, Free> music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> effects;
};

Audio::Audio(const Assets& assets) : assets_(assets) {}

void Audio::openDevice() {
    // The final 0 allows no change of format, so SDL converts for the hardware and the mixer keeps
    // the rate asked for.
    if (Mix_OpenAudioDevice(samplesPerSecond, MIX_DEFAULT_FORMAT, stereo, bufferSamples, nullptr, 0) != 0) {
        logWarning("no sound: %s", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(effectChannels);
    device_ = std::make_unique<Device>();
}

Audio::~Audio() {
    if (device_) {
        // Music and effects have to be freed while the mixer is still open, so this comes before
        // the closing calls.
        device_.reset();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// A failed search is remembered as an empty path, so a missing file is looked for once. The
// observer is told even then. The reference stays valid because nothing is erased from `paths_`.
const std::string& Audio::announce(std::string_view file) {
    auto known = paths_.find(file);
    if (known == paths_.end()) {
        known = paths_.emplace(file, assets_.locate(file).value_or("")).first;
    }
    if (observer_) {
        observer_(file);
    }
    return known->second;
}

void Audio::playMusic(std::string_view file, bool loop) {
    // Stopping first means that a missing file leaves silence and the state Stopped, not the
    // previous tune.
    stopMusic();
    const std::string& path = announce(file);
    if (path.empty()) {
        return;
    }
    musicState_ = MusicState::Playing;
    if (device_) {
        device_->music.reset(Mix_LoadMUS(path.c_str()));
        // SDL_mixer counts plays here: -1 repeats without end, 1 plays once.
        if (!device_->music || Mix_PlayMusic(device_->music.get(), loop ? -1 : 1) != 0) {
            logError("cannot play %s: %s", path.c_str(), Mix_GetError());
        }
    }
}

void Audio::stopMusic() {
    musicState_ = MusicState::Stopped;
    if (device_) {
        device_->music.reset();
    }
}

void Audio::pauseMusic() {
    if (musicState_ == MusicState::Playing) {
        musicState_ = MusicState::Paused;
        if (device_) {
            Mix_PauseMusic();
        }
    }
}

void Audio::resumeMusic() {
    if (musicState_ == MusicState::Paused) {
        musicState_ = MusicState::Playing;
        if (device_) {
            Mix_ResumeMusic();
        }
    }
}

void Audio::playEffect(std::string_view file) {
    const std::string& path = announce(file);
    if (!device_ || path.empty()) {
        return;
    }
    const auto [effect, isNew] = device_->effects.try_emplace(path);
    // A file that fails to load keeps its null entry, so it is logged once and later calls skip
    // it.
    if (isNew) {
        effect->second.reset(Mix_LoadWAV(path.c_str()));
        if (!effect->second) {
            logError("cannot play %s: %s", path.c_str(), Mix_GetError());
        }
    }
    if (effect->second) {
        // A sound starts over instead of piling up on itself, which would clip.
        for (int channel = 0; channel < effectChannels; ++channel) {
            if (Mix_GetChunk(channel) == effect->second.get()) {
                Mix_HaltChannel(channel);
            }
        }
        Mix_PlayChannel(allChannels, effect->second.get(), 0);
    }
}

void Audio::pauseEffects() {
    if (device_) {
        Mix_Pause(allChannels);
    }
}

void Audio::resumeEffects() {
    if (device_) {
        Mix_Resume(allChannels);
    }
}

void Audio::setMusicVolume(float volume) {
    if (device_) {
        Mix_VolumeMusic(mixerVolume(volume));
    }
}

void Audio::setEffectsVolume(float volume) {
    if (device_) {
        Mix_Volume(allChannels, mixerVolume(volume));
    }
}

} // namespace engine
