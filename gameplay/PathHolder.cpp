/*
 * Hands an object's own path fields to the shared path functions, recolours the dots, and detaches
 * dots and marker on removal.
 */
#include "gameplay/PathHolder.h"

#include "engine/render/Sprite.h"

void PathHolder::startPath(engine::Node* self, const PathStyle& style, OBJECT_MOVING_TYPE type, float start,
                           int dotCount, int angle, float radius, bool clockwise) {
    set_moving_path(self, style, {pathMarker, pathDots, moving}, type, start, dotCount, angle, radius, clockwise);
}

void PathHolder::followPath(engine::Node* self) const {
    if (moving && pathMarker) follow_path_marker(self, pathMarker);
}

void PathHolder::colourPathDots(const engine::Color3B& color) const {
    for (engine::Sprite* dot : pathDots) dot->setColor(color);
}

void PathHolder::removePath() {
    for (engine::Sprite* dot : pathDots) dot->removeFromParentAndCleanup(true);
    pathDots.clear();
    if (pathMarker) pathMarker->removeFromParentAndCleanup(true);
    // followPath tests this pointer, so null stops the following even while moving is still true.
    pathMarker = nullptr;
}
