/*
 * Sends lines of text up the right side of the window from three lists in turn. Each list has its
 * own timer function, which starts one line per call; when startNextLine reports the end, the
 * function unschedules itself and schedules the next one, or leaves for the title after the last
 * list. They share lineIndex, which goes back to 0 at the end of a list, so two of them must not
 * run at once.
 */
#include "frontend/EndingCredit.h"

#include "core/GameManager.h"
#include "core/LanguageManager.h"
#include "frontend/TitleScene.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/StrokeLabel.h"

namespace quorvane {
namespace {

constexpr float lineSeconds = 1;
constexpr float titleFadeSeconds = 1;

struct Credit {
    const char* words;
    std::size_t blankLinesAfter;
};

// Blank lines become empty strings that each use up a turn of the timer. Words with two blanks
// after them make three entries, so the next words follow three seconds later.
std::vector<const char*> spacedOut(std::initializer_list<Credit> credits) {
    std::vector<const char*> lines;
    for (const Credit& credit : credits) {
        lines.push_back(credit.words);
        lines.insert(lines.end(), credit.blankLinesAfter, "");
    }
    return lines;
}

} // namespace

EndingCredit::EndingCredit() {
    setTouchEnabled(true);
    background = addChild(makeStandingBackground("creditBackground.png"));
    addChildAt(Sprite::fromFile("creditImage.png"), winSize.centre() + Vec2{-100, 0});

    titleLines = spacedOut({
        {koreanOrEnglish("쿼베인", "Quorvane"), 2},
        {koreanOrEnglish("Nimbrel호 제공", "Nimbrel Presents"), 6},
    });
    staffLines = spacedOut({
        {koreanOrEnglish("개발자/남편/음향", "Developer/Husband/Sound"), 1},
        {"The Quorvane contributors", 3},
        {koreanOrEnglish("디자인/아내", "Artwork/Wife"), 1},
        {"The Quorvane artists", 11},
    });
    closingLines = spacedOut({
        {"Special thanks to", 2},
        {"Everyone who played", 3},
        {"Thank you", 5},
        {"To be continued", 6},
    });

    game().playMusic(MusicId::Title);
    schedule<&EndingCredit::preCredits>(lineSeconds);
}

std::shared_ptr<EndingCredit> EndingCredit::create() {
    return std::make_shared<EndingCredit>();
}

std::shared_ptr<Scene> EndingCredit::scene() {
    return Scene::holding(create());
}

void EndingCredit::preCredits() {
    if (!startNextLine(titleLines, lineX)) {
        unschedule<&EndingCredit::preCredits>();
        schedule<&EndingCredit::credits>(lineSeconds);
    }
}

void EndingCredit::credits() {
    if (!startNextLine(staffLines, lineX - 10)) {
        unschedule<&EndingCredit::credits>();
        schedule<&EndingCredit::lastCredits>(lineSeconds);
    }
}

void EndingCredit::lastCredits() {
    if (!startNextLine(closingLines, lineX)) {
        unschedule<&EndingCredit::lastCredits>();
        goToMain();
    }
}

bool EndingCredit::startNextLine(const Lines& block, float startX) {
    // The call after the last line starts nothing: a list of ten lines ends on the eleventh call.
    if (lineIndex == block.size()) {
        lineIndex = 0;
        return false;
    }
    StrokeLabel* line = addChildAt(StrokeLabel::create(block[lineIndex++], 40, 2.5f, white, black), {startX, 0});
    // The right end of the text sits at the given x, so lines of unequal length share a right
    // margin. The staff lines start 10 points further left and drift to that margin as they rise.
    line->setAnchorPoint({1, 0.5f});
    line->run(sequence(moveTo(moveDuration, {lineX, winSize.height + 10}), call(labelMoveDone)));
    return true;
}

void EndingCredit::labelMoveDone(Node& label) {
    label.removeFromParent();
}

void EndingCredit::goToMain() {
    scenes().replace(TitleScene::scene(), fadeThroughBlack(titleFadeSeconds));
}

} // namespace quorvane
