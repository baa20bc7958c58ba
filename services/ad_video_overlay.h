#pragma once
/// What a windowed run shows while a rewarded video plays: a full-screen canvas over the
/// game with a countdown and a close button. Plain engine objects, kept across scene loads,
/// made when the video opens and destroyed when it ends. Closing it before the countdown ends
/// closes the video without a reward.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/type_registry.h"

namespace engine {
class Text;
}

namespace services {

class AdVideoOverlay : public engine::Component {
  public:
    static constexpr const char* kObjectName = "AdVideoOverlay";
    /// Above every canvas of the game.
    static constexpr int kSortingOrder = 30000;

    /// Builds the overlay (once; a second call keeps the first).
    static void Open();
    /// Destroys it at the end of the frame.
    static void Close();
    static bool IsOpen();

    /// The close button's operation: the viewer closes the video.
    void ClickClose();
    void Update() override;

    static void RegisterType(engine::TypeRegistry& registry);

    engine::Ref<engine::Text> countdown;

  private:
    static inline engine::Ref<AdVideoOverlay> open_;
};

}  // namespace services
