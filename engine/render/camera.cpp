/*
 * Converts between world units and target pixels through one affine transform built from the
 * camera's position, roll and zoom. Both point conversions build it for the current target size,
 * one applying it and the other its inverse. Depth bypasses the transform and is only offset by
 * the camera's own z.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/render_texture.h"

namespace engine {

Camera* Camera::main() {
    auto cameras = World::Get().FindObjectsOfType<Camera>();
    for (Camera* c : cameras)
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

int Camera::pixelWidth() const {
    return targetTexture ? targetTexture->width() : Screen::width;
}

int Camera::pixelHeight() const {
    return targetTexture ? targetTexture->height() : Screen::height;
}

float Camera::aspect() const {
    return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(1, pixelHeight()));
}

float Camera::PixelsPerUnit(int width, int height) const {
    float byHeight = static_cast<float>(height) / (2.0f * std::max(orthographicSize, 1e-4f));
    if (minHalfWidth <= 0) return byHeight;
    // The smaller scale satisfies both limits. At 1080x1920 with orthographicSize 5 and
    // minHalfWidth 4, height gives 192 and width 135, so 135 wins and about 14.2 units show
    // vertically instead of 10.
    return std::min(byHeight, static_cast<float>(width) / (2.0f * minHalfWidth));
}

Affine2D Camera::WorldToPixels(int width, int height) const {
    float ppu = PixelsPerUnit(width, height);
    // World to camera space (position and roll of the camera), then flip y onto the pixel grid.
    Affine2D view =
        Affine2D::TRS(transform().position().xy(), transform().rotationZ(), {1, 1}).Inverse();
    // The offset puts the camera's own position at the middle of the target.
    Affine2D toPixels{ppu, 0, 0, -ppu, width * 0.5f, height * 0.5f};
    return toPixels * view;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Affine2D toWorld = WorldToPixels(pixelWidth(), pixelHeight()).Inverse();
    Vector2 p = toWorld.Apply(screen.xy());
    return {p.x, p.y, transform().position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 p = WorldToPixels(pixelWidth(), pixelHeight()).Apply(world.xy());
    return {p.x, p.y, world.z - transform().position().z};
}

}  // namespace engine
