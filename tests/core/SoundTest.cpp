#include "engine/services/Audio.h"
#include "support/GameTest.h"

#include <set>

namespace quorvane {
namespace {

class SoundTest : public GameTest {
protected:
    SoundTest() {
        step();
        sounds.clear();
    }

    std::size_t differentSounds() const { return std::set(sounds.begin(), sounds.end()).size(); }
};

/// A file that the bake does not make is logged as an error, which fails the test.
TEST_F(SoundTest, EveryCodePlaysItsOwnFileOrNothing) {
    for (const SoundId sound : everyCode<SoundId, 24>()) {
        game().playSoundEffect(sound);
    }
    EXPECT_EQ(sounds.size(), 17U);
    EXPECT_EQ(differentSounds(), 17U);

    sounds.clear();
    for (int round = 0; round < 20; ++round) {
        for (const MusicId music : everyCode<MusicId, 24>()) {
            game().playMusic(music);
        }
    }
    EXPECT_EQ(differentSounds(), 8U);
}

TEST_F(SoundTest, EachSwitchSilencesOnlyItsOwnKind) {
    game().setSoundOn(false);
    game().playSelectSound();
    game().playMusic(MusicId::OneStar);
    game().setSoundOn(true);
    game().setMusicOn(false);
    game().playMusic(MusicId::Stage);
    game().playSoundEffect(SoundId::Coin);
    EXPECT_EQ(sounds, (std::vector<std::string>{"success1.wav", "Coin.wav"}));
    EXPECT_EQ(audio().musicState(), Audio::MusicState::Stopped);
}

TEST_F(SoundTest, SwitchingMusicOnBringsBackTheLoopAndNotTheJingle) {
    game().playMusic(MusicId::Stage);
    game().playMusic(MusicId::ThreeStars);
    sounds.clear();
    for (int round = 0; round < 20; ++round) {
        game().setMusicOn(true);
    }
    EXPECT_EQ(std::set(sounds.begin(), sounds.end()),
              (std::set<std::string>{"VantleExciting.mp3", "sounds/Quorvane_whosBoss.mp3",
                                     "sounds/Quorvane2Bright_NoEffect.mp3"}));
}

} // namespace
} // namespace quorvane
