#pragma once
/// The game scene with one shipped level loaded, in this process, as a player first sees it:
/// the real "GamePlay" scene, the shell set up as the boot scene sets it, fresh in-memory
/// progress on that level with the first-time tutorials already seen, a headless clock and
/// drawing through the same software path as the game's headless screenshots.

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "shell/game_types.h"
#include "tools/level_checker/layout_rules.h"

namespace engine {
class Camera;
class HeadlessDisplay;
}  // namespace engine
class GamePlayManager;
class LevelManager;

namespace levelcheck {

/// A shipped level: the main sequence (chapter Max) or a chapter, and its number.
struct LevelId {
    Chapter chapter = Chapter::Max;
    int number = 1;
    /// Its resource path without ".json": "Levels/Level21", "LevelsChapterAround/Level3".
    std::string Name() const;
};

class Stage {
  public:
    /// Registers the game's types and plugs the frame systems in; content from ContentPath.
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Opens the game scene on `level` at a screen of width x height pixels and lets it settle
    /// for `seconds`. "" or what went wrong.
    std::string Open(const LevelId& level, int width, int height, float seconds);

    GamePlayManager* game() const;
    LevelManager* level() const;
    engine::Camera* camera() const;

    /// The frame as it would be drawn now.
    Picture Render();
    /// Draws the frame now into a PNG file; "" or what went wrong.
    std::string SavePng(const std::string& path);

    engine::Vector2 WorldToScreen(engine::Vector2 world) const;
    engine::Vector2 ScreenToWorld(engine::Vector2 screen) const;
    /// A world box as screen pixels (y down, so its "bottom" is the smaller screen y).
    Box ToScreen(const Box& world) const;

  private:
    engine::HeadlessDisplay& Draw();
    std::string MakeShell(const LevelId& level);
    struct Systems;
    std::unique_ptr<Systems> systems_;
    std::unique_ptr<engine::HeadlessDisplay> display_;
};

}  // namespace levelcheck
