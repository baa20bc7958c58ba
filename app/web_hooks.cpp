// What the page (web/index.html) and the browser tests call in the running game, as C
// functions exported from the wasm. The browser build only: a desktop run has the command line
// (prefs dump, scripts) for the same questions.

#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/automation/automation_hooks.h"
#include "engine/automation/selectors.h"
#include "engine/automation/targets.h"
#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/device/device.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/prefs_cli.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "shell/splash.h"

namespace {

// The text handed back to JavaScript; valid until the next call.
const char* Hand(std::string text) {
    static std::string held;
    held = std::move(text);
    return held.c_str();
}

}  // namespace

extern "C" {

/// The browser's back gesture (or button): the phone's back key, pressed and released.
EMSCRIPTEN_KEEPALIVE void hunch_web_back() {
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
}

/// What the page's own text entry took from a phone's keyboard: text, or a key (8 Backspace,
/// 13 Return) pressed and released.
EMSCRIPTEN_KEEPALIVE void hunch_web_typed(const char* text, int key) {
    if (text && *text) engine::Input::InjectText(text);
    engine::KeyCode code = key == 8    ? engine::KeyCode::Backspace
                           : key == 13 ? engine::KeyCode::Return
                                       : engine::KeyCode::None;
    if (code == engine::KeyCode::None) return;
    engine::Input::InjectKey(code, true);
    engine::Input::InjectKey(code, false);
}

EMSCRIPTEN_KEEPALIVE int hunch_web_pref_int(const char* key, int def) {
    return engine::PlayerPrefs::GetInt(key, def);
}

/// The stored string, or "" when the key is absent or holds a number.
EMSCRIPTEN_KEEPALIVE const char* hunch_web_pref_string(const char* key) {
    return Hand(engine::PlayerPrefs::GetString(key, ""));
}

/// Every stored key of the store in `dataDir`, as `hunch prefs dump` prints it; "" on failure.
EMSCRIPTEN_KEEPALIVE const char* hunch_web_prefs_dump(const char* dataDir) {
    std::ostringstream out, err;
    if (engine::RunPrefsCommand({"dump"}, dataDir, out, err) != 0) return Hand("");
    return Hand(out.str());
}

/// How far the boot's own loading bar has filled (0 to 1), so the page's loading screen can go
/// on from it; -1 while no boot controller runs (before it, and after it opened the game).
EMSCRIPTEN_KEEPALIVE float hunch_web_boot_share() {
    Splash* splash = engine::World::Get().FindObjectOfType<Splash>(false);
    if (!splash) return -1.0f;
    engine::Image* bar = splash->imageFill.get();
    return bar ? bar->fillAmount : 0.0f;
}

EMSCRIPTEN_KEEPALIVE const char* hunch_web_scene() {
    return Hand(engine::SceneManager::GetActiveSceneName());
}

/// Checks selectors as a script's "expect" does (a JSON object); "" when every entry holds,
/// else "SELECTOR: expected X, found Y".
EMSCRIPTEN_KEEPALIVE const char* hunch_web_check(const char* selectors) {
    nlohmann::json parsed = nlohmann::json::parse(selectors, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return Hand("selectors: not a JSON object");
    auto mismatch = engine::CheckSelectors(parsed);
    if (!mismatch) return Hand("");
    return Hand(mismatch->selector + ": expected " + mismatch->expected + ", found " +
                mismatch->found);
}

/// A world point as logical screen pixels "[x,y]" through the main camera; "" without one.
EMSCRIPTEN_KEEPALIVE const char* hunch_web_world_to_screen(float x, float y) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return Hand("");
    engine::Vector3 s = camera->WorldToScreenPoint(engine::Vector3(x, y, 0));
    return Hand(nlohmann::json::array({s.x, s.y}).dump());
}

/// Opens the store page as the rating popup's fifth star does.
EMSCRIPTEN_KEEPALIVE void hunch_web_open_store_page() {
    engine::Device::OpenStorePage();
}

/// The centre of a shown control named by a script TARGET ("#Type.Method", a path...) as
/// logical screen pixels "[x,y]", for a test's finger; "" when it is not on screen.
EMSCRIPTEN_KEEPALIVE const char* hunch_web_control_center(const char* target) {
    std::string error;
    engine::GameObject* object = engine::ResolveTarget(target, &error);
    if (!object || !object->activeInHierarchy()) return Hand("");
    const auto& center = engine::AutomationHooks::Get().controlCenter;
    auto pos = center ? center(*object) : std::nullopt;
    if (!pos) return Hand("");
    return Hand(nlohmann::json::array({pos->x, pos->y}).dump());
}

}  // extern "C"
