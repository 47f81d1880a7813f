/*
 * Drives one continuous game from an empty save through seventy stages to the credits, then spends
 * leftover coins and restarts to compare the save. For each stage, playStage brings the gun to the
 * power its recording used, walks to the stage list, starts the stage on the recorded seed and
 * replays the recorded lines. The stages have to run in order, since each starts from the coins,
 * unlocks and page the one before left behind. Helpers use fatal assertions, so their callers wrap
 * them in ASSERT_NO_FATAL_FAILURE; otherwise a wrong turn in the menus would be followed by a
 * pointless replay.
 */
#include "core/Achievements.h"
#include "core/LanguageManager.h"
#include "frontend/FrontendTest.h"
#include "support/RecordedRun.h"

namespace quorvane {
namespace {

constexpr int lastTheme = 7;
// Seven themes of ten stages at three stars each: 7 * 10 * 3 = 210.
constexpr int allStars = 210;
/// From one theme's button to the next.
constexpr float themePitch = 610;

/// Touches and keys alone, and a reseeding before each stage so that its recorded run fits.
class Playthrough : public FrontendTest {
protected:
    void playStage(int theme, int number) {
        const RecordedRun recorded = RecordedRun::of(theme, number);
        // This comes before the walk to the stage list because the shop is entered from the title,
        // and upgradeGun ends there again.
        if (game().getPowerLevel(WeaponKind::Gun) < recorded.gunPower) {
            ASSERT_NO_FATAL_FAILURE(upgradeGun(recorded.gunPower));
        }
        ASSERT_NO_FATAL_FAILURE(goToStageList(theme));
        if (theme == 1 && number == 1) {
            watchOpening(recorded);
        } else {
            // The seed goes in right before the tap that starts the stage, so that numbers drawn
            // by the menus on the way cannot shift the run.
            run(recorded.seedLine);
            driver().tap(stageButton(number));
        }
        for (const std::string& line : recorded.play) {
            run(line);
        }
        ASSERT_EQ(saved::bestStars(theme - 1, number - 1), starsPerStage);
        goOn();
    }

    // The opening gives no sign of the frame in which the stage will begin, so the seed is set
    // again on every frame. Touches alternate between pressing and lifting, which makes one tap
    // every two frames. The limit of 10000 frames ends the loop if no stage appears.
    void watchOpening(const RecordedRun& recorded) {
        tapAt(stageButton(1));
        EXPECT_TRUE(sees("kingFace.png"));
        for (int frame = 0; frame < 10000 && !game().getCurrentStageLayer(); ++frame) {
            run(recorded.seedLine);
            driver().touch(frame % 2 == 0 ? TouchPhase::Began : TouchPhase::Ended, 0, startBand);
            step();
        }
    }

    void goOn() {
        wait(3);
        choose("nextStageButtonEn.png");
        if (sees(text(TextId::ReviewRequest))) {
            choose("yellowCloseButton.png");
        }
    }

    // Taps the button once, so the recording may ask for at most one level more than the gun has.
    // Too few coins show up as an unchanged level in the check below.
    void upgradeGun(int power) {
        ASSERT_NO_FATAL_FAILURE(goToShop());
        tapInShop(WeaponKind::Gun, "btnPower");
        ASSERT_EQ(game().getPowerLevel(WeaponKind::Gun), power) << "with " << game().getCoin() << " coins";
        ASSERT_EQ(back(), onTitle);
    }

    void goToShop() {
        // Every step back has to change the place; without that check a page that ignores the key
        // would keep this loop running for good.
        while (game().getPage() != PAGE_TITLE) {
            const Place before = place();
            ASSERT_NE(back(), before);
        }
        ASSERT_EQ(choose("mainShopButtonEn.png").page, PAGE_SHOP);
    }

    // Looks for the button inside the weapon's own panel, because the panels share their button
    // names. The gun's is in pnlWeapon_0.
    void tapInShop(WeaponKind weapon, const char* button) {
        const std::string panel = formatText("pnlWeapon_%d", static_cast<int>(weapon));
        const Node& shown = *scenes().running()->find(panel)->find(button);
        tapAt(shown.toScreen()(shown.size().centre()));
    }

