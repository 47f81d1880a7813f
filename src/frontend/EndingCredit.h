#pragma once

#include "core/Prelude.h"

namespace quorvane {

/// The credits rise a line a second, in three blocks, and fade to a new title. They take no input.
class EndingCredit : public Layer {
public:
    EndingCredit();

    static std::shared_ptr<EndingCredit> create();
    static std::shared_ptr<Scene> scene();

private:
    using Lines = std::vector<const char*>;

    void preCredits();
    void credits();
    void lastCredits();
    /// False, with nothing started, once the block is over.
    bool startNextLine(const Lines& block, float startX);

    static void labelMoveDone(Node& label);
    static void goToMain();

    /// In seconds, from the bottom edge to the top.
    static constexpr float moveDuration = 20;

    Size winSize = windowSize();
    /// Where the lines end.
    float lineX = winSize.width - 10;
    Lines titleLines;
    Lines staffLines;
    Lines closingLines;
    std::size_t lineIndex = 0;
    Sprite* background = nullptr;
};

} // namespace quorvane
