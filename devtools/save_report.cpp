#include "devtools/save_report.h"

#include "engine/automation/automation_hooks.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"

void SaveReport::Save() {
    auto& save = engine::AutomationHooks::Get().saveReport;
    // Tools that run the game without the app (tests, the level checker) have no reports.
    if (!save) {
        engine::Device::ShowToast(engine::Strings::Get("toast.report_unavailable"));
        return;
    }
    if (std::string error = save(""); !error.empty()) {
        engine::Debug::LogError(error);
        engine::Device::ShowToast(engine::Strings::Get("toast.report_failed"));
    }
}
