#pragma once
/// What the script runner needs from modules it does not depend on (input, interface,
/// drawing, services). The app fills these in; an empty hook makes its steps fail clearly.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/input/pointer_phase.h"

namespace engine {

struct AutomationHooks {
    /// Queues a pointer event at a logical screen position (pixels, origin top-left).
    std::function<void(PointerPhase, Vector2)> injectPointer;
    /// World point → logical screen pixel through the main camera.
    std::function<std::optional<Vector2>(Vector2)> worldToScreen;
    /// Centre of a shown interface control in logical screen pixels.
    std::function<std::optional<Vector2>(const GameObject&)> controlCenter;
    /// First shown control whose press is bound to Type.Method (with the argument, if given).
    std::function<GameObject*(std::string_view type, std::string_view method,
                              const std::optional<nlohmann::json>& argument)>
        findBoundControl;
    std::function<void(const std::string&)> typeText;
    /// Presses and releases a key by name ("escape"); false for an unknown key.
    std::function<bool(const std::string&)> pressKey;
    /// Writes the current frame as PNG; "" or the error.
    std::function<std::string(const std::string& path)> screenshot;
    /// The ad network stand-in's mode and the device's network flag.
    std::function<std::string(const std::string& mode)> setAdsMode;
    std::function<void(bool)> setNetwork;
    /// Saves a bug report folder of that name under the data dir and shows where; "" or the
    /// error (the `report` step, the F9 key and the developer panel's button).
    std::function<std::string(const std::string& name)> saveReport;

    static AutomationHooks& Get();
};

}  // namespace engine
