/*
 * Switches off the component's own object without destroying it.
 */
#include "ui/box_gift_process.h"

#include "engine/core/game_object.h"

void BoxGiftProcess::Hide() {
    gameObject().SetActive(false);
}
