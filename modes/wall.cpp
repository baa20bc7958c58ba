/*
 * Tells the level about a wall collision when a drawn line enters this trigger, ignoring other
 * colliders.
 */
#include "modes/wall.h"

#include "modes/level_manager.h"
#include "modes/line_tag.h"

void Wall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!drawmode::IsDrawnLine(other)) return;
    if (LevelManager* level = drawmode::LevelOf(*this)) level->CollisionWall();
}
