#pragma once

#include "core/SavedKeys.h"
#include "support/StageTest.h"

namespace quorvane {

/// The page on top, and how many scenes are stacked.
struct Place {
    PageId page;
    int depth;

    bool operator==(const Place&) const = default;
    friend std::ostream& operator<<(std::ostream& out, Place place) {
        return out << "page " << static_cast<int>(place.page) << " at depth " << place.depth;
    }
};

inline constexpr Place onTitle{PAGE_TITLE, 1};
inline constexpr Place onThemeList{PAGE_THEMES, 2};
inline constexpr Place onStageList{PAGE_STAGES, 3};
inline constexpr Place inStage{PAGE_STAGE, 4};

/// Stands in for a stage whose content does not matter.
inline const TextMap bareStage{{"  P      K  D", "", "#############", "#############", "#############"}};

class FrontendTest : public StageTest {
protected:
    /// Inside the title's tap-to-start band, but beside the start button and clear of every popup's buttons.
    static constexpr Vec2 startBand{20, 330};

    static Place place() { return {game().getPage(), scenes().depth()}; }

    // Each of these lets the screen settle, and tells where it led.

    Place choose(std::string_view name) {
        press(name);
        return settle();
    }
    Place tapAt(Vec2 point) {
        driver().tap(point);
        return settle();
    }
    Place back() {
        pressBack();
        return settle();
    }
    Place settle() {
        GameTest::settle();
        return place();
    }

    /// Taps until the condition holds; gives up after far more taps than any scene needs.
    template <class Condition> bool tapUntil(Condition done) {
        for (int taps = 0; taps < 200 && !done(); ++taps) {
            driver().tap(startBand);
            wait(0.2f);
        }
        return done();
    }
};

} // namespace quorvane
