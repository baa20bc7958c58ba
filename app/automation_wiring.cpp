#include "app/automation_wiring.h"

#include <memory>

#include "engine/automation/automation_hooks.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/key_code.h"
#include "engine/render/camera.h"
#include "engine/render/headless_display.h"
#include "engine/render/render_system.h"
#include "engine/ui/ui_query.h"

namespace {

std::optional<engine::Vector2> WorldToScreen(engine::Vector2 world) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    engine::Vector3 s = camera->WorldToScreenPoint(engine::Vector3(world.x, world.y, 0));
    return engine::Vector2(s.x, s.y);
}

bool PressKey(const std::string& name) {
    auto key = engine::KeyCodeFromName(name);
    if (!key) return false;
    engine::Input::InjectKey(*key, true);
    engine::Input::InjectKey(*key, false);
    return true;
}

// Made on first use at the screen size of the run; drawn only when a screenshot is asked for.
// Released before the process ends, while the renderer caches it uses still exist.
std::unique_ptr<engine::HeadlessDisplay> display;

std::string HeadlessScreenshot(const std::string& path) {
    if (!display || display->width() != engine::Screen::width ||
        display->height() != engine::Screen::height)
        display = std::make_unique<engine::HeadlessDisplay>(engine::Screen::width,
                                                            engine::Screen::height);
    engine::RenderSystem::Get().RenderFrameTo(*display);
    return display->SavePng(path);
}

}  // namespace

void InstallAutomationHooks(bool headless) {
    engine::AutomationHooks& h = engine::AutomationHooks::Get();
    h.injectPointer = &engine::Input::InjectPointer;
    h.worldToScreen = WorldToScreen;
    h.controlCenter = [](const engine::GameObject& o) { return engine::ScreenCenterOf(o); };
    h.findBoundControl = &engine::FindBoundControl;
    h.typeText = [](const std::string& text) { engine::Input::InjectText(text); };
    h.pressKey = PressKey;
    // A window saves its own frame (read before it is presented); headless draws offscreen.
    if (headless)
        h.screenshot = HeadlessScreenshot;
    else
        h.screenshot = [](const std::string& path) {
            return engine::RenderSystem::Get().Screenshot(path);
        };
}

void ReleaseAutomationHooks() {
    engine::AutomationHooks::Get() = {};
    display.reset();
}
