/*
 * Animates a material property in an endless coroutine tied to the component being enabled. Awake
 * finds the picture and prepares its material, OnEnable starts the sweep and keeps its handle, and
 * OnDisable uses that handle to stop it.
 */
#include "ui/shining.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

void Shining::Awake() {
    image = GetComponent<engine::Image>();
    sprite = GetComponent<engine::SpriteRenderer>();
    if (image && image->material) {
        image->material = image->material->Clone();
    } else if (image) {
        engine::Debug::LogWarning("Shining on " + gameObject().Path() +
                                  ": its image has no material to shine through");
    }
}

void Shining::OnEnable() {
    if (!image && !sprite) return;
    if (shiningTime <= 0)
        engine::Debug::LogWarning("Shining.shiningTime " + std::to_string(shiningTime) +
                                  " is not a length; each sweep jumps to its end");
    routine_ = StartCoroutine(Sweep());
}

void Shining::OnDisable() {
    // Deactivating the object ends the sweep anyway; switching the component off must too.
    if (routine_ != 0) StopCoroutine(routine_);
    routine_ = 0;
}

// The image wins over the sprite renderer. The sweep asks again at each write, so no raw pointer
// is held across a wait.
engine::Material* Shining::Target() const {
    if (image) return image->material.get();
    if (sprite) return sprite->material();
    return nullptr;
}

engine::Routine Shining::Sweep() {
    for (;;) {
        float t = 0;
        const float speed = shiningTime > 0 ? 1.0f / shiningTime : 0.0f;
        if (engine::Material* m = Target()) m->SetFloat("_Width", width);
        // With a shiningTime of 1 and frames of 0.4 s, progress goes 0.4, 0.8, then 1.2 clamped to
        // 1, so the last write is the full end position.
        while (t <= shiningTime) {
            t += engine::Time::deltaTime;
            const float progress = shiningTime > 0 ? std::clamp(t * speed, 0.0f, 1.0f) : 1.0f;
            if (engine::Material* m = Target()) m->SetFloat("_TimeController", progress);
            co_await engine::NextFrame();
        }
        co_await engine::WaitForSeconds(waitForSeconds);
    }
}
