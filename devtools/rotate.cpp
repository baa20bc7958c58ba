/*
 * Keeps its own copy of the angles and writes it over the transform's each update.
 */
#include "devtools/rotate.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"

void Rotate::Start() {
    angle = transform().localEulerAngles;
}

void Rotate::Update() {
    angle.y += kDegreesPerSecond * engine::Time::deltaTime;
    transform().localEulerAngles = angle;
}
