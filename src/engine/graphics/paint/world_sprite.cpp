/*
 * Paints one sprite around the object's origin, reading the transform and settings afresh each
 * time, so changes need no notice.
 */
#include "engine/graphics/paint/world_sprite.h"

#include "engine/graphics/paint/draw_list.h"

std::optional<Painter::WorldPlacement> WorldSprite::Placement() const {
    // The radius is half the diagonal, which reaches the corners: 2.5 for a size of 3 by 4.
    return WorldPlacement{.matrix = Object().DrawMatrix(),
                          .radius = glm::length(settings.size) / 2,
                          .layer = Object().Layer(),
                          .faceCamera = settings.faceCamera,
                          .maxDistance = settings.maxDistance};
}

void WorldSprite::Paint(DrawList& list) {
    list.DrawSprite({-settings.size / 2.0f, settings.size}, settings.sprite,
                    {.tint = settings.color, .fill = settings.fill});
}
