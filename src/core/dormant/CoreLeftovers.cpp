// Operations of the logo, the clock and the manager that nothing in the game calls.

#include "core/GameLevel.h"
#include "core/GameManager.h"
#include "core/TimeManager.h"
#include "platform/Platform.h"

namespace quorvane {

void GameLevel::showSplash() {
    removeAllChildren();
    logInfo("showSplash nimbrel");
    Sprite* splash = addChildAt(Sprite::fromFile("kakaoSplash.png"), windowSize().centre());
    splash->setScale(windowSize().height / splash->size().height);
    splash->run(sequence(delay(1), fadeOut(1), call([this] { showLogo(); })));
}

void TimeManager::onLoadGameUserInfoComplete() {
    webTimeValid = true;
    logInfo("web time: %ld", webTime);
    deviceTimeAtSync = platform().activity.deviceTime();
}

int GameManager::getMaxStageForTheme(int theme) {
    constexpr std::array stageCounts{18, 18, 34};
    return theme >= 0 && theme < std::ssize(stageCounts) ? stageCounts[theme] : 0;
}

} // namespace quorvane
