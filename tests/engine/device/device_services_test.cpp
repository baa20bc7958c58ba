/*
 * Checks the requests a game makes of the device: vibrating, showing a toast, opening an address
 * or the store page, and quitting. Each request becomes one JSON line in device.jsonl in the
 * test's temporary directory, and the tests read those lines back to check their content, order
 * and number. The store page tests instead look at the id that comes out of settings.json under
 * the content root, and at the log line that reports a fallback.
 */
#include <gtest/gtest.h>

#include "device_test_support.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/device/handheld.h"

namespace {

using devicetest::JournalLines;
using nlohmann::json;

class DeviceServicesTest : public devicetest::DeviceTest {};

class QuitWatcher : public engine::Component {
  public:
    // Shared by all instances and kept between tests, so a test must set it to zero before
    // counting.
    static inline int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

TEST_F(DeviceServicesTest, EachRequestIsOneJournalLineInOrder) {
    // Ten frames of 0.02 s move the clock to the 0.2 s expected as "t" below.
    RunFrames(10);
    engine::Handheld::Vibrate(25);
    engine::Device::ShowToast("Hello \"world\" ✓");
    engine::Application::OpenURL("https://example.com/?a=1&b=2");
    engine::Device::Quit();

    auto lines = JournalLines(dir_, "device");
    ASSERT_EQ(lines.size(), 4u);
    std::vector<json> expected = {
        {{"type", "vibrate"}, {"ms", 25}},
        {{"type", "toast"}, {"text", "Hello \"world\" ✓"}},
        {{"type", "open_url"}, {"url", "https://example.com/?a=1&b=2"}},
        {{"type", "quit"}},
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(lines[i]["t"].get<double>(), 0.2, 1e-6) << i;
        // The time was compared with a tolerance, so it is taken out before the exact comparison
        // of the rest.
        lines[i].erase("t");
        EXPECT_EQ(lines[i], expected[i]) << i;
    }
    // "t" comes first, as in every journal.
    std::string firstLine = devicetest::ReadFile(dir_ + "/device.jsonl");
    // Looks at the raw text because parsed json objects keep their keys sorted and lose the
    // written order. A result of 0 from rfind with start 0 means the line begins with this text.
    EXPECT_EQ(firstLine.rfind("{\"t\":", 0), 0u) << firstLine;
}

TEST_F(DeviceServicesTest, QuitRunsQuitCallbacksOnceAndIsRecordedOnce) {
    QuitWatcher::quits = 0;
    engine::World::Get().CreateGameObject("watcher")->AddComponent<QuitWatcher>();
    engine::Device::Quit();
    // A repeated request must neither run the callbacks again nor add a second line.
    engine::Device::Quit();
    EXPECT_TRUE(engine::Engine::Get().quitRequested());
    EXPECT_EQ(QuitWatcher::quits, 1);
    EXPECT_EQ(JournalLines(dir_, "device").size(), 1u);
}

TEST_F(DeviceServicesTest, OpenUrlIsRecordedBeforeTheOpenerRuns) {
    std::vector<std::string> opened;
    size_t linesWhenOpened = 0;
    // Reads the journal from inside the opener, so a count of 1 proves that the line was already
    // in the file at that moment. The lambda refers to locals and must not be called after this
    // test; the next SetUp clears it.
    engine::Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        linesWhenOpened = JournalLines(dir_, "device").size();
    });
    engine::Device::OpenStorePage();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(linesWhenOpened, 1u);
    EXPECT_EQ(JournalLines(dir_, "device")[0]["url"], opened[0]);
}

TEST_F(DeviceServicesTest, NoJournalDirectoryMeansNoFileButTheCallsStillWork) {
    engine::Journal::SetDirectory("");
    engine::Handheld::Vibrate(10);
    engine::Device::ShowToast("quiet");
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/device.jsonl"));
    EXPECT_TRUE(engine::Toast::Current());
}

struct StoreIdCase {
    const char* name;
    const char* settings;  // null: no settings.json at all
    const char* expectedId;
};

TEST_F(DeviceServicesTest, StorePageComesFromSettingsWithAFallback) {
    // Only the first case yields its own id. The one with url characters would otherwise put a
    // second id parameter into the store address.
    const StoreIdCase cases[] = {
        {"valid", R"({"ads_app_key": "x", "store_id": "com.example.puzzle"})",
         "com.example.puzzle"},
        {"missing file", nullptr, engine::Device::kFallbackStoreId},
        {"not json", "{store_id:", engine::Device::kFallbackStoreId},
        {"not an object", R"(["com.example.puzzle"])", engine::Device::kFallbackStoreId},
        {"no key", R"({"ads_app_key": "x"})", engine::Device::kFallbackStoreId},
        {"not a string", R"({"store_id": 12})", engine::Device::kFallbackStoreId},
        {"empty", R"({"store_id": ""})", engine::Device::kFallbackStoreId},
        {"url characters", R"({"store_id": "com.x&id=evil"})", engine::Device::kFallbackStoreId},
        {"double dot", R"({"store_id": "com..x"})", engine::Device::kFallbackStoreId},
    };
    for (const auto& c : cases) {
        std::string root = devicetest::MakeTempDir();
        if (c.settings) devicetest::WriteFile(root + "/settings.json", c.settings);
        // The id must follow the new root in each round and not repeat an earlier answer. TearDown
        // puts the old root back.
        engine::ContentPath::SetRoot(root);
        EXPECT_EQ(engine::Device::StoreId(), c.expectedId) << c.name;
        EXPECT_EQ(engine::Device::StorePageUrl(),
                  std::string("https://play.google.com/store/apps/details?id=") + c.expectedId)
            << c.name;
        std::filesystem::remove_all(root);
    }
    EXPECT_NE(Log().find("store page:"), std::string::npos);
}

TEST_F(DeviceServicesTest, ShippedSettingsNameTheStoreId) {
    // Called only for what it logs. The content root is the one SetUp found, so a fallback line
    // here would mean that those settings give no usable id.
    engine::Device::StoreId();
    EXPECT_EQ(Log().find("store page:"), std::string::npos) << Log();
}

}  // namespace
