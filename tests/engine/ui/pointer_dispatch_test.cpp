// Which control the pointer reaches, when a click happens, what covers what, and how a press
// is answered before its click.
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

using engine::EventSystem;
using engine::PointerPhase;
using engine::Vector2;

// Sends presses, moves and releases to small canvases and counts what comes of them. Each test
// places controls by their offset from the canvas centre, steps the pointer with one call a frame,
// then reads the probe's click count, the image's colour or the button's transform. The first half
// settles which object receives the pointer and when a click is due. The second half covers the
// answer to the press itself, with counting hooks in place of real sounds. Those hooks are shared
// by all buttons, so their fixture sets and clears them around each test.
const Vector2 kCentre{540, 960};

// One panel over one button. The panel blocks only if both flags are true, and the other two cases
// switch off one flag each.
struct CoverCase {
    const char* name;
    bool panelActive;
    bool panelTakesPointer;
    bool expectClick;
};

class CoveredButton : public UiTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoveredButton, APanelOnTopTakesThePressOnlyWhenItIsAShownRaycastTarget) {
    auto* canvas = MakeCanvas();
    auto* probe = MakeProbe();
    MakeButton(canvas, "Btn", {0, 0}, probe);
    auto* panel = MakeBox(canvas, "Panel", {0, 0}, {800, 800});  // later sibling: on top
    panel->AddComponent<engine::Image>()->raycastTarget = GetParam().panelTakesPointer;
    panel->SetActive(GetParam().panelActive);

