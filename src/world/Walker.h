#pragma once

#include "world/Droppable.h"

namespace quorvane {

/// The Goliath, a walking machine. The sprite itself is the seat; a body and two legs are its children.
class Walker : public Droppable {
public:
    /// A picture and where it rests, in the seat's coordinates, for either facing.
    struct Limb {
        std::string_view frame;
        Vec2 right;
        Vec2 left;
    };
    struct Gait {
        float stepLength;
        float stepHeight;
        float bodyBob;
        float stepTime;
    };

    static std::shared_ptr<Walker> createWalker(std::string_view seatFrame);
    /// Folded up under a bobbing arrow, and tagged as a helper.
    static std::shared_ptr<Walker> createParked();
    /// Placed and tagged to become a child of the hero.
    static std::shared_ptr<Walker> createRidden();
    /// Where the ridden rig sits in the hero's coordinates.
    static constexpr Vec2 seatPosition(bool heroFacesLeft) { return {heroFacesLeft ? 7.0f : 9.0f, 13}; }

    void setImagesAndPositions(const Limb& trunk, const Limb& front, const Limb& back, const Gait& gait);
    void startWalking();
    void startWalkingNormally();
    void stopWalking();
    /// Only flips the parts; they take their new places at the next stop or start.
    void turnAround(bool left);

private:
    Vec2 bodyRest() const { return facingLeft ? bodyLeft : bodyRight; }
    Vec2 frontLegRest() const { return facingLeft ? frontLegLeft : frontLegRight; }
    Vec2 backLegRest() const { return facingLeft ? backLegLeft : backLegRight; }
    Vec2 halfStep() const { return {(facingLeft ? -stepLength : stepLength) / 2, 0}; }

    Sprite* body = nullptr;
    Sprite* frontLeg = nullptr;
    Sprite* backLeg = nullptr;
    Vec2 bodyRight;
    Vec2 frontLegRight;
    Vec2 backLegRight;
    Vec2 bodyLeft;
    Vec2 frontLegLeft;
    Vec2 backLegLeft;
    float stepLength = 0;
    float stepHeight = 0;
    float bodyBob = 0;
    float stepTime = 0;
    bool facingLeft = false;
};

/// The bobbing arrow that marks a parked vehicle.
std::shared_ptr<Sprite> createMountHint();

} // namespace quorvane
