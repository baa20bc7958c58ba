/*
 * Runs interface tests against the real engine singleton without a window: the fixture plugs its
 * own input and interface systems into the engine, resets it and registers the types. Tests then
 * build canvases, boxes and buttons in the World, or load a scene, and drive them by injecting
 * pointer events and running frames. A button made here calls back into a ClickProbe, whose
 * counters the tests read. The engine, World, Screen and type registry are shared by the whole
 * process, so setup and teardown must stay paired.
 */
#pragma once
// A fresh engine with input and interface systems, a 1080 x 1920 screen, and helpers that
// build interface objects in code.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/input/input_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/register_ui_types.h"
#include "engine/ui/ui_system.h"

namespace uitest {

/// Counts the operations bound to it.
class ClickProbe : public engine::Component {
  public:
    int clicks = 0;
    // Stays -1 until Pick runs, which tells a pick of 0 from none.
    int lastPick = -1;
    std::string submitted;
    void Click() { ++clicks; }
    void Pick(int n) { lastPick = n; }
    void Submit(std::string text) { submitted = std::move(text); }
};

inline void RegisterTypes() {
    auto& r = engine::TypeRegistry::Get();
    engine::registerCoreTypes(r);
    engine::registerUiTypes(r);
    r.add<ClickProbe>("ClickProbe")
        .field("clicks", &ClickProbe::clicks)
        .op("Click", &ClickProbe::Click)
        .op("Pick", &ClickProbe::Pick)
        .op("Submit", &ClickProbe::Submit);
}

class UiTest : public ::testing::Test {
  protected:
    // The video driver is chosen before anything touches the engine, because SDL reads the
    // variable when its video starts; "dummy" needs no display. The screen matches the canvas
    // reference size, so one canvas unit is one pixel.
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        engine::Engine::Get().AddSystem(&input_);
        engine::Engine::Get().AddSystem(&ui_);
        engine::Engine::Get().Reset();
        engine::Screen::width = 1080;
        engine::Screen::height = 1920;
        RegisterTypes();
    }
    // Resets while both systems are still attached, then detaches them in the reverse order of
    // adding. The engine holds pointers to members of this fixture, which would dangle if they
    // stayed attached after it is destroyed.
    void TearDown() override {
        engine::Engine::Get().Reset();
        engine::Engine::Get().RemoveSystem(&ui_);
        engine::Engine::Get().RemoveSystem(&input_);
    }

    static void Frame() { engine::Engine::Get().Frame(0.02f, 1); }

    /// A root canvas scaled from the 1080 x 1920 reference.
    static engine::GameObject* MakeCanvas(const std::string& name = "Canvas", int order = 0,
                                          float match = 0) {
        auto* o = engine::World::Get().CreateGameObject(name);
        o->AddComponent<engine::Canvas>()->sortingOrder = order;
        o->AddComponent<engine::CanvasScaler>()->matchWidthOrHeight = match;
        return o;
    }

    // When both anchors are the same point, as in MakeBox, `size` is the element's own size and
    // `position` is measured from that point to the pivot.
    static engine::GameObject* MakeElement(engine::GameObject* parent, const std::string& name,
                                           engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                                           engine::Vector2 pivot, engine::Vector2 position,
                                           engine::Vector2 size) {
        auto* o = engine::World::Get().CreateGameObject(name, parent);
        auto* r = o->AddComponent<engine::RectTransform>();
        r->anchorMin = anchorMin;
        r->anchorMax = anchorMax;
        r->pivot = pivot;
        r->anchoredPosition = position;
        r->sizeDelta = size;
        return o;
    }

    /// A centred box of `size` at `position` from the parent's centre.
    static engine::GameObject* MakeBox(engine::GameObject* parent, const std::string& name,
                                       engine::Vector2 position, engine::Vector2 size) {
        return MakeElement(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

    /// A box with an Image and a Button whose click counts on `probe`.
    static engine::Button* MakeButton(engine::GameObject* parent, const std::string& name,
                                      engine::Vector2 position, ClickProbe* probe) {
        auto* o = MakeBox(parent, name, position, {300, 120});
        o->AddComponent<engine::Image>();
        auto* b = o->AddComponent<engine::Button>();
        engine::UiBinding binding;
        binding.operation = "Click";
        // The binding keeps a plain pointer, so the probe has to live as long as the button is
        // clicked.
        binding.component = probe;
        b->onClick.bindings.push_back(binding);
        return b;
    }

    // The World owns the probe, so the pointer must not be deleted or kept past a reset.
    static ClickProbe* MakeProbe() {
        return engine::World::Get().CreateGameObject("Probe")->AddComponent<ClickProbe>();
    }

    /// Queues one pointer event and runs the frame that sees it.
    static void Pointer(engine::PointerPhase phase, engine::Vector2 at) {
        engine::Input::InjectPointer(phase, at);
        Frame();
    }

  private:
    engine::InputSystem input_;
    engine::UiSystem ui_;
};

}  // namespace uitest
