#pragma once
/// The display without a window: a pixel surface of the logical screen size drawn by SDL's
/// software renderer. Needs no video subsystem, so it works on machines without a display;
/// screenshots of headless runs come from here.

#include <string>
#include <vector>

#include "engine/render/display.h"
#include "engine/render/texture.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class HeadlessDisplay : public Display {
  public:
    /// A black frame of width x height pixels.
    HeadlessDisplay(int width, int height);
    ~HeadlessDisplay() override;
    HeadlessDisplay(const HeadlessDisplay&) = delete;
    HeadlessDisplay& operator=(const HeadlessDisplay&) = delete;

    /// False when SDL could not make the surface or its renderer.
    bool ok() const { return renderer_ != nullptr; }

    DrawContext BeginDraw() override;
    void EndDraw() override;
    std::string SavePng(const std::string& path) override;
    int width() const override { return width_; }
    int height() const override { return height_; }

    /// The drawn pixel at (x, y) from the top-left; alpha is always 255.
    Color32 ReadPixel(int x, int y) const;
    /// Every drawn pixel, top row first.
    std::vector<Color32> ReadPixels() const;

  private:
    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    // The frame's own drawing not yet in the pixels (see DrawContext::SetBatch).
    mutable DrawList batch_;
};

}  // namespace engine
