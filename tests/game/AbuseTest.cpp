/*
 * Plays the game at random and checks that it never gets into a state it cannot leave.
 * startRound() restarts the game with settings derived from a seed, monkey() plays frames and
 * tests its rules after each one, and expectAWayHome() then walks back to the title and proves
 * that its menu still works. All of them report through noteScreen(), whose trail of recent
 * screens goes into the failure messages. fill() writes the saves that rounds can start from.
 */
#include "game/AbuseTest.h"

#include "core/Achievements.h"
#include "core/LanguageManager.h"
#include "core/SavedKeys.h"
#include "drive/Monkey.h"
#include "ui/PopupStack.h"

#include <map>
#include <numeric>

namespace quorvane {
namespace {

constexpr int themeCount = 7;
constexpr int framesPerDrawList = 4;
constexpr std::time_t deviceTime = 1'700'000'000;
/// Longer than any popup takes to open or close.
constexpr float popupSeconds = 0.4f;
/// The ending and the credits together take half as many.
constexpr int mostMovesHome = 600;

// A variable that is not set counts as 1. Text that does not begin with a number makes std::stoi
// throw.
int fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : 1;
}

/// The longest text on it.
std::string wordsOf(Node& box) {
    std::string words;
    for (const Seen& seen : visibleNodesOf(box)) {
        // Of equally long texts the first one found is kept.
        words =
            std::max(words, seen.text, [](const auto& one, const auto& other) { return one.size() < other.size(); });
    }
    return words;
}

bool isTitle(Screen screen) {
    return screen == Screen::Title || screen == Screen::SecondTitle;
}

// How to get off a screen. Where hearsBackKey is false, the button is used even when the way home
// is to be made with the back key.
struct Exit {
    std::string button;
    bool hearsBackKey = true;
};

/// The screens that are not listed move on with a tap or by themselves.
std::map<Screen, Exit> exits() {
    // The table is built on every call, because localized picture names depend on the language and
    // that changes from round to round.
    const std::string cross = "yellowCloseButton.png";
    const std::string arrow = localizedPicture("backButton.png");
    return {
        {Screen::QuitBox, {"noButton.png"}},
        {Screen::StarterOffer, {"btnClose"}},
        {Screen::Settings, {cross}},
        {Screen::Achievements, {cross}},
        {Screen::RewardBox, {cross}},
        {Screen::Shop, {arrow}},
        {Screen::CoinShop, {cross}},
        {Screen::GemStore, {cross}},
        {Screen::Notice, {"yesButton.png", false}},
        {Screen::ThemeList, {arrow}},
        {Screen::StageList, {arrow}},
        {Screen::Stage, {"pauseButton.png"}},
        {Screen::BossStage, {"pauseButton.png"}},
        {Screen::Pause, {localizedPicture("goToStageSelectionButton.png"), false}},
        {Screen::Continue, {cross, false}},
        {Screen::GameOver, {localizedPicture("homeButton.png"), false}},
        {Screen::StageClear, {localizedPicture("nextStageButton.png"), false}},
        {Screen::ReviewBox, {cross, false}},
    };
}

/// The page decides what the back key does, so it must be that of the screen in front.
bool pageFitsScreen() {
    static const std::map<Screen, PageId> pages{
        {Screen::Title, PAGE_TITLE},      {Screen::SecondTitle, PAGE_TITLE},
        {Screen::QuitBox, PAGE_QUIT},     {Screen::StarterOffer, PAGE_STARTER},
        {Screen::Settings, PAGE_SETTING}, {Screen::Achievements, PAGE_ACHIEVEMENT},
        {Screen::Shop, PAGE_SHOP},        {Screen::CoinShop, PAGE_GOLD},
        {Screen::GemStore, PAGE_GEM},     {Screen::ThemeList, PAGE_THEMES},
        {Screen::StageList, PAGE_STAGES}, {Screen::Stage, PAGE_STAGE},
        {Screen::BossStage, PAGE_STAGE},  {Screen::Pause, PAGE_PAUSE},
    };
    const auto [screen, layer] = front();
    // A layer counts as closing if it or any node above it is. The page may then already belong to
    // the next screen, so the comparison is skipped, as it is during a scene change and for
    // screens without an entry.
    for (const Node* node = layer; node; node = node->parent()) {
        if (isClosing(*node)) {
            return true;
        }
    }
    return scenes().isChanging() || !pages.contains(screen) || pages.at(screen) == game().getPage();
}

void fillProgress(Store& values, int cleared, int stars) {
    for (int theme = 0; theme < themeCount; ++theme) {
        // The number of cleared stages becomes the index of the last one. With 9 stages and 2
        // stars, each theme stores 8, and the total over seven themes is 7 * 9 * 2 = 126.
        values.setInt(saved::lastClearedKey(theme), cleared - 1);
        for (int stage = 0; stage < cleared; ++stage) {
            values.setInt(saved::bestStarsKey(theme, stage), stars);
        }
    }
    values.setInt(saved::totalStars, themeCount * cleared * stars);
}

void fillAchievements(Store& values) {
    // Set before the table is walked, so a row with this same key would replace the 1 with its
    // target.
    values.setInt(saved::clearCount, 1);
    for (const Achievement& earned : achievementTable) {
        values.setInt(earned.key, earned.target);
    }
}

} // namespace

