#include "frontend/StoryScene.h"

#include "engine/text/Label.h"
#include "ui/widgets/Pieces.h"

namespace quorvane {
namespace {

constexpr int skipZ = 1;
constexpr int talkBoxZ = 100;
constexpr float stepTimerSeconds = 0.1f;

void startTalking(Sprite* speaker, std::string_view animation) {
    if (speaker) {
        speaker->run(repeatForever(animate(animation)));
    }
}

} // namespace

StoryScene::StoryScene(float talkBoxLift) {
    setTouchEnabled(true);
    addChild(makeCover([this](Node&) { next(); }, "buyButton.png"));
    dialogBox = addChildAt(AwesomeDialogBox::create(), winSize.centre() + Vec2{0, talkBoxLift}, talkBoxZ);
    dialogBox->setVisible(false);
    schedule<&StoryScene::scheduleing>(stepTimerSeconds);
}

void StoryScene::next() {
    if (dialogBox) {
        dialogBox->showNextTalk();
    }
}

void StoryScene::showDialog(DialogueScript script) {
    dialogBox->setVisible(true);
    dialogBox->ShowDialog(script, *this, call([this] { dialogCallback(); }));
}

void StoryScene::scheduleing() {
    if (!busy && !waiting) {
        busy = true;
        runStep(step++);
    }
}

void Conversation::addSkipButton(std::string_view caption, float fontSize, Vec2 position) {
    auto item = std::make_shared<MenuItem>();
    item->setHandler([this](Node&) { skipAndGo(); });
    Label* label = item->addChild(Label::create(caption, font::cjk, fontSize));
    item->setSize(label->size());
    label->setPosition(item->size().centre());
    addChildAt(Menu::create({item}), position, skipZ);
}

void Conversation::runStep(int number) {
    for (Sprite* figure : {king, hero}) {
        if (figure) {
            figure->stopAllActions();
        }
    }
    if (number < scriptCount) {
        showDialog(script(number));
        if (number % 2 == 0) {
            kingAnimation();
        } else {
            pimoAnimation();
        }
    } else if (number == scriptCount) {
        goStage(1);
    }
}

void Conversation::kingAnimation() {
    startTalking(king, "kingTalking");
}

void Conversation::pimoAnimation() {
    startTalking(hero, "pimoTalking");
}

} // namespace quorvane
