#pragma once

#include "ui/EnableLayer.h"

namespace quorvane {

/// Offers a fallen hero another go, for gems or for a video. It takes one answer.
class GameContinueLayer : public EnableLayer {
public:
    GameContinueLayer();

    static std::shared_ptr<GameContinueLayer> create();

    void continueGame();
    void messageBoxClosed(Node& caller);
    void onVideoReviveClick();
    void closeLayer();
    bool onKeyReleased(KeyCode key) override;

    /// The reward of the video; it does nothing once the offer has been answered or its stage left.
    void reviveByVideo();

private:
    bool isOpen() const;
    void revive(bool fullEnergy);
    void reportTooFewGems();
};

} // namespace quorvane
