// Focus, typing and the end of an edit.
#include "engine/ui/input_field.h"

#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

using engine::Input;
using engine::KeyCode;
using engine::PointerPhase;

// Builds a text field in the middle of a canvas and drives it with injected taps, keys and text.
// Input takes effect as frames run, so the tests step a frame after injecting text and before
// reading the field. The end of an edit is seen through the probe, whose submitted string is
// filled by the onEndEdit binding.
class InputFieldTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        auto* canvas = MakeCanvas();
        probe = MakeProbe();
        auto* box = MakeBox(canvas, "Field", {0, 0}, {600, 100});
        box->AddComponent<engine::Image>();
        field = box->AddComponent<engine::InputField>();
        label = MakeBox(box, "Text", {0, 0}, {600, 100})->AddComponent<engine::Text>();
        // The label covers the whole field, so it is kept out of hit testing and taps reach the
        // box.
        label->raycastTarget = false;
        field->textComponent = label;
        engine::UiBinding submit;
        submit.operation = "Submit";
        submit.component = probe;
        field->onEndEdit.bindings.push_back(submit);
        Frame();
    }
    void Tap(engine::Vector2 at) {
        Pointer(PointerPhase::Down, at);
        Pointer(PointerPhase::Up, at);
    }
    // Press and release each get their own frame, so repeated calls count as separate presses.
    void Key(KeyCode key) {
        Input::InjectKey(key, true);
        Frame();
        Input::InjectKey(key, false);
        Frame();
    }
    ClickProbe* probe = nullptr;
    engine::InputField* field = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(InputFieldTest, TypingNeedsTheFocusAndShowsInTheLabel) {
    // Typed and stepped before any tap; the exact match on the text below also proves it was not
    // queued for later.
    Input::InjectText("lost");
    Frame();
    EXPECT_EQ(field->text, "");
    Tap({540, 960});
    EXPECT_TRUE(field->isFocused());
    Input::InjectText("关卡");
    Frame();
    Input::InjectText("12");
    Frame();
    EXPECT_EQ(field->text, "关卡12");
    EXPECT_EQ(label->text, "关卡12");
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text, "关");  // one character, not one byte
}

TEST_F(InputFieldTest, ReturnEndsTheEditPassingTheText) {
    Tap({540, 960});
    Input::InjectText("1234");
    Frame();
    // Typing alone must not fire onEndEdit.
    EXPECT_EQ(probe->submitted, "");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(probe->submitted, "1234");
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
    Tap({540, 960});
    Input::InjectText("99");
    Frame();
    // The field spans x 240 to 840 and y 910 to 1010, so this point misses it.
    Tap({100, 100});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(probe->submitted, "99");
}

// A second edit: the tap selects the kept text, so the first key replaces it (a full field
// took nothing more before) or Backspace clears it; later keys append.
TEST_F(InputFieldTest, ASecondEditReplacesTheKeptText) {
    // "1234" fills this limit exactly, so the "7" below fits only by replacing the selected text.
    field->characterLimit = 4;
    Tap({540, 960});
    Input::InjectText("1234");
    Frame();
    Key(KeyCode::Return);
    ASSERT_EQ(probe->submitted, "1234");
    struct Case {
        const char* what;
        bool backspaceFirst;
        const char* typed;
        const char* expected;
    };
    // The cases share one field: the second starts from the "78" kept by the first, which a single
    // Backspace must clear.
    for (const Case& c : {Case{"typing", false, "7", "78"}, Case{"backspace", true, "5", "58"}}) {
        SCOPED_TRACE(c.what);
        Tap({540, 960});
        ASSERT_TRUE(field->isFocused());
        if (c.backspaceFirst) {
            Key(KeyCode::Backspace);
            EXPECT_EQ(field->text, "");
        }
        Input::InjectText(c.typed);
        Frame();
        Input::InjectText("8");
        Frame();
        EXPECT_EQ(field->text, c.expected);
        Key(KeyCode::Return);
        EXPECT_EQ(probe->submitted, c.expected);
    }
}

TEST_F(InputFieldTest, TheCharacterLimitCountsCharacters) {
    field->characterLimit = 3;
    Tap({540, 960});
    // Five characters arrive at once, three UTF-8 bytes each: the first three stay, where a byte
    // limit would keep one.
    Input::InjectText("视频未加载");
    Frame();
    EXPECT_EQ(field->text, "视频未");
}

}  // namespace
}  // namespace uitest
