// The interface test scene from content: bindings, clicks through the real input path, the
// queries the script runner uses, and what the drawn frame shows.
#include <optional>

#include "engine/core/content_path.h"
#include "engine/device/toast.h"
#include "engine/render/headless_display.h"
#include "engine/render/render_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_draw.h"
#include "engine/ui/ui_query.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

using engine::PointerPhase;
using engine::World;

// Stands in for game code behind the scene's buttons and field: the controls call these operations
// by their registered names, and the tests read the results back.
class UiTestProbe : public engine::Component {
  public:
    // Operation 2 is the one the scene passes to Pick, so -1 here means that no pick has arrived.
    int presses = 0, closes = 0, picked = -1;
    std::string submitted;
    void Press() { ++presses; }
    void Close() { ++closes; }
    void Pick(int n) { picked = n; }
    void Submit(std::string text) { submitted = std::move(text); }
};

class UiScene : public UiTest {
  protected:
    // The base class resets the engine and registers the built-in types first. The probe type has
    // to be registered before the load, because the scene refers to it by name. A fatal failure
    // here makes googletest skip the test body, so the tests use probe without checking it for
    // null.
    void SetUp() override {
        UiTest::SetUp();
        engine::TypeRegistry::Get()
            .add<UiTestProbe>("UiTestProbe")
            .op("Press", &UiTestProbe::Press)
            .op("Close", &UiTestProbe::Close)
            .op("Pick", &UiTestProbe::Pick)
            .op("Submit", &UiTestProbe::Submit);
        engine::ContentPath::SetRoot(HUNCH_CONTENT_DIR);
        ASSERT_TRUE(engine::Engine::Get().LoadSceneImmediately("UiTest"));
        probe = World::Get().FindObjectOfType<UiTestProbe>();
        ASSERT_NE(probe, nullptr);
        Frame();
    }
    // Sends a press and a release at the object's centre, each in a frame of its own, so whatever
    // lies on top there gets the click. The ASSERT macros return from this helper only: a wrong
    // path fails the test, but the calling body runs on.
    void Click(const char* path) {
        auto* object = World::Get().FindByPath(path);
        ASSERT_NE(object, nullptr) << path;
        auto centre = engine::ScreenCenterOf(*object);
        ASSERT_TRUE(centre) << path;
        Pointer(PointerPhase::Down, *centre);
        Pointer(PointerPhase::Up, *centre);
    }
    UiTestProbe* probe = nullptr;
};

// BtnCovered is bound to Press just like BtnPlay, so a click leaking through the panel would make
// presses 2 instead of 1. The 2 in picked is the argument stored in BtnPick's binding.
TEST_F(UiScene, ButtonsRunTheirBoundOperationsAndTheCoveredOneDoesNot) {
    Click("Canvas/BtnPlay");
    Click("Canvas/BtnPick");
    Click("Canvas/BtnCovered");  // the popup's panel lies over it
    Click("Canvas/Popup/Panel/BtnClose");
    EXPECT_EQ(probe->presses, 1);
    EXPECT_EQ(probe->picked, 2);
    EXPECT_EQ(probe->closes, 1);
}

TEST_F(UiScene, ControlsAreFoundByTheOperationTheyAreBoundTo) {
    auto* play = World::Get().FindByPath("Canvas/BtnPlay");
    EXPECT_EQ(engine::FindBoundControl("UiTestProbe", "Press", std::nullopt), play);
    EXPECT_EQ(engine::FindBoundControl("UiTestProbe", "Pick", nlohmann::json(2)),
              World::Get().FindByPath("Canvas/BtnPick"));
    // The argument matches as text too: the string "2" finds the same control as the number 2.
    EXPECT_EQ(engine::FindBoundControl("UiTestProbe", "Pick", nlohmann::json("2")),
              World::Get().FindByPath("Canvas/BtnPick"));
    EXPECT_EQ(engine::FindBoundControl("UiTestProbe", "Pick", nlohmann::json(3)), nullptr);
    play->SetActive(false);  // hidden controls are not found; the next bound one is
    EXPECT_EQ(engine::FindBoundControl("UiTestProbe", "Press", std::nullopt),
              World::Get().FindByPath("Canvas/BtnCovered"));
    EXPECT_EQ(engine::ScreenCenterOf(*play), std::nullopt);
}

// The text and the Return key are injected in separate frames, so the field already holds "12"
// when Return ends the edit and Submit runs.
TEST_F(UiScene, TheFieldTakesTypedTextAndReportsItAtTheEnd) {
    Click("Canvas/Field");
    engine::Input::InjectText("12");
    Frame();
    engine::Input::InjectKey(engine::KeyCode::Return, true);
    Frame();
    EXPECT_EQ(probe->submitted, "12");
    auto* placeholder = World::Get().FindByPath("Canvas/Field/Placeholder");
    // The placeholder is hidden by disabling its Text component, so the check reads enabled() and
    // not the object's active state.
    EXPECT_FALSE(placeholder->GetComponent<engine::Text>()->enabled());
    EXPECT_EQ(World::Get().FindByPath("Canvas/Field/Text")->GetComponent<engine::Text>()->text,
              "12");
}

engine::Color32 At(engine::HeadlessDisplay& d, engine::Vector2 p) {
    return d.ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Compares red, green and blue separately and ignores alpha. With the default tolerance, a red of
// 142 accepts 136 to 148.
bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

TEST_F(UiScene, TheDrawnFrameShowsBackgroundButtonsTextAndToast) {
    // Must come before RenderFrameTo, since the fixture itself does not install the interface
    // drawing.
    engine::InstallUiDrawing();
    engine::Toast::Show("视频未加载成功..");
    engine::HeadlessDisplay display(1080, 1920);
    ASSERT_TRUE(display.ok());
    engine::RenderSystem::Get().RenderFrameTo(display);
    if (const char* out = std::getenv("HUNCH_UI_SCREENSHOT")) display.SavePng(out);

    const engine::Color32 sky{0x8E, 0xCA, 0xE6, 255}, berry{0xE7, 0x6F, 0x51, 255};
    EXPECT_TRUE(Near(At(display, {20, 20}), sky));
    auto play = engine::ScreenCenterOf(*World::Get().FindByPath("Canvas/BtnPlay"));
    EXPECT_TRUE(Near(At(display, *play + engine::Vector2{-120, 20}), berry));
    // The title's glyphs are ink-dark pixels inside its rectangle.
    auto title = World::Get()
                     .FindByPath("Canvas/Title")
                     ->GetComponent<engine::RectTransform>()
                     ->screenRect();
    int dark = 0;
    // Samples every second pixel both ways, about a quarter of the rectangle, so 200 dark samples
    // stand for roughly 800 pixels. The sky's red is 0x8E, well above the 0x50 limit, so bare
    // background is not counted.
    for (int y = static_cast<int>(title->y); y < title->y + title->height; y += 2)
        for (int x = static_cast<int>(title->x); x < title->x + title->width; x += 2)
            dark += display.ReadPixel(x, y).r < 0x50;
    EXPECT_GT(dark, 200);
    // The toast's pill near the bottom is dark above its white text.
    EXPECT_LT(display.ReadPixel(540, static_cast<int>(1920 * 0.85f) - 38).r, 0x40);
    engine::Toast::Clear();
}

}  // namespace
}  // namespace uitest
