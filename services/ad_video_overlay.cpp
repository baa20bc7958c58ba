/*
 * Builds and removes the canvas that covers the game while a rewarded video plays. Open assembles
 * the object tree and keeps a reference to its component in open_, which IsOpen and Close work
 * from. Each Update asks AdNetwork for the seconds left and writes them into the countdown label,
 * so the overlay keeps no time of its own. The close button leads back through a named binding to
 * ClickClose, which hands the request to AdNetwork.
 */
#include "services/ad_video_overlay.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/ad_network.h"

namespace services {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

/// A child laid out by anchors: {0,0}-{1,1} with no size delta fills the parent.
GameObject* Element(const std::string& name, GameObject* parent, Vector2 anchorMin,
                    Vector2 anchorMax, Vector2 pivot, Vector2 position, Vector2 size) {
    GameObject* object = engine::World::Get().CreateGameObject(name, parent);
    auto* rect = object->AddComponent<engine::RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = pivot;
    rect->anchoredPosition = position;
    rect->sizeDelta = size;
    return object;
}

engine::Text* Label(GameObject* object, const std::string& text, int size) {
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->color = Color::white();
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Labels only draw; leaving them out of raycasts lets a press reach whatever lies beneath the
    // text.
    label->raycastTarget = false;
    return label;
}

void AddCloseButton(GameObject* root, AdVideoOverlay& overlay) {
    // Anchors and pivot all sit at the top right corner, so {-48, -48} leaves a 48-unit margin
    // there and {132, 132} is the button's full size.
    GameObject* close = Element("BtnClose", root, {1, 1}, {1, 1}, {1, 1}, {-48, -48}, {132, 132});
    auto* image = close->AddComponent<engine::Image>();
    image->color = Color(1, 1, 1, 0.25f);
    auto* button = close->AddComponent<engine::Button>();
    engine::UiBinding binding;
    binding.target = std::string(AdVideoOverlay::kObjectName) + ":AdVideoOverlay";
    // Must match the operation name given in RegisterType, since the binding names it as text.
    binding.operation = "ClickClose";
    binding.component = engine::Ref<engine::Component>(&overlay);
    button->onClick.bindings.push_back(binding);
    Label(Element("Label", close, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}), "X", 64);
}

}  // namespace

void AdVideoOverlay::Open() {
    if (IsOpen()) return;
    engine::World& world = engine::World::Get();
    GameObject* root = world.CreateGameObject(kObjectName);
    world.DontDestroyOnLoad(root);
    root->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    root->AddComponent<engine::CanvasScaler>();
    auto* overlay = root->AddComponent<AdVideoOverlay>();
    open_ = overlay;

    GameObject* backdrop = Element("Backdrop", root, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    backdrop->AddComponent<engine::Image>()->color = Color(0.05f, 0.05f, 0.08f, 0.94f);
    Label(Element("Title", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 220}, {900, 120}),
          "", 64)
        ->SetKey("ad.rewarded_video");
    overlay->countdown = Label(
        Element("Countdown", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 300}),
        "", 200);
    AddCloseButton(root, *overlay);
    // Fills in the number at once instead of leaving the label to wait for the first regular
    // Update.
    overlay->Update();
}

void AdVideoOverlay::Close() {
    if (AdVideoOverlay* overlay = open_.get()) engine::Destroy(&overlay->gameObject());
    // Clearing the reference straight away lets an Open later in the same frame build a new
    // overlay while the old one is still being destroyed.
    open_.reset();
}

bool AdVideoOverlay::IsOpen() {
    AdVideoOverlay* overlay = open_.get();
    // An overlay already marked for destruction counts as closed, even if something other than
    // Close destroyed it.
    return overlay && !overlay->IsDestroying();
}

void AdVideoOverlay::ClickClose() {
    AdNetwork::CloseVideo();
}

void AdVideoOverlay::Update() {
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only when no time remains. Without a
    // live label there is nothing to write.
    if (engine::Text* label = countdown.get())
        label->text = std::to_string(static_cast<int>(std::ceil(AdNetwork::SecondsLeft())));
}

void AdVideoOverlay::RegisterType(engine::TypeRegistry& registry) {
    registry.add<AdVideoOverlay>("AdVideoOverlay")
        .field("countdown", &AdVideoOverlay::countdown)
        .op("ClickClose", &AdVideoOverlay::ClickClose);
}

}  // namespace services
