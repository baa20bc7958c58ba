#pragma once
/// Registers the menus' and interface effects' component types (MenuManager, SettingsManager,
/// EffectCoin, EffectUpScore, Shining, BoxGiftProcess, UICanvasScale, UITextScale,
/// SolvedLevelsCounter) with their fields and operations, for scenes, `--set`, button bindings
/// and dumps. The popup animator registers with the level flow (registerAnimationPopupType).

#include "engine/core/type_registry.h"

void registerGameUiTypes(engine::TypeRegistry& registry);
