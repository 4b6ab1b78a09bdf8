/*
 * Turns motion blur off, then flies as MoveCamera does, with side offsets between -range and 0.
 */
#include "play/cameras/RivalMoveCamera.h"

#include "base/Random.h"
#include "engine/render/Camera.h"

void RivalMoveCamera::On(const ShotView& shot) {
  GetCamera().motionBlur = false;
  MoveCamera::On(shot);
}

float RivalMoveCamera::DrawSideOffset(float range) const { return Random::Range(-range, 0.f); }
