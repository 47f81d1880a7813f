/*
 * Shows a sign's talk when the hero reaches it: each tick compares the signs with his box, and
 * touchedSign holds the last one reached so that staying at one sign does not repeat its text.
 */
#include "core/GameManager.h"
#include "ui/hud/HudLayer.h"
#include "world/HelloWorld.h"
#include "world/Rects.h"

namespace quorvane {

void HelloWorld::talkUpdate() {
    const Rect hero = player->collisionBoundingBox();
    bool touchesAny = false;
    bool reachedNew = false;
    for (int i = 0; i < std::ssize(signs); ++i) {
        if (!isAboutLevel(signs[i], *player) || !centredBox(signs[i]).intersects(hero)) {
            continue;
        }
        touchesAny = true;
        if (touchedSign != i) {
            touchedSign = i;
            reachedNew = true;
            game().playSoundEffect(SoundId::Coin);
        }
    }
    if (reachedNew) {
        const std::string& talk = signTexts[touchedSign];
        game().getHudLayer()->showTalk(talk);
        logInfo("encountered: %s", talk.c_str());
    } else if (!touchesAny) {
        // Forgotten only once no sign is touched, so walking away and back shows the talk again.
        touchedSign = noSign;
    }
}

} // namespace quorvane