    Pointer(PointerPhase::Down, kCentre);
    Pointer(PointerPhase::Up, kCentre);
    EXPECT_EQ(probe->clicks, GetParam().expectClick ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CoveredButton,
                         ::testing::Values(CoverCase{"PanelBlocks", true, true, false},
                                           CoverCase{"PanelIgnoresPointer", true, false, true},
                                           CoverCase{"PanelHidden", false, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, AButtonUnderAPanelButOutsideItStillClicks) {
    auto* canvas = MakeCanvas();
    auto* probe = MakeProbe();
    // The panel covers the button's whole spot and takes presses itself, so the click depends on
    // the child being reached before its parent.
    auto* panel = MakeBox(canvas, "Panel", {0, 0}, {800, 400});
    panel->AddComponent<engine::Image>();
    MakeButton(panel, "Inside", {0, 0}, probe);  // a child draws over its parent
    Pointer(PointerPhase::Down, kCentre);
    Pointer(PointerPhase::Up, kCentre);
    EXPECT_EQ(probe->clicks, 1);
}

TEST_F(UiTest, AHigherSortingOrderCanvasIsOnTopWhateverItsCreationOrder) {
    // The front canvas is made first on purpose: if the later one won, as among siblings, the
    // click would go to the back.
    auto* front = MakeCanvas("Front", 5);
    auto* back = MakeCanvas("Back", 0);
    auto* probeFront = MakeProbe();
    auto* probeBack = MakeProbe();
    MakeButton(front, "F", {0, 0}, probeFront);
    MakeButton(back, "B", {0, 0}, probeBack);
    Pointer(PointerPhase::Down, kCentre);
    Pointer(PointerPhase::Up, kCentre);
    EXPECT_EQ(probeFront->clicks, 1);
    EXPECT_EQ(probeBack->clicks, 0);
}

// A series of pointer steps and the clicks each button must have counted at the end.
struct Gesture {
    const char* name;
    std::vector<std::pair<PointerPhase, Vector2>> steps;  // one per frame
    int clicksOnA, clicksOnB;
};

class ClickGestures : public UiTest, public ::testing::WithParamInterface<Gesture> {};

// Screen points with y down, matching buttons placed with y up: offset 260 lies at 960 - 260 = 700
// and offset -240 at 960 + 240 = 1200. Change them together with the offsets in the test below.
const Vector2 kOnA{540, 700}, kOnB{540, 1200}, kNowhere{100, 100};

TEST_P(ClickGestures, AClickNeedsPressAndReleaseOnTheSameButton) {
    auto* canvas = MakeCanvas();
    auto* probeA = MakeProbe();
    auto* probeB = MakeProbe();
    MakeButton(canvas, "A", {0, 260}, probeA);
    MakeButton(canvas, "B", {0, -240}, probeB);
    for (const auto& [phase, at] : GetParam().steps) {
        // The total is compared around every step, so a click that comes on a press or a move
        // fails at that step even when the final counts are right.
        int before = probeA->clicks + probeB->clicks;
        Pointer(phase, at);
        if (phase != PointerPhase::Up) {
            EXPECT_EQ(probeA->clicks + probeB->clicks, before);
        }
    }
    EXPECT_EQ(probeA->clicks, GetParam().clicksOnA);
    EXPECT_EQ(probeB->clicks, GetParam().clicksOnB);
}

// LeaveAndComeBack shows that the press stays with A while the pointer is over B: returning before
// the release still clicks. PressNowhereReleaseA shows the reverse, that a release alone is not
// enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickGestures,
    ::testing::Values(
        Gesture{"TapOnA", {{PointerPhase::Down, kOnA}, {PointerPhase::Up, kOnA}}, 1, 0},
        Gesture{"PressAReleaseB", {{PointerPhase::Down, kOnA}, {PointerPhase::Up, kOnB}}, 0, 0},
        Gesture{"PressNowhereReleaseA",
                {{PointerPhase::Down, kNowhere}, {PointerPhase::Up, kOnA}},
                0,
                0},
        Gesture{"LeaveAndComeBack",
                {{PointerPhase::Down, kOnA},
                 {PointerPhase::Move, kOnB},
                 {PointerPhase::Move, kOnA},
                 {PointerPhase::Up, kOnA}},
                1,
                0},
        Gesture{"TwoTaps",
                {{PointerPhase::Down, kOnA},
                 {PointerPhase::Up, kOnA},
                 {PointerPhase::Down, kOnB},
                 {PointerPhase::Up, kOnB}},
                1,
                1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, ANonInteractableButtonSwallowsThePressWithoutClicking) {
    auto* canvas = MakeCanvas();
    auto* probe = MakeProbe();
    auto* under = MakeButton(canvas, "Under", {0, 0}, probe);
    // Same place, later sibling, so it lies on top. Both buttons share the probe, so a press that
    // fell through to the lower one would show as a click.
    auto* over = MakeButton(canvas, "Over", {0, 0}, probe);
    over->interactable = false;
    Pointer(PointerPhase::Down, kCentre);
    Pointer(PointerPhase::Up, kCentre);
    EXPECT_EQ(probe->clicks, 0);
    (void)under;
}

TEST_F(UiTest, APressTintsTheButtonWhileHeldOverIt) {
    auto* canvas = MakeCanvas();
    auto* button = MakeButton(canvas, "Btn", {0, 0}, MakeProbe());
    auto* image = button->gameObject().GetComponent<engine::Image>();
    Pointer(PointerPhase::Down, kCentre);
    EXPECT_EQ(image->drawColor(), button->pressedColor);
    // Sliding off while still held takes the tint away at once, without waiting for the release.
    Pointer(PointerPhase::Move, kNowhere);
    EXPECT_EQ(image->drawColor(), button->normalColor);
    // The release happens back over the button, so the normal colour after it comes from the
    // release and not from leaving.
    Pointer(PointerPhase::Move, kCentre);
    Pointer(PointerPhase::Up, kCentre);
    EXPECT_EQ(image->drawColor(), button->normalColor);
    EXPECT_EQ(image->color, engine::Color::white());  // the tint never touches the colour
}

// Three switches that can each hide the box from the pointer, the point pressed, and whether the
// pointer then counts as over something.
struct OverCase {
    const char* name;
    bool imageTakesPointer, imageActive, canvasEnabled;
    Vector2 at;
    bool over;
};

class PointerOver : public UiTest, public ::testing::WithParamInterface<OverCase> {};

TEST_P(PointerOver, OnlyShownRaycastTargetsCount) {
    const OverCase& c = GetParam();
    auto* canvas = MakeCanvas();
    auto* box = MakeBox(canvas, "Box", {0, 0}, {200, 200});
    box->AddComponent<engine::Image>()->raycastTarget = c.imageTakesPointer;
    box->SetActive(c.imageActive);
    // Switches off the canvas component alone; its object and the box stay active, yet the box
    // must stop counting.
    canvas->GetComponent<engine::Canvas>()->SetEnabled(c.canvasEnabled);
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(0));  // no pointer yet
    Pointer(PointerPhase::Down, c.at);
    // The finger's id is read after the press, since there is no touch before it. The form without
    // an id must agree with it.
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(engine::Input::GetTouch(0).fingerId), c.over);
    EXPECT_EQ(EventSystem::IsPointerOverGameObject(), c.over);
}

// The box is 200 units square about the centre, so it ends at y 1060 and the point at y 1200
// misses it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerOver,
    ::testing::Values(OverCase{"OverImage", true, true, true, kCentre, true},
                      OverCase{"BesideImage", true, true, true, {540, 1200}, false},
                      OverCase{"ImageIgnoresPointer", false, true, true, kCentre, false},
                      OverCase{"ImageHidden", true, false, true, kCentre, false},
                      OverCase{"CanvasOff", true, true, false, kCentre, false}),
    [](const auto& info) { return std::string(info.param.name); });

/// A press is answered at once: the control squeezes and the press sound plays on the press;
/// the click still waits for the release. The sound hooks are the game's; here they count.
class PressFeel : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        // The hook's answer tells the button whether the sound could be heard; PressAlreadyHeard
        // passes that on to the click handlers.
        engine::Button::SetPressSound([this] {
            ++pressSounds_;
            return audible_;
        });
        engine::Button::SetRefusedSound([this] { ++refusedSounds_; });
    }
    void TearDown() override {
        // Both hooks hold a pointer to this fixture but are stored outside it. Left in place, they
        // would be called on a destroyed object by the next test that presses a button.
        engine::Button::SetPressSound(nullptr);
        engine::Button::SetRefusedSound(nullptr);
        UiTest::TearDown();
    }
    int pressSounds_ = 0;
    int refusedSounds_ = 0;
    // Read at the moment of each press, so a test may change it between presses.
    bool audible_ = true;
};

