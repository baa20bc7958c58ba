// A picture path that leads nowhere is said in the log when its image is created, not left to
// draw as nothing.
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/content_loader.h"
#include "engine/core/content_path.h"
#include "engine/core/log.h"
#include "ui_test_support.h"

namespace uitest {
namespace {

// Creates a small prefab while the log goes to a temporary file, then reads that file back to see
// which pictures were complained about. Of its three images one names a picture that exists, one a
// misspelt path and one no picture at all, so exactly one warning is due. The log must be open
// before the prefab is instantiated and closed before it is read.
class ImagePictureTest : public UiTest {};

TEST_F(ImagePictureTest, AMissingPictureIsReportedWithItsObjectWhenCreated) {
    engine::ContentPath::SetRoot(HUNCH_CONTENT_DIR);
    const std::string log =
        (std::filesystem::temp_directory_path() / "hunch_image_picture_test.txt").string();
    engine::Debug::SetEchoToStderr(false);
    engine::Debug::OpenFile(log);
    engine::Prefab prefab{"test", nlohmann::json::parse(R"({"name": "Panel", "children": [
        {"name": "Hint", "components": [{"type": "Image", "sprite": "art/gameplay/btn_hint.svg"}]},
        {"name": "Next", "components": [{"type": "Image", "sprite": "art/gameplay/btn_nxet.svg"}]},
        {"name": "Plain", "components": [{"type": "Image"}]}]})")};
    ASSERT_NE(engine::Instantiate(prefab), nullptr);
    // Closing flushes the last lines to disk, where the stream below can see them.
    engine::Debug::CloseFile();
    std::ifstream in(log);
    std::vector<std::string> warnings;
    for (std::string line; std::getline(in, line);)
        if (line.find("warning") != std::string::npos) warnings.push_back(line);
    // Removed ahead of the checks, so a failing one leaves no file behind.
    std::filesystem::remove(log);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Panel/Next': picture 'art/gameplay/btn_nxet.svg' not found"),
              std::string::npos)
        << warnings[0];
}

}  // namespace
}  // namespace uitest
