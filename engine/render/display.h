#pragma once
/// Where a frame ends up: the window or the headless surface. Both hand out a DrawContext over
/// the logical screen, so the same drawing code fills either.

#include <string>

#include "engine/render/draw_context.h"

namespace engine {

class Display {
  public:
    virtual ~Display() = default;
    /// The drawing target for one frame, sized to the logical screen.
    virtual DrawContext BeginDraw() = 0;
    /// The same for a frame that is then saved (SavePng): drawn at exactly the logical size,
    /// whatever size the display shows frames at.
    virtual DrawContext BeginCapture() { return BeginDraw(); }
    /// Shows the drawn frame (the window presents; the headless surface keeps it).
    virtual void EndDraw() = 0;
    /// Writes the last drawn frame as PNG; "" or what went wrong.
    virtual std::string SavePng(const std::string& path) = 0;
    /// Logical screen size in pixels.
    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace engine
