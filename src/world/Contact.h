#pragma once

#include "world/Droppable.h"
#include "world/TileInfo.h"

namespace quorvane {

/// What a neighbouring tile is to an entity that overlaps it.
enum class Contact { None, Floor, Ceiling, LeftWall, RightWall };

/// Goes by the entity's velocity of the moment, which an earlier push of the same pass may have changed.
inline Contact contactWith(Neighbour place, const Droppable& entity) {
    const bool rising = entity.velocity.y > 0;
    switch (place) {
    case Neighbour::Below: return rising ? Contact::None : Contact::Floor;
    case Neighbour::Above: return Contact::Ceiling;
    case Neighbour::Left:
    case Neighbour::TrailingLeft: return Contact::LeftWall;
    case Neighbour::Right:
    case Neighbour::TrailingRight: return Contact::RightWall;
    case Neighbour::LeadingLeft:
    case Neighbour::LeadingRight: return rising ? Contact::Ceiling : Contact::Floor;
    }
    return Contact::None;
}

/// Moves the desired position out of the overlap. Floors and ceilings also end the vertical motion.
inline void pushOut(Droppable& entity, Contact contact, const Rect& overlap) {
    switch (contact) {
    case Contact::Floor:
        entity.desiredPosition.y += overlap.height;
        entity.velocity.y = 0;
        entity.onGround = true;
        break;
    case Contact::Ceiling:
        entity.desiredPosition.y -= overlap.height;
        entity.velocity.y = 0;
        break;
    case Contact::LeftWall: entity.desiredPosition.x += overlap.width; break;
    case Contact::RightWall: entity.desiredPosition.x -= overlap.width; break;
    case Contact::None: break;
    }
}

} // namespace quorvane
