/*
 * Runs the real game scene without a window so that one level at a time can be inspected or drawn.
 * The stage plugs its own input and UI systems, plus the shared physics and render systems, into
 * the engine singleton. Open then starts from a reset engine: fresh progress, a hand-made shell,
 * the game scene and a run of fixed frames. The accessors search the current world on each call,
 * so fetch their pointers again after another Open. Engine, screen size and prefs are
 * process-wide, so two live stages would disturb each other.
 */
#include "tools/level_checker/level_stage.h"

#include <cmath>

#include "app/register_types.h"
#include "engine/core/content_loader.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "engine/physics/physics_system.h"
#include "engine/prefs/player_prefs.h"
#include "engine/render/camera.h"
#include "engine/render/headless_display.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_system.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/level_numbers.h"
#include "modes/level_manager.h"
#include "services/stand_ins.h"
#include "shell/game_manager.h"
#include "shell/progress.h"

namespace levelcheck {
namespace {

// Fixed step of the headless clock: one second of settling is 50 frames, however long they take to
// compute.
constexpr float kFrameSeconds = 0.02f;

/// The shell's settings that decide which level plays; the rest of the boot scene's shell
/// (audio, services) plays no part in how a level looks.
constexpr const char* kShellFields[] = {"maxLevel", "listChapter", "isIOS", "hint_Content_iOS",
                                        "listLevelHint_iOS"};

/// The boot scene's settings of the shell component (the first one found), or null.
const nlohmann::json* BootShellSettings(const nlohmann::json& node) {
    // Depth first, a node's own components before its children. The result points into the
    // caller's JSON, which must outlive it.
    if (!node.is_object()) return nullptr;
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const auto& c : *comps)
            if (c.is_object() && c.value("type", "") == "GameManager") return &c;
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const auto& k : *kids)
            if (const nlohmann::json* found = BootShellSettings(k)) return found;
    return nullptr;
}

/// The loader's own words for a scene that does not load (the engine only logs them).
std::string WhyTheSceneFails(const std::string& file) {
    // Loads the scene a second time just to collect the message; the objects built on the way are
    // dropped with `roots`.
    std::string error;
    auto scene = engine::ContentLoader::ReadFile(file, &error);
    if (!scene) return error;
    std::vector<std::unique_ptr<engine::GameObject>> roots;
    error = engine::ContentLoader::BuildScene(scene->file, scene->root, roots);
    return error.empty() ? "see the debug log" : error;
}

void SeeEveryTutorial() {
    using Once = Progress::Once;
    // The marks are listed by hand, so a tutorial added to Once counts as unseen here until it is
    // added too.
    for (Once mark : {Once::TutorialLevel1, Once::TutorialLevel2, Once::TutorialLevel3,
                      Once::TutorialLevel6, Once::DragHint})
        Progress::MarkDone(mark);
}

}  // namespace

// Chapter::Max marks the main sequence and is no chapter of its own, so it is caught before a
// chapter path is built.
std::string LevelId::Name() const {
    if (chapter == Chapter::Max) return levelflow::MainTemplatePath(number);
    return levelflow::ChapterTemplatePath(chapter, number);
}

// The frame systems this stage owns. The engine is handed plain pointers to them, so they must be
// unplugged before this struct is destroyed.
struct Stage::Systems {
    engine::InputSystem input;
    engine::UiSystem ui;
};

Stage::Stage() : systems_(std::make_unique<Systems>()) {
    // Comes first because the shell's fields are found by name in the type registry.
    RegisterAllTypes();
    services::StandInOptions standIns;
    standIns.threadedWorker = false;  // the same frames give the same level
    standIns.videoOverlay = false;
    services::ConfigureStandIns(standIns);
    for (engine::EngineSystem* s : std::initializer_list<engine::EngineSystem*>{
             &systems_->input, &systems_->ui, &engine::PhysicsSystem::Get(),
             &engine::RenderSystem::Get()})
        engine::Engine::Get().AddSystem(s);
    engine::InstallUiDrawing();
}

// Undoes the constructor. The engine is reset while its systems are still plugged in, and they are
// removed before the members go, or the engine would keep pointers to a destroyed input and UI
// system.
Stage::~Stage() {
    engine::Engine::Get().Reset();
    display_.reset();
    for (engine::EngineSystem* s : std::initializer_list<engine::EngineSystem*>{
             &systems_->input, &systems_->ui, &engine::PhysicsSystem::Get(),
             &engine::RenderSystem::Get()})
        engine::Engine::Get().RemoveSystem(s);
    services::ConfigureStandIns(services::StandInOptions{});
    engine::PlayerPrefs::Use(nullptr);
}

