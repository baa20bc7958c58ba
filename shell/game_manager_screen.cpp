/*
 * Derives a ratio from the screen's width and height, logs it and keeps the matching scale in
 * ratioScale.
 */
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "shell/game_manager.h"
#include "shell/screen_ratio.h"

void GameManager::CheckScreen() {
    float ratio = ScreenRatio(engine::Screen::width, engine::Screen::height);
    engine::Debug::Log(RatioLogLine(ratio));
    ratioScale = RatioScaleFor(ratio);
}
