#pragma once
/// The boot controller: shows the loading bar, gives the remote configuration a short chance
/// to arrive, passes the opening placement and opens the game scene. Every start, the first
/// one included, ends in "GamePlay".

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/type_registry.h"
#include "engine/ui/image.h"

class Splash : public engine::Component {
  public:
    static constexpr const char* kTypeName = "Splash";

    /// The loading bar; its fill amount goes from 0 to 1.
    engine::Ref<engine::Image> imageFill;

    void Start() override;
    /// Opens the game scene.
    void LoadScene();

  private:
    friend struct ShellRegistration;
    engine::Routine Boot();
    void FillLoadingBar(float seconds);
    /// Whether the remote values of this run arrived in time and ask for the opening wait.
    static bool StartAppWanted();
    void ShowOpeningPlacement();
};
