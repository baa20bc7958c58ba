// Button bindings from content: resolved after the whole file exists, or the load fails with
// the file, the object path and the key.
#include <nlohmann/json.hpp>

#include "engine/core/content_loader.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

using nlohmann::json;

// Runs button bindings through the scene loader and checks both outcomes. A scene text with one
// gap takes a binding as JSON and is parsed into a full scene, which BuildScene turns into root
// objects or an error text. Broken bindings must leave no roots and an error that says where and
// why; a good one must end at the live component and carry its argument there. The Canvas root
// stands before the Manager root, so each binding to Manager points at an object further down the
// file.
json SceneWithBinding(const json& binding) {
    return json::parse(R"({"name": "Broken", "children": [
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Panel", "children": [
                {"name": "Btn", "components": [{"type": "Image"}, {"type": "Button",
                    "onClick": [)" +
                       binding.dump() + R"(]}]}]}]},
        {"name": "Manager", "components": [{"type": "ClickProbe"}]}]})");
}

struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    // JSON text, parsed in the test body and placed as the single entry of onClick.
    const char* binding;
    const char* reason;  // must appear in the message
};

class BrokenBinding : public UiTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenBinding, FailsTheLoadNamingFilePathKeyAndReason) {
    std::vector<std::unique_ptr<engine::GameObject>> roots;
    std::string err = engine::ContentLoader::BuildScene(
        "scenes/Broken.json", SceneWithBinding(json::parse(GetParam().binding)), roots);
    // A failed load hands back nothing, not even the Canvas root, which has no fault of its own.
    EXPECT_TRUE(roots.empty());
    EXPECT_NE(err.find("scenes/Broken.json"), std::string::npos) << err;
    EXPECT_NE(err.find("Canvas/Panel/Btn"), std::string::npos) << err;
    EXPECT_NE(err.find("Button.onClick"), std::string::npos) << err;
    EXPECT_NE(err.find(GetParam().reason), std::string::npos) << err;
}

// Each case breaks one thing. Canvas:ClickProbe names an object that exists but lacks the
// component, while Mangr names no object at all. Click and Pick differ in that Pick takes an
// argument, so one is given too much and the other too little.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenBinding,
    ::testing::Values(
        BrokenCase{"UnknownOperation", R"({"target": "Manager:ClickProbe", "operation": "Nope"})",
                   "'Nope'"},
        BrokenCase{"NoSuchObject", R"({"target": "Mangr:ClickProbe", "operation": "Click"})",
                   "'Mangr'"},
        BrokenCase{"NoSuchComponent", R"({"target": "Canvas:ClickProbe", "operation": "Click"})",
                   "has no ClickProbe"},
        BrokenCase{"TypeMissing", R"({"target": "Manager", "operation": "Click"})", "Path:Type"},
        BrokenCase{"ArgumentToNoArgumentOperation",
                   R"({"target": "Manager:ClickProbe", "operation": "Click", "argument": 1})",
                   "takes no argument"},
        BrokenCase{"MissingArgument", R"({"target": "Manager:ClickProbe", "operation": "Pick"})",
                   "needs an argument"},
        BrokenCase{"UnknownMember",
                   R"({"target": "Manager:ClickProbe", "operation": "Click", "arg": 1})", "'arg'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiTest, BindingsResolveToComponentsDeclaredLaterInTheFile) {
    std::vector<std::unique_ptr<engine::GameObject>> roots;
    std::string err = engine::ContentLoader::BuildScene(
        "scenes/Good.json",
        SceneWithBinding(
            json::parse(R"({"target": "Manager:ClickProbe", "operation": "Pick", "argument": 3})")),
        roots);
    // An empty string means success; the lines below index roots and would be out of range after a
    // failed load.
    ASSERT_EQ(err, "");
    // Find starts below the root, so the path leaves out the Canvas that the error messages
    // include.
    auto* button = roots[0]->Find("Panel/Btn")->GetComponent<engine::Button>();
    auto* probe = roots[1]->GetComponent<ClickProbe>();
    ASSERT_EQ(button->onClick.bindings.size(), 1u);
    EXPECT_EQ(button->onClick.bindings[0].component.get(), probe);
    button->onClick.Invoke();
    EXPECT_EQ(probe->lastPick, 3);
}

}  // namespace
}  // namespace uitest
