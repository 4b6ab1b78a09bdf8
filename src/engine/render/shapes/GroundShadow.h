#pragma once

#include <functional>
#include <span>

#include "engine/render/MeshData.h"

// The soft patch of shade that a model throws on the ground: its outline as the sun sees it, with a feathered edge.
struct GroundShadow {
  MeshData Cast(std::span<const Vertex> caster, const std::function<float(Vec2)>& groundAt) const;

  Color color;
  Vec2 slant;  // how far along x and z the shadow of a point falls, for each unit of its height
};
