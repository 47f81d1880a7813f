#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows the left part of its picture.
class LoadingBar : public Sprite {
public:
    float percent() const { return percent_; }
    void setPercent(float percent);

protected:
    void draw(DrawList& list, const Transform& toView, Color tint) const override;

private:
    float percent_ = 100;
};

} // namespace engine
