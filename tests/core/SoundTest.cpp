/*
 * Plays sounds through the game and compares the file names gathered in `sounds` with what was
 * asked for. The fixture takes one step and empties that list, so noise from starting up does not
 * count. The first three tests call the game directly, and the last one replays a recorded run
 * frame by frame, deriving the sounds it expects from changes in the game's own state.
 */
#include "engine/services/Audio.h"
#include "support/RecordedRun.h"
#include "support/StageTest.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace quorvane {
namespace {

class SoundTest : public StageTest {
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
    // Equal totals mean that no two codes share a file; the codes left over of the 24 added
    // nothing to the list.
    EXPECT_EQ(sounds.size(), 17U);
    EXPECT_EQ(differentSounds(), 17U);

    sounds.clear();
    // One code can give different files on different calls, as the Stage loop does with three, so
    // a single round could miss some.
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
    // The jingle answers to the music switch although it is a .wav, so it plays while sound
    // effects are off.
    EXPECT_EQ(sounds, (std::vector<std::string>{"success1.wav", "Coin.wav"}));
    EXPECT_EQ(audio().musicState(), Audio::MusicState::Stopped);
}

TEST_F(SoundTest, SwitchingMusicOnBringsBackTheLoopAndNotTheJingle) {
    // The loop goes first, so that the later jingle has a chance to displace it as the music to
    // bring back.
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

TEST_F(SoundTest, ARunPlaysEachSoundInTheFrameOfItsEvent) {
    // A count that rises between two frames marks an event. Coins and stars are summed because
    // they share one sound, while the key and the jump count as 0 or 1.
    const auto tally = [] {
        return std::map<std::string, int>{{"Coin.wav", game().getCoin() + stage().starCount},
                                          {"Medicine.wav", stage().hasKey},
                                          {"jump_sound.wav", hero().velocity.y > 0 && game().keyStates.jump}};
    };
    std::set<std::string> heard;
    const auto stepAndListen = [&] {
        const auto before = tally();
        sounds.clear();
        step();
        for (const auto& [sound, count] : tally()) {
            if (count > before.at(sound) && !stage().stageOver) {
                EXPECT_THAT(sounds, testing::Contains(sound));
            }
        }
        heard.insert(sounds.begin(), sounds.end());
    };

    const RecordedRun recorded = RecordedRun::of(1, 1);
    run(recorded.seedLine + '\n' + recorded.stageLine);
    for (const std::string& line : recorded.play) {
        if (!line.starts_with("step ")) {
            run(line);
            continue;
        }
        // A line such as "step 12" is split into 12 single frames, since a longer step would blur
        // which frame a sound belongs to.
        for (int frames = std::stoi(line.substr(line.find(' '))); frames > 0; --frames) {
            stepAndListen();
        }
    }
    // Without this, a run in which nothing was picked up would pass.
    EXPECT_THAT(heard, testing::IsSupersetOf({"Coin.wav", "Medicine.wav", "jump_sound.wav"}));
    wait(3);
    EXPECT_THAT(sounds, testing::Contains("success3.wav").Times(1));
}

} // namespace
} // namespace quorvane
