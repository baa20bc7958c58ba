#pragma once
/// `--frame-log FILE` (headless): every frame is also drawn, as the phone's software renderer
/// would, into a surface of the logical screen size, and one JSON line a frame says how long
/// the frame's update and its drawing took and how many particles were alive:
///   {"t":12.34,"update_ms":0.41,"draw_ms":6.02,"particles":180}
/// `t` is engine time after the frame. The times differ from run to run, so they stay out of
/// the journals that must repeat byte for byte.

#include <cstdio>
#include <memory>
#include <string>

namespace engine {
class HeadlessDisplay;
}

class FrameLog {
  public:
    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    /// False, with the reason, when the file cannot be written or the surface cannot be made.
    bool Open(const std::string& path, int width, int height, std::string* error);
    bool open() const { return file_ != nullptr; }
    /// Runs `frame` (the engine's frame), draws its result and writes the frame's line.
    template <class F>
    void Frame(F&& frame) {
        Begin();
        frame();
        Finish();
    }

  private:
    void Begin();
    void Finish();
    std::FILE* file_ = nullptr;
    std::unique_ptr<engine::HeadlessDisplay> display_;
    double startedAt_ = 0;
};
