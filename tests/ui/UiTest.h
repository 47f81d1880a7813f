#pragma once

#include "core/SavedKeys.h"
#include "support/StageTest.h"
#include "ui/hud/HudLayer.h"

namespace quorvane {

class UiTest : public StageTest {
protected:
    /// An empty screen in place of the logo.
    EnableLayer& showBlankScreen() {
        step();
        const auto screen = EnableLayer::create();
        scenes().replace(Scene::holding(screen));
        step();
        return *screen;
    }

    /// Opens every stage up to this one, and plays it as a bare floor. Both numbers count from 0.
    void playBareStage(int theme = 1, int number = 1) {
        store().setInt(saved::lastClearedKey(theme - 1), stagesPerTheme - 1);
        store().setInt(saved::lastClearedKey(theme), number - 1);
        const std::string floor(40, '#');
        playSettled({{"", "", "", "", "", "", "     P", floor, floor, floor, floor}}, theme, number);
    }

    static HudLayer& hud() { return *game().getHudLayer(); }
    static Vec2 placeOf(std::string_view name) { return findOnScreen(name).value().box.centre(); }
};

} // namespace quorvane
