#pragma once
/// Drawing of the interface over the world, as overlay passes of the render system.

#include <string>

#include "engine/render/draw_context.h"

namespace engine {

/// Order of the interface pass among the render system's overlay passes.
inline constexpr int kUiOverlayOrder = 100;
/// Order of the toast pass: above every canvas.
inline constexpr int kToastOverlayOrder = 200;

struct UiMesh;

/// Draws one element's triangles with the picture they sample; a picture that cannot be had
/// is drawn as the plain colour and, with `pictureError`, says why there.
void DrawMesh(DrawContext& context, UiMesh& mesh, std::string* pictureError = nullptr);
/// Draws every drawn canvas in sortingOrder, each canvas's elements in hierarchy order.
void DrawCanvases(DrawContext& context);
/// Draws the device's toast, if one shows: a dark pill with white text near the bottom.
void DrawToast(DrawContext& context);
/// Adds both passes to the render system (once; later calls do nothing).
void InstallUiDrawing();

}  // namespace engine
