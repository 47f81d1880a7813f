/*
 * Takes the hero's planned step and pushes him out of whatever it would run into. Tiles come
 * first, then the test for water where the stage has a foreground layer, then moving platforms.
 * Only after that does desiredPosition become his position, so the water test still looks at the
 * place he is leaving.
 */
#include "world/Contact.h"
#include "world/HelloWorld.h"
#include "world/Rects.h"

namespace quorvane {
namespace {

constexpr float headroomAfterBump = 1; // points

bool isLeadingCorner(Neighbour place) {
    return place == Neighbour::LeadingLeft || place == Neighbour::LeadingRight;
}

/// Unlike the others, the hero slips off a corner that he only just clips, and is held by a floor he only touches.
Contact contactWithBlock(Neighbour place, const Droppable& hero, const Rect& overlap) {
    const Contact contact = contactWith(place, hero);
    if (hero.velocity.y > 0) {
        return contact;
    }
    // A corner clipped no wider than it is high counts as a wall: 3 wide by 8 high does, 8 by 3
    // keeps the usual contact.
    if (isLeadingCorner(place) && overlap.width <= overlap.height) {
        return place == Neighbour::LeadingLeft ? Contact::LeftWall : Contact::RightWall;
    }
    const bool trailingCorner = place == Neighbour::TrailingLeft || place == Neighbour::TrailingRight;
    return trailingCorner && overlap.height <= 0 ? Contact::None : contact;
}

Contact contactWithPlank(Neighbour place, const Droppable& hero, const Rect& overlap, float droppingThrough) {
    // The plank being dropped through is known only by the height of its top, so others at that
    // height let go as well.
    const bool holds = overlap.top() != droppingThrough && contactWith(place, hero) == Contact::Floor;
    return holds ? Contact::Floor : Contact::None;
}

} // namespace

void HelloWorld::checkForAndResolveCollisions(Droppable& hero) {
    resolveHeroTiles(hero);
    if (foreTiles) {
        updateHeroWater(hero);
    }
    resolveHeroPlatforms(hero);
    hero.setPosition(hero.desiredPosition);
}

void HelloWorld::resolveHeroTiles(Droppable& hero) {
    hero.onGround = false;
    const Neighbours tiles = getSurroundingTilesAtPosition(hero.getGravityPosition(), *stageTiles, hero);
    for (const Neighbour place : neighbourOrder) {
        const TileInfo& tile = tiles[indexOf(place)];
        if (!tile.carriesHero()) {
            continue;
        }
        // Measured anew for each tile, because an earlier push may have moved the box.
        Rect overlap = intersection(hero.collisionBoundingBox(), tile.rect);
        // Touching edge to edge counts vertically but not sideways: an overlap of 5 by 0 goes on,
        // so that a floor is still found, and 0 by 5 is skipped.
        if (overlap.width <= 0 || overlap.height < 0) {
            continue;
        }
        const Contact contact = tile.type == TileType::Block ? contactWithBlock(place, hero, overlap)
                                                             : contactWithPlank(place, hero, overlap, onewayCancelY);
        if (contact == Contact::Ceiling) {
            overlap.height += headroomAfterBump;
        }
        pushOut(hero, contact, overlap);
        if (contact == Contact::Floor) {
            // Landing ends the drop through a plank.
            onewayCancelY = 0;
            rememberGround(tile);
        } else if (contact == Contact::Ceiling && isLeadingCorner(place)) {
            return;
        }
    }
}

void HelloWorld::updateHeroWater(Droppable& hero) {
    const auto tile = getTileAtPosition(hero.position(), *foreTiles);
    const bool wet = tile && (tile->type == TileType::Water || tile->type == TileType::WaterSurface);
    // No tile counts as dry. The list is touched only on a crossing, so he isn't added again in
    // each frame.
    if (wet == hero.inWater) {
        return;
    }
    hero.setInWater(wet);
    // A hero who wades in from the shore still stands on it for this frame, and his first stroke pushes off.
    if (wet) {
        waterCreatures.add(hero);
    } else {
        waterCreatures.remove(hero);
    }
}

void HelloWorld::resolveHeroPlatforms(Droppable& hero) {
    for (MovingPlatform& platform : platforms) {
        const Rect overlap = intersection(hero.collisionBoundingBox(), platform.area);
        // A rider is held whether he falls or not; otherwise he must come down from above the
        // platform's centre.
        const bool fallsOnto = hero.velocity.y < 0 && platform.area.centre().y < hero.desiredPosition.y;
        if (overlap.width > 0 && overlap.height > 0 && (hero.ridingPlatform == &platform || fallsOnto)) {
            pushOut(hero, Contact::Floor, overlap);
            platform.rider = &hero;
            platform.triggered = platform.isTrigger;
            hero.ridingPlatform = &platform;
            onewayCancelY = 0;
        }
        // Done for every platform, ridden or not, since updatePosition has set only the area.
        platform.moveToArea();
    }
}

} // namespace quorvane
