// A picture path that leads nowhere is said in the log when its image is created, and one that
// is there but does not decode when it is first drawn, each with its object's path: neither is
// left to draw as a plain box in silence.
#include <SDL.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "engine/core/log.h"
#include "engine/render/headless_display.h"
#include "engine/render/image_io.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_draw.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// Builds objects from prefab JSON while the log goes to a file in a scratch folder, then reads the
// warnings back from that file. The content root and log file are set before anything is
// instantiated, and the log is closed before it is read. One test stops after creation, using the
// real content folder; the other makes a content folder of its own and also draws, because a
// picture that fails to decode is reported only then.
class ImagePictureTest : public UiTest {};

/// A folder of this run's own: other checkouts on the machine run these tests at the same time.
std::filesystem::path ScratchDir() {
    // mkdtemp replaces the six X's in place, which is why the pattern is a writable string, and
    // creates the folder. An empty path means it failed; otherwise the caller removes the folder.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "hunch-image-picture-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// Picks out lines with the lower-case word anywhere in them, so a picture or object name
// containing it would count as well.
std::vector<std::string> WarningsIn(const std::string& log) {
    std::ifstream in(log);
    std::vector<std::string> warnings;
    for (std::string line; std::getline(in, line);)
        if (line.find("warning") != std::string::npos) warnings.push_back(line);
    return warnings;
}

TEST_F(ImagePictureTest, AMissingPictureIsReportedWithItsObjectWhenCreated) {
    engine::ContentPath::SetRoot(HUNCH_CONTENT_DIR);
    const std::filesystem::path scratch = ScratchDir();
    ASSERT_FALSE(scratch.empty());
    const std::string log = (scratch / "log.txt").string();
    engine::Debug::SetEchoToStderr(false);
    engine::Debug::OpenFile(log);
    // One picture that exists, one with a misspelt name and one image with no picture at all: only
    // the misspelt one may give a warning.
    engine::Prefab prefab{"test", nlohmann::json::parse(R"({"name": "Panel", "children": [
        {"name": "Hint", "components": [{"type": "Image", "sprite": "art/gameplay/btn_hint.svg"}]},
        {"name": "Next", "components": [{"type": "Image", "sprite": "art/gameplay/btn_nxet.svg"}]},
        {"name": "Plain", "components": [{"type": "Image"}]}]})")};
    ASSERT_NE(engine::Instantiate(prefab), nullptr);
    engine::Debug::CloseFile();
    const std::vector<std::string> warnings = WarningsIn(log);
    // Removed before the checks, so a failing ASSERT does not leave the folder behind.
    std::filesystem::remove_all(scratch);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Panel/Next': picture 'art/gameplay/btn_nxet.svg' not found"),
              std::string::npos)
        << warnings[0];
}

TEST_F(ImagePictureTest, APictureThatDoesNotDecodeIsReportedWithItsObjectWhenDrawn) {
    namespace fs = std::filesystem;
    const fs::path root = ScratchDir();
    ASSERT_FALSE(root.empty());
    fs::create_directories(root / "art");
    SDL_Surface* dot = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(dot, nullptr);
    SDL_FillRect(dot, nullptr, SDL_MapRGBA(dot->format, 200, 40, 40, 255));
    // WritePng returns an error text, which is empty on success.
    ASSERT_EQ(engine::WritePng(dot, (root / "art/good.png").string()), "");
    SDL_FreeSurface(dot);
    std::ifstream goodFile(root / "art/good.png", std::ios::binary);
    const std::string good{std::istreambuf_iterator<char>(goodFile), {}};

    struct Case {
        const char* object;
        const char* picture;
        std::string bytes;  // empty: no file at all
        const char* said;   // the warning's end after the picture's name; null: none
    };
    std::string noise;
    // A fixed formula gives the same bytes on each run. They begin 13, 151, while a PNG file
    // begins with 137.
    for (int i = 0; i < 3000; ++i) noise += static_cast<char>((i * 7919 + 13) % 251);
    // The cut file still starts with a genuine PNG signature, so it fails later in decoding than
    // the noise does. The empty picture holds one zero byte because an empty string here means
    // that no file is written.
    const std::vector<Case> cases = {
        {"Good", "art/good.png", good, nullptr},
        {"Noise", "art/noise.png", noise, "cannot be drawn"},
        {"Cut", "art/cut.png", good.substr(0, good.size() / 2), "cannot be drawn"},
        {"Empty", "art/empty.png", std::string(1, '\0'), "cannot be drawn"},
        {"Missing", "art/missing.png", "", "not found"},  // at creation, and only then
    };
    nlohmann::json children = nlohmann::json::array();
    for (const Case& c : cases) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything loads it.
        if (!c.bytes.empty()) std::ofstream(root / c.picture, std::ios::binary) << c.bytes;
        children.push_back({{"name", c.object},
                            {"components",
                             {{{"type", "RectTransform"}, {"sizeDelta", {200, 200}}},
                              {{"type", "Image"}, {"sprite", c.picture}}}}});
    }
    engine::ContentPath::SetRoot(root.string());
    // Loaded sprites are shared by path, so any kept from another content root are dropped before
    // this folder's pictures are asked for, and these are dropped again after the run.
    engine::Sprite::ClearCache();
    const std::string log = (root / "log.txt").string();
    engine::Debug::SetEchoToStderr(false);
    engine::Debug::OpenFile(log);
    engine::Prefab prefab{
        "test",
        {{"name", "Canvas"}, {"components", {{{"type", "Canvas"}}}}, {"children", children}}};
    ASSERT_NE(engine::Instantiate(prefab), nullptr);
    engine::InstallUiDrawing();
    engine::HeadlessDisplay display(1080, 1920);
    ASSERT_TRUE(display.ok());
    // The second frame would bring out a warning that repeats with each draw.
    for (int frame = 0; frame < 2; ++frame) engine::RenderSystem::Get().RenderFrameTo(display);
    engine::Debug::CloseFile();
    const std::vector<std::string> warnings = WarningsIn(log);
    engine::Sprite::ClearCache();
    engine::ContentPath::SetRoot(HUNCH_CONTENT_DIR);
    fs::remove_all(root);

    for (const Case& c : cases) {
        int lines = 0;
        // For the cut picture this looks for "Canvas/Cut': picture 'art/cut.png", tying each
        // warning to both its object and its file.
        const std::string named = std::string("Canvas/") + c.object + "': picture '" + c.picture;
        for (const std::string& line : warnings) {
            if (line.find(named) == std::string::npos) continue;
            ++lines;
            if (c.said) {
                EXPECT_NE(line.find(c.said), std::string::npos) << line;
            }
        }
        EXPECT_EQ(lines, c.said ? 1 : 0) << c.object;  // once, however many frames
    }
}

}  // namespace
}  // namespace uitest