TEST_F(PressFeel, APressSqueezesAndSoundsAtOnceAndTheClickWaitsForTheRelease) {
    auto* probe = MakeProbe();
    engine::Button* button = MakeButton(MakeCanvas(), "Btn", {0, 0}, probe);
    engine::Transform& t = button->transform();
    Pointer(PointerPhase::Down, kCentre);
    EXPECT_EQ(pressSounds_, 1);
    EXPECT_EQ(probe->clicks, 0);
    EXPECT_LT(t.localScale.x, 1.0f) << "squeezed in the frame of the press";
    Frame();
    EXPECT_LT(t.localScale.x, 1.0f);
    // The pointer is still down here: the squeeze is a short movement that ends by itself, not a
    // state held until the release.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(t.localScale, engine::Vector3(1, 1, 1)) << "back to its own size exactly";
    Pointer(PointerPhase::Up, kCentre);
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_EQ(pressSounds_, 1) << "the release makes no second sound";
}

// A handler can ask whether the press already made a sound, and so avoid a second one. The answer
// follows what the hook returned and holds only while the handlers run.
TEST_F(PressFeel, AHandlerKnowsWhetherItsPressWasAlreadyHeard) {
    struct Case {
        bool audible;
        bool heardInHandler;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        audible_ = c.audible;
        auto* probe = MakeProbe();
        engine::Button* button = MakeButton(MakeCanvas(), "Btn", {0, 0}, probe);
        // Starts as the opposite of the expected value, so a handler that never ran fails the
        // check too.
        bool heard = !c.heardInHandler;
        button->onClick.AddListener([&heard] { heard = engine::Button::PressAlreadyHeard(); });
        Pointer(PointerPhase::Down, kCentre);
        Pointer(PointerPhase::Up, kCentre);
        EXPECT_EQ(heard, c.heardInHandler) << "audible " << c.audible;
        EXPECT_FALSE(engine::Button::PressAlreadyHeard()) << "only inside the handlers";
        // The frame lets the removal take effect before the next round puts a new button in the
        // same place; the old listener also refers to a local of this round.
        engine::Destroy(&button->gameObject());
        Frame();
    }
}

TEST_F(PressFeel, AControlWithoutPressSoundLeavesTheClickToItsHandler) {
    auto* probe = MakeProbe();
    engine::Button* button = MakeButton(MakeCanvas(), "Btn", {0, 0}, probe);
    // Turns off the sound alone. The hook is not called at all, so the handler is told that
    // nothing was heard.
    button->pressSound = false;
    bool heard = true;
    button->onClick.AddListener([&heard] { heard = engine::Button::PressAlreadyHeard(); });
    Pointer(PointerPhase::Down, kCentre);
    EXPECT_EQ(pressSounds_, 0);
    EXPECT_LT(button->transform().localScale.x, 1.0f) << "it still squeezes";
    Pointer(PointerPhase::Up, kCentre);
    EXPECT_EQ(probe->clicks, 1);
    EXPECT_FALSE(heard) << "its handler plays its own click";
}

TEST_F(PressFeel, AControlThatDoesNotReactShakesAndComesBackToItsPlace) {
    auto* probe = MakeProbe();
    engine::Button* button = MakeButton(MakeCanvas(), "Btn", {0, 0}, probe);
    button->interactable = false;
    engine::Transform& t = button->transform();
    // Taken before the press, as the shake moves the same position; the button must return to
    // exactly this value.
    const engine::Vector3 rest = t.localPosition;
    Pointer(PointerPhase::Down, kCentre);
    // One more frame, so the shake has moved the button away from its rest by the time it is
    // compared.
    Frame();
    EXPECT_EQ(refusedSounds_, 1);
    EXPECT_EQ(pressSounds_, 0);
    EXPECT_NE(t.localPosition, rest) << "it shakes";
    EXPECT_EQ(t.localScale, engine::Vector3(1, 1, 1)) << "and does not squeeze";
    // Long enough for the shake to end while the pointer is still held.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_EQ(t.localPosition, rest);
    Pointer(PointerPhase::Up, kCentre);
    EXPECT_EQ(probe->clicks, 0);
}

}  // namespace
}  // namespace uitest