// Builds a GameManager by hand and fills only the fields in kShellFields, reading each from the
// boot scene's JSON through its registered field reader. Returns "" or the first failure.
std::string Stage::MakeShell(const LevelId& level) {
    std::string error;
    auto boot = engine::ContentLoader::ReadFile("scenes/Boot.json", &error);
    if (!boot) return "the boot scene does not read: " + error;
    const nlohmann::json* settings = BootShellSettings(boot->root);
    if (!settings) return "the boot scene carries no GameManager";
    auto* shell = engine::World::Get().CreateGameObject("GameManager")->AddComponent<GameManager>();
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find("GameManager");
    for (const char* name : kShellFields) {
        auto value = settings->find(name);
        const engine::FieldInfo* field = type ? type->FindField(name) : nullptr;
        // A setting the boot scene leaves out, or a field the type does not register, keeps the
        // component's default.
        if (value == settings->end() || !field) continue;
        engine::LoadContext context;
        context.file = "scenes/Boot.json";
        if (std::string e = field->read(*shell, *value, context); !e.empty())
            return "scenes/Boot.json: GameManager." + std::string(name) + ": " + e;
    }
    // The chapter comes from the level asked for, not from the boot scene.
    shell->currentChapter = level.chapter;
    return "";
}

// The order matters: the reset and fresh prefs come before progress is written, and progress and
// shell are in place before the scene that depends on them loads. The closing checks tell apart a
// missing manager, a level that did not load and a different level being played.
std::string Stage::Open(const LevelId& id, int width, int height, float seconds) {
    engine::Engine::Get().Reset();
    engine::PlayerPrefs::Use(nullptr);
    // Set before loading, so whatever lays itself out while loading or settling sees the requested
    // size.
    engine::Screen::width = width;
    engine::Screen::height = height;
    SeeEveryTutorial();
    Progress::PlayLevel(id.number, id.chapter);
    Progress::ReachLevel(id.number, id.chapter);
    if (std::string e = MakeShell(id); !e.empty()) return e;
    if (!engine::Engine::Get().LoadSceneImmediately("GamePlay"))
        return "the game scene does not load: " + WhyTheSceneFails("scenes/GamePlay.json");
    // Rounded, and at least one frame: 0.5 s gives 25 frames, 0 s gives 1.
    int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrameSeconds)));
    // The time scale is read anew for each frame, so a pause that begins while settling affects
    // the next one.
    for (int i = 0; i < frames; ++i)
        engine::Engine::Get().Frame(kFrameSeconds, engine::Time::timeScale > 0 ? 1 : 0);
    if (!game()) return "the game scene has no GamePlayManager";
    if (!level()) return "the level did not load";
    if (game()->currentLevel != id.number)
        return "the game plays level " + std::to_string(game()->currentLevel) + " instead";
    return "";
}

GamePlayManager* Stage::game() const {
    return engine::World::Get().FindObjectOfType<GamePlayManager>();
}

LevelManager* Stage::level() const {
    GamePlayManager* g = game();
    return g ? g->currentLevelManager() : nullptr;
}

engine::Camera* Stage::camera() const {
    return engine::Camera::main();
}

// The display is kept between calls and replaced only when the screen size has changed, so the
// returned reference holds until a Draw at another size or the stage's end.
engine::HeadlessDisplay& Stage::Draw() {
    if (!display_ || display_->width() != engine::Screen::width ||
        display_->height() != engine::Screen::height)
        display_ = std::make_unique<engine::HeadlessDisplay>(engine::Screen::width,
                                                             engine::Screen::height);
    engine::RenderSystem::Get().RenderFrameTo(*display_);
    return *display_;
}

std::string Stage::SavePng(const std::string& path) {
    return Draw().SavePng(path);
}

Picture Stage::Render() {
    Picture out;
    Draw();
    out.width = display_->width();
    out.height = display_->height();
    out.pixels.reserve(static_cast<size_t>(out.width) * out.height);
    // Packed as 0xRRGGBB with alpha dropped: red 255, green 128, blue 0 becomes 0xFF8000.
    for (const engine::Color32& c : display_->ReadPixels())
        out.pixels.push_back((uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
    return out;
}

// Takes the point on the plane z = 0. Without a camera it comes back unconverted.
engine::Vector2 Stage::WorldToScreen(engine::Vector2 world) const {
    engine::Camera* c = camera();
    if (!c) return world;
    engine::Vector3 s = c->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
}

engine::Vector2 Stage::ScreenToWorld(engine::Vector2 screen) const {
    engine::Camera* c = camera();
    if (!c) return screen;
    engine::Vector3 w = c->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y};
}

// The vertical axis flips on the way, so the corners are sorted again: a world bottom at screen y
// 300 and top at 40 give a box from 40 to 300.
Box Stage::ToScreen(const Box& world) const {
    engine::Vector2 a = WorldToScreen({world.left, world.bottom});
    engine::Vector2 b = WorldToScreen({world.right, world.top});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace levelcheck
