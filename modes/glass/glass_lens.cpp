/*
 * Supplies the shown lens and its world centre, which follows the glass as it moves.
 */
#include "modes/glass/glass_lens.h"

#include "engine/core/transform.h"
#include "engine/core/world.h"

engine::Vector2 GlassLens::worldCenter() const {
    return transform().TransformPoint(center);
}

GlassLens* GlassLens::Shown() {
    return engine::World::Get().FindObjectOfType<GlassLens>(false);
}
