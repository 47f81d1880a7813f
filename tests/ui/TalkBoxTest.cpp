/*
 * Feeds scripts to the talk box and checks how it splits them, types them out, reacts to taps and
 * reports the end. Items are separated by a bar, and one starting with an angle bracket names a
 * face picture instead of a spoken line. The tests read the box's label directly and count endings
 * through the callback given to ShowDialog().
 */
#include "core/LanguageManager.h"
#include "engine/text/Label.h"
#include "ui/UiTest.h"
#include "ui/widgets/AwesomeDialogBox.h"

namespace quorvane {
namespace {

using Texts = std::vector<std::string>;

class TalkBoxTest : public UiTest {
protected:
    EnableLayer& host = showBlankScreen();
    AwesomeDialogBox& box = *host.addChildAt(AwesomeDialogBox::create(), {480, 480});
    // The label is found by the eight spaces it holds before a script starts. Members are
    // initialised in order of declaration, so this one must stay below box.
    Label& line = *dynamic_cast<Label*>(findOnScreen("        ")->node);
    int endings = 0;

    void start(DialogueScript script) {
        box.ShowDialog(script, host, call([this] { ++endings; }));
    }

    void tap() {
        box.showNextTalk();
        wait(0.2f);
    }
};

TEST_F(TalkBoxTest, SplitsAScriptIntoItems) {
    // A leading or doubled separator yields an empty item, a trailing one does not.
    const std::pair<const char*, Texts> cases[] = {
        {"", {}}, {"a|b", {"a", "b"}}, {"a||b", {"a", "", "b"}}, {"|a", {"", "a"}}, {"a|", {"a"}}};
    for (const auto& [script, items] : cases) {
        EXPECT_EQ(AwesomeDialogBox::split(script, '|'), items) << script;
    }
}

TEST_F(TalkBoxTest, TypesWholeCharactersAndClicksForAllButSpaces) {
    sounds.clear();
    start(">pimoFace.png|nã 용é");
    wait(0.08f);
    Texts shown{line.text()};
    // Collects each distinct text. A cut inside a multi-byte UTF-8 character would show up as an
    // extra entry. Five characters appear, but the space is silent, which leaves 4 sounds.
    for (int frame = 0; frame < 40; ++frame) {
        step();
        if (line.text() != shown.back()) {
            shown.push_back(line.text());
        }
    }
    EXPECT_EQ(shown, (Texts{"", "n", "nã", "nã ", "nã 용", "nã 용é"}));
    EXPECT_EQ(sounds.size(), 4);
    EXPECT_TRUE(sees("Continue"));
}

TEST_F(TalkBoxTest, TapsCompleteALineThenMoveOnThenEnd) {
    start("<kingFace.png|Bring me the horn|>pimoFace.png|What do I get|Well");
    tap();
    EXPECT_EQ(line.text(), "Bring me the horn");
    EXPECT_TRUE(sees("kingFace.png"));
    // Move on, complete, move on, complete: four taps lead from the first finished line to the
    // last one.
    for (int taps = 0; taps < 4; ++taps) {
        tap();
    }
    EXPECT_EQ(line.text(), "Well");
    EXPECT_TRUE(sees("pimoFace.png"));
    EXPECT_FALSE(sees("kingFace.png"));
    EXPECT_EQ(endings, 0);
    tap();
    EXPECT_EQ(endings, 1);
    EXPECT_EQ(line.text(), "");
}

TEST_F(TalkBoxTest, OddScriptsAndEarlyTapsDoNoHarm) {
    tap();
    // A script without a spoken line must end by itself, once for each of the three.
    for (const char* script : {"", "<kingFace.png", ">nobody.png"}) {
        start(script);
        step();
    }
    EXPECT_EQ(endings, 3);
    EXPECT_TRUE(takeError("nobody.png"));
}

TEST_F(TalkBoxTest, EveryLineOfTheStoryStaysOnThePanelAndAboveThePrompt) {
    const Rect panel = findOnScreen("dialogBox.png")->box;
    for (const char* language : {"en", "ko", "zh", "pt"}) {
        runtime().setLanguage(language);
        // Adding the index walks consecutive ids, so the texts of the opening and the ending must
        // stay in unbroken runs.
        for (const auto& [first, count] : {std::pair{TextId::Opening1, 8}, std::pair{TextId::Ending1, 14}}) {
            for (int index = 0; index < count; ++index) {
                start(text(first + index));
                tap();
                // The label's position serves as its top left corner and y grows upwards, so the
                // text's bottom edge is y minus its height.
                const Vec2 topLeft = box.position() + line.position();
                EXPECT_LE(topLeft.x + line.textSize().width, panel.right()) << line.text();
                EXPECT_LE(topLeft.y, panel.top()) << line.text();
                EXPECT_GT(topLeft.y - line.textSize().height, placeOf("Continue").y + 15) << line.text();
            }
        }
    }
}

} // namespace
} // namespace quorvane
