/*
 * Assembles the walking machine from a seat sprite with a body and two legs, and animates its
 * gait. `setImagesAndPositions` must run before any walking, stopping or turning, because it
 * creates the parts that these use. `startWalking` takes half a step to spread the legs and then
 * hands over to the endless loops of `startWalkingNormally`; `stopWalking` ends both and puts the
 * parts back at rest.
 */
#include "world/Walker.h"

namespace quorvane {
namespace {

constexpr std::string_view seatPicture = "goliathSeat.png";

} // namespace

std::shared_ptr<Walker> Walker::createWalker(std::string_view seatFrame) {
    auto walker = std::make_shared<Walker>();
    walker->showFrame(seatFrame);
    walker->setFilter(Filter::Nearest);
    return walker;
}

std::shared_ptr<Walker> Walker::createParked() {
    auto walker = createWalker(seatPicture);
    walker->setImagesAndPositions({"goliathBody.png", {14, 18}, {14, 18}}, {"smallBullet.png", {14, 9}, {14, 9}},
                                  {"smallBullet.png", {29, 9}, {29, 9}},
                                  {.stepLength = 20, .stepHeight = 10, .bodyBob = 2, .stepTime = 0.25f});
    walker->setTag(tagOf(HelperTag::Goliath));
    walker->addChildAt(createMountHint(), {13, 40});
    return walker;
}

std::shared_ptr<Walker> Walker::createRidden() {
    auto walker = createWalker(seatPicture);
    walker->setImagesAndPositions({"goliathBody.png", {14, 8}, {10, 8}}, {"goliathFrontLeg.png", {14, -6}, {10, -6}},
                                  {"goliathBehindLeg.png", {14, -6}, {10, -6}},
                                  {.stepLength = 20, .stepHeight = 10, .bodyBob = 2, .stepTime = 0.1f});
    walker->setTag(tagOf(HelperTag::Goliath));
    walker->setPosition(seatPosition(false));
    return walker;
}

// Call it once, as each call adds three more children. They start at their right-facing rests,
// which suits `facingLeft` being false at first.
void Walker::setImagesAndPositions(const Limb& trunk, const Limb& front, const Limb& back, const Gait& gait) {
    backLeg = addChildAt(Sprite::fromFrame(back.frame), back.right);
    frontLeg = addChildAt(Sprite::fromFrame(front.frame), front.right);
    body = addChildAt(Sprite::fromFrame(trunk.frame), trunk.right);
    bodyRight = trunk.right;
    bodyLeft = trunk.left;
    frontLegRight = front.right;
    frontLegLeft = front.left;
    backLegRight = back.right;
    backLegLeft = back.left;
    stepLength = gait.stepLength;
    stepHeight = gait.stepHeight;
    bodyBob = gait.bodyBob;
    stepTime = gait.stepTime;
}

void Walker::startWalking() {
    // With the ridden gait the front leg rises 5 points while going 5 forward, then lands 10 ahead
    // after 0.1 seconds in all, as the back leg slides 10 behind.
    const Vec2 lifted = frontLegRest() + halfStep() * 0.5f + Vec2{0, stepHeight / 2};
    frontLeg->run(sequence(moveTo(stepTime / 2, lifted), moveTo(stepTime / 2, frontLegRest() + halfStep())));
    backLeg->run(sequence(moveTo(stepTime, backLegRest() - halfStep()), call([this] { startWalkingNormally(); })));
}

// Both loops last four step times, 0.4 seconds when ridden, and are half a cycle apart: one leg
// slides back 20 points while the other steps forward. The legs must begin spread as
// `startWalking` leaves them.
void Walker::startWalkingNormally() {
    const auto slideBack = [this](Vec2 rest) { return moveTo(2 * stepTime, rest - halfStep()); };
    const auto stepForward = [this](Vec2 rest) {
        return sequence(moveTo(stepTime, rest + Vec2{0, stepHeight}), moveTo(stepTime, rest + halfStep()));
    };
    frontLeg->run(repeatForever(sequence(slideBack(frontLegRest()), stepForward(frontLegRest()))));
    backLeg->run(repeatForever(sequence(stepForward(backLegRest()), slideBack(backLegRest()))));

    const Vec2 bob{0, bodyBob};
    body->setPosition(bodyRest());
    // Two bobs fit into one cycle of the legs.
    body->run(repeatForever(
        sequence(moveTo(stepTime / 2, bodyRest() - bob), moveTo(stepTime / 2, bodyRest() + bob), delay(stepTime))));
}

void Walker::stopWalking() {
    for (Sprite* part : {body, frontLeg, backLeg}) {
        // On the back leg this also drops the pending call that would start the loops.
        part->stopAllActions();
    }
    body->setPosition(bodyRest());
    frontLeg->setPosition(frontLegRest());
    backLeg->setPosition(backLegRest());
    stopAllActions();
}

void Walker::turnAround(bool left) {
    for (Sprite* part : {body, frontLeg, backLeg}) {
        part->setFlippedX(left);
    }
    facingLeft = left;
}

std::shared_ptr<Sprite> createMountHint() {
    auto arrow = Sprite::fromFrame("arrowDown.png");
    arrow->run(repeatForever(sequence(moveBy(0.3f, {0, 15}), moveBy(0.3f, {0, -15}))));
    return arrow;
}

} // namespace quorvane