    // Can start from the title, the theme list or an open stage list: each condition leads on to
    // the next, and an open stage list skips both. The last check catches a list that belongs to
    // another theme.
    void goToStageList(int theme) {
        if (place() == onTitle) {
            ASSERT_EQ(tapAt(startBand), onThemeList);
        }
        if (place() == onThemeList) {
            // After a theme's last stage the list still stands where it was left.
            scrollThemes(-lastTheme);
            // Counts from the first theme, so theme 3 is two pitches on. The scroll back covers
            // seven pitches, one more than lies between the first and the last theme.
            scrollThemes(theme - 1);
            tapAt(windowSize().centre());
        }
        ASSERT_EQ(place(), onStageList);
        ASSERT_EQ(game().currentTheme, theme - 1);
    }

    /// The finger rests before it lifts, so that the list does not glide on.
    void scrollThemes(int count) {
        // A positive count drags left, towards later themes. Two themes on ends at x = 800 - 1220
        // = -420, so the finger may well end outside the window.
        const Vec2 from{800, 300};
        const Vec2 to{from.x - themePitch * static_cast<float>(count), from.y};
        driver().touch(TouchPhase::Began, 0, from);
        driver().touch(TouchPhase::Moved, 0, to);
        wait(0.5f);
        driver().touch(TouchPhase::Ended, 0, to);
    }

    // Throws where other helpers assert, because a fatal assertion cannot be used in a function
    // that returns a value. Tags count from zero, so stage 1 carries tag 0.
    static Vec2 stageButton(int number) {
        for (const Seen& seen : visibleNodes()) {
            if (seen.picture == "clearedStageBackground.png" && seen.node->tag() == number - 1) {
                return seen.shown.centre();
            }
        }
        throw DriveError("the stage is locked");
    }
};

TEST_F(Playthrough, FromAnEmptySaveThroughAllSeventyStagesToTheCredits) {
    keepSave();
    step();
    EXPECT_TRUE(sees("logo.png"));
    goToTitle();
    for (int theme = 1; theme <= lastTheme; ++theme) {
        for (int number = 1; number <= stagesPerTheme; ++number) {
            SCOPED_TRACE(formatText("stage %d-%d", theme, number));
            ASSERT_NO_FATAL_FAILURE(playStage(theme, number));
        }
    }
    EXPECT_EQ(store().getInt(saved::totalStars, 0), allStars);
    // The stages give each of these a chance, and a stage can be played again.
    using enum AchievementId;
    for (const auto id : {BeastHunter, Batman, SlowSlowQuick, FisherMan, MonsterHunter, QueenBee, BulletKeeper}) {
        EXPECT_GT(store().getInt(achievement(id).key, 0), 0) << achievement(id).serviceId;
    }

    ASSERT_TRUE(tapUntil([] { return sees("girlFace.png"); }));
    ASSERT_TRUE(tapUntil([] { return sees("creditImage.png"); }));
    // Lets the credits run out untouched; the page that follows has to come up by itself.
    wait(54);
    ASSERT_EQ(settle().page, PAGE_STARTER);
    ASSERT_EQ(back().page, PAGE_TITLE);
    EXPECT_EQ(tapAt(startBand).page, PAGE_THEMES);

    // What the stages left over buys a second weapon.
    const int earned = game().getCoin();
    ASSERT_FALSE(game().getWeaponUnlocked(WeaponKind::DoubleGun));
    ASSERT_NO_FATAL_FAILURE(goToShop());
    tapInShop(WeaponKind::DoubleGun, "btnUnlock");
    EXPECT_TRUE(game().getWeaponUnlocked(WeaponKind::DoubleGun)) << "with " << earned << " coins";
    EXPECT_LT(game().getCoin(), earned);

    const int coins = game().getCoin();
    std::printf("Finished with %d coins and %d gems.\n", coins, game().getGem());
    restart();
    EXPECT_EQ(store().getInt(saved::totalStars, 0), allStars);
    // The save holds the coins negated: 350 coins are stored as -350.
    EXPECT_EQ(store().getInt(saved::coins, 0), -coins);
}

} // namespace
} // namespace quorvane
