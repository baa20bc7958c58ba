#pragma once
/// Services of the phone the game runs on: toast, quit, the store page, the data dir.
/// Every request is also written to device.jsonl of the data dir (engine::Journal) so that
/// headless runs and tests can see what the game asked the device for. Vibration is in
/// handheld.h, URLs in Application::OpenURL (engine/core/time.h), the device id in
/// system_info.h, the local date and time in date_time.h.
///
/// Main thread only.

#include <functional>
#include <string>

namespace engine {

class Device {
  public:
    /// The store identifier used when content/settings.json has no valid "store_id".
    static constexpr const char* kFallbackStoreId = "com.hunchgames.hunch";

    /// Where per-device files live (the app passes --data-dir). Setting it again starts over:
    /// the device id is read afresh from the new folder.
    static void SetDataDir(std::string dir);
    static const std::string& DataDir();

    /// Shows a short message (Toast) and writes {"type":"toast","text":T}.
    static void ShowToast(const std::string& text);
    /// Writes {"type":"quit"}, then quits the engine (quit callbacks run). Once only.
    static void Quit();

    /// The app's store identifier: "store_id" of content/settings.json, or kFallbackStoreId
    /// (with a log line) when the file is missing, malformed or the id is not a dotted name.
    static std::string StoreId();
    /// "https://play.google.com/store/apps/details?id=" + StoreId().
    static std::string StorePageUrl();
    /// Application::OpenURL(StorePageUrl()).
    static void OpenStorePage();

    /// What actually opens a URL after it is recorded; none by default (headless runs and
    /// tests must not start a browser). The windowed app may pass SDL_OpenURL here.
    static void SetUrlOpener(std::function<void(const std::string&)> opener);
    static const std::function<void(const std::string&)>& UrlOpener();
};

}  // namespace engine