void fill(Store& values, Save save) {
    // A fresh save writes nothing at all. Rich differs only in its coins and gems, while Halfway
    // and Finished add progress to the smaller amounts.
    if (save != Save::Fresh) {
        values.setBool(saved::isFirstPlaying, false);
        values.setInt(saved::coins, save == Save::Rich ? -200'000 : -2500);
        values.setInt(saved::gems, save == Save::Rich ? -1000 : -3);
    }
    if (save == Save::Halfway) {
        fillProgress(values, stagesPerTheme - 1, starsPerStage - 1);
    }
    if (save == Save::Finished) {
        fillProgress(values, stagesPerTheme, starsPerStage);
        fillAchievements(values);
    }
}

std::vector<int> seeds(int count) {
    // One variable multiplies the number of rounds and the other sets the first seed. For a count
    // of 5, the values 3 and 10 give the seeds 10 to 24, and with neither set they are 1 to 5.
    std::vector<int> all(static_cast<std::size_t>(count) * fromEnvironment("QUORVANE_ABUSE"));
    std::iota(all.begin(), all.end(), fromEnvironment("QUORVANE_SEED"));
    return all;
}

void AbuseTest::startRound(int seed) {
    constexpr std::array languages{"en", "ko", "zh", "pt"};
    constexpr std::array<std::pair<int, int>, 3> windows{{{960, 640}, {1024, 768}, {1920, 1080}}};
    // A sanitizer ends the program on the spot, and this line is then all that tells the round.
    std::cout << "seed " << seed << std::endl;
    options.seed = seed;
    // Four languages and three windows share no factor, so twelve seeds in a row cover every
    // pairing. Seed 5 gives "ko" at 1920 by 1080. The options must be set before restart() to
    // apply to this round.
    options.language = languages.at(seed % languages.size());
    std::tie(options.width, options.height) = windows.at(seed % windows.size());
    restart();
}

void AbuseTest::monkey(int frames) {
    // A fixed time keeps anything that depends on the device's clock the same whenever a seed is
    // played again.
    standIns().setDeviceTime(deviceTime);
    // A balance that starts below zero may stay there but not sink further. One that starts at
    // zero or above must not drop below zero.
    const int lowestCoins = std::min(game().getCoin(), 0);
    const int lowestGems = std::min(game().getGem(), 0);
    Monkey player(driver());
    for (int frame = 0; frame < frames; ++frame, ++monkeyFrames) {
        player.playFrame();
        reached.insert(noteScreen());
        if (frame % framesPerDrawList == 0) {
            runtime().buildDrawList();
        }
        ASSERT_TRUE(pageFitsScreen()) << "after " << testing::PrintToString(trail);
        ASSERT_GE(game().getCoin(), lowestCoins);
        ASSERT_GE(game().getGem(), lowestGems);
        ASSERT_FALSE(runtime().isQuitting());
    }
    player.letGo();
}

void AbuseTest::expectAWayHome(bool byBackKey) {
    // Each pass settles first and then makes one move. A move may have no effect, so the number of
    // moves is limited, and a screen with no way out ends in a failure instead of an endless loop.
    for (int moves = 0; !isTitle(settle()); ++moves) {
        ASSERT_LT(moves, mostMovesHome) << "stuck after " << testing::PrintToString(trail);
        leave(front().screen, byBackKey);
    }
    // Either title will do, but each visit must return to the same one.
    const Screen title = front().screen;
    const std::array<std::pair<std::function<void()>, Screen>, 3> visits{{
        {[this] { pressBack(); }, Screen::QuitBox},
        {[this] { press(localizedPicture("mainSettingButton.png")); }, Screen::Settings},
        {[this] { driver().tap(windowSize().centre()); }, Screen::ThemeList},
    }};
    for (const auto& [open, screen] : visits) {
        open();
        ASSERT_EQ(settle(), screen) << "after " << testing::PrintToString(trail);
        leave(screen, byBackKey);
        ASSERT_EQ(settle(), title);
    }
}

void AbuseTest::leave(Screen screen, bool byBackKey) {
    const auto known = exits();
    const auto exit = known.find(screen);
    // Screens without an entry are moved on with a tap in the middle. If the exit button of a
    // listed screen is not in view, nothing happens and the caller tries again after settling.
    if (exit == known.end()) {
        driver().tap(windowSize().centre());
    } else if (byBackKey && exit->second.hearsBackKey) {
        pressBack();
    } else if (sees(exit->second.button)) {
        press(exit->second.button);
    }
}

Screen AbuseTest::noteScreen() {
    constexpr std::size_t longestTrail = 12;
    const Screen screen = front().screen;
    if (screen == Screen::Notice && front().layer) {
        notices.insert(wordsOf(*front().layer));
    }
    const std::string place = formatText("%s, page %d", nameOf(screen), static_cast<int>(game().getPage()));
    // Staying on a screen adds no new entry, so the twelve kept places are the last changes and
    // not the last frames.
    if (trail.empty() || trail.back() != place) {
        trail.push_back(place);
    }
    if (trail.size() > longestTrail) {
        trail.pop_front();
    }
    return screen;
}

Screen AbuseTest::settle() {
    wait(popupSeconds);
    // A change of scene can outlast the popup time, so stepping goes on until it is over and the
    // screen noted is the one that stays.
    while (scenes().isChanging()) {
        step();
    }
    return noteScreen();
}

} // namespace quorvane
