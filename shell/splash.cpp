#include "shell/splash.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "services/ads_manager.h"
#include "services/remote_config_control.h"
#include "shell/boot_timing.h"
#include "shell/constant.h"
#include "shell/game_manager.h"
#include "shell/level_ahead.h"
#include "shell/progress.h"

namespace {
constexpr int kFrameRate = 50;
constexpr const char* kGameScene = "GamePlay";
}  // namespace

void Splash::Start() {
    StartCoroutine(Boot());
}

void Splash::LoadScene() {
    GameManager::Instance()->LoadScene(kGameScene);
}

engine::Routine Splash::Boot() {
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
    engine::Application::targetFrameRate = kFrameRate;
    FillLoadingBar(LoadingBarSeconds(Progress::Done(Progress::Once::FirstOpen)));
    // The first level decodes while the loading bar fills, so the game scene opens without a
    // stall.
    PrefetchOpeningLevel(GameManager::Instance()->currentChapter);
    co_await engine::WaitForSeconds(kBootFirstWait);

    if (Progress::TakeOnce(Progress::Once::FirstOpen)) {
        GameManager::Instance()->LoadScene(kGameScene);
        co_return;
    }
    // The remote values are looked at once, now; values that arrive later wait for the next
    // start.
    if (!StartAppWanted()) {
        LoadScene();
        co_return;
    }
    const int asked = RemoteConfigControl::instance->time_load_startapp;
    const int wait = StartAppWaitSeconds(asked);
    if (asked > kStartAppMaxWaitSeconds)
        engine::Debug::LogWarning("remote config: 'time_load_startapp' = " + std::to_string(asked) +
                                  " is past the longest boot wait; waiting " +
                                  std::to_string(wait) + " s");
    engine::Debug::Log("load remote config success");
    engine::Debug::Log("startapp_enable true");
    engine::Debug::Log("time_load_startapp_" + std::to_string(wait));
    co_await engine::WaitForSeconds(static_cast<float>(wait));
    engine::Debug::Log("show start ads" + std::to_string(wait));
    ShowOpeningPlacement();
}

void Splash::FillLoadingBar(float seconds) {
    engine::Image* bar = imageFill.get();
    if (!bar) return;
    // A content file cannot name the image's own "type" (that key names the component), so
    // the bar makes itself a filled image here.
    bar->type = engine::ImageType::Filled;
    bar->fillAmount = 0;
    engine::Tween::DOFloat(*bar, bar->fillAmount, 1.0f, seconds);
}

bool Splash::StartAppWanted() {
    RemoteConfigControl* remote = RemoteConfigControl::instance.get();
    return GameManager::Instance()->loadRemoveConfigSuccess && remote &&
           remote->startapp_enable != 0;
}

void Splash::ShowOpeningPlacement() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        // The placement only passes through; without an ad manager the boot goes on.
        engine::Debug::LogWarning("Splash: no AdsManager; opening the game scene directly");
        LoadScene();
        return;
    }
    engine::Ref<Splash> self(this);
    ads->ShowAdUnit(
        [self] {
            if (Splash* s = self.get()) s->LoadScene();
        },
        Constant::FORCEADS_OPEN_GAME, false);
}
