#include "world/HelloWorld.h"

#include <algorithm>

namespace quorvane {
namespace {

/// The camera along one axis, in whole screen points. It stops at the map's start but not at its end.
class Axis {
public:
    Axis(float focus, float mapLength, float viewLength, float zoom)
        : mapLength(mapLength), travel(std::trunc(std::max(focus * zoom, viewLength / 2)) - viewLength / 2),
          range(std::trunc(mapLength * zoom - viewLength)) {}

    float layerOffset() const { return -travel; }

    /// A backdrop crosses the map as the view does, so the smaller it is, the further away it seems.
    float backdropOffset(float backdropLength) const {
        return range == 0 ? 0 : (mapLength - backdropLength) * travel / range;
    }

private:
    float mapLength;
    float travel;
    float range;
};

} // namespace

void HelloWorld::setViewPointCenter(Vec2 point) {
    const Axis x(point.x, mapSize().width, winSize.width, scaleX());
    const Axis y(point.y, mapSize().height, winSize.height, scaleY());
    for (Sprite* backdrop : {parallaxNear, parallaxFar, parallaxFurther}) {
        backdrop->setPosition({x.backdropOffset(backdrop->size().width), y.backdropOffset(backdrop->size().height)});
    }
    setPosition({x.layerOffset(), y.layerOffset()});
}

} // namespace quorvane
