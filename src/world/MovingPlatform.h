#pragma once

#include "core/Prelude.h"

namespace quorvane {

class Droppable;

/// A cloud that shuttles between the ends of its rail or, as a trigger platform, makes one trip once it is stepped on.
class MovingPlatform : public Sprite {
public:
    static std::shared_ptr<MovingPlatform> create(std::string_view frameName, Vec2 start, Vec2 end);

    /// Works out `area` and carries the rider along. The hero's collision pass moves the sprite.
    void updatePosition(float dt);
    void moveToArea();
    /// Ready to set off; a trigger platform then waits for a rider.
    void moveToStart();

    Vec2 railStart;
    Vec2 railEnd;
    /// Where the platform will be at the end of this frame.
    Rect area;
    Handle<Droppable> rider;
    bool towardEnd = false;
    bool isTrigger = false;
    bool triggered = false;

private:
    void carryRider(Vec2 step);
};

} // namespace quorvane
