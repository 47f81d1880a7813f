/*
 * Turns sound and music codes into file names and plays them if the player's switches allow it.
 * Both lookups answer null for a code without a case, and the playing methods then do nothing. The
 * switches are read at the moment of playing, so a change applies from the next sound on.
 * playMusic records the looping kinds in currentMusic, which setMusicOn uses to start the music
 * again.
 */
#include "core/GameManager.h"

#include "engine/services/Audio.h"

namespace quorvane {
namespace {

constexpr std::array titleTracks{"VantleBright.mp3", "sounds/Quorvane_whosBoss.mp3",
                                 "sounds/Quorvane2Bright_NoEffect.mp3"};
// Only the first track differs from the title's; the other two are shared.
constexpr std::array stageTracks{"VantleExciting.mp3", titleTracks[1], titleTracks[2]};

const char* effectFile(SoundId sound) {
    // There is no default case, so compilers can warn when a new SoundId has no file here.
    switch (sound) {
    case SoundId::Coin: return "Coin.wav";
    case SoundId::FireSmall: return "FireSmall.wav";
    case SoundId::FireMiddle: return "FireMiddle.wav";
    case SoundId::GunFire: return "GunFire.wav";
    case SoundId::MachineGun1: return "MachineGun1.wav";
    case SoundId::MachineGun2: return "MachineGun2.wav";
    case SoundId::ShotGun: return "ShotGun.wav";
    case SoundId::Medicine: return "Medicine.wav";
    case SoundId::Spring: return "Spring.wav";
    case SoundId::DoorSwitch: return "DdalKack.wav";
    case SoundId::Jump: return "jump_sound.wav";
    case SoundId::Chime: return "coin69.wav";
    case SoundId::PowerUp: return "powerUp45.wav";
    case SoundId::RocketLaunch: return "rocketLaunch.wav";
    case SoundId::Immortal: return "explosion_birdSound.wav";
    case SoundId::Invisible: return "powerUp_goingUp.wav";
    case SoundId::Flame: return "noise37.wav";
    }
    return nullptr;
}

const char* pickTrack(MusicId music) {
    switch (music) {
    // Drawn anew on each call, so starting the same kind of music again may change the track.
    case MusicId::Title: return titleTracks[randomBelow(titleTracks.size())];
    case MusicId::Stage: return stageTracks[randomBelow(stageTracks.size())];
    case MusicId::OneStar: return "success1.wav";
    case MusicId::TwoStars: return "success2.wav";
    case MusicId::ThreeStars: return "success3.wav";
    case MusicId::GameOver: return "sounds/GameOver_Music.mp3";
    }
    return nullptr;
}

} // namespace

void GameManager::playSoundEffect(SoundId sound) {
    const char* file = effectFile(sound);
    if (file && getSoundOn()) {
        audio().playEffect(file);
    }
}

void GameManager::playSelectSound() {
    // Both effects are started one right after the other, and each checks the sound switch for
    // itself.
    playSoundEffect(SoundId::Chime);
    playSoundEffect(SoundId::PowerUp);
}

void GameManager::playMusic(MusicId music) {
    // With the music off this returns before the audio or currentMusic is touched.
    const char* track = getMusicOn() ? pickTrack(music) : nullptr;
    if (!track) {
        return;
    }
    const bool loops = music == MusicId::Title || music == MusicId::Stage;
    audio().stopMusic();
    audio().playMusic(track, loops);
    // The result and game over pieces play once and are not recorded, so music switched on later
    // returns to the title or stage kind.
    if (loops) {
        currentMusic = music;
    }
}

} // namespace quorvane
