/*
 * Reports the drawn line's touch to the level, which judges it at release.
 */
#include "modes/draw/wall.h"

#include "modes/draw/line_tag.h"
#include "modes/level_manager.h"

void Wall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!drawmode::IsDrawnLine(other)) return;
    if (LevelManager* level = drawmode::LevelOf(*this)) level->CollisionWall();
}
