#pragma once

#include <memory>

#include "base/Enum.h"

class Texture;

ENUM(ParticleLook, Glow, Disc, Ring, Square, Strip, Star, Sparkle, Leaf);

// A small white picture of that shape, drawn once in a run.
std::shared_ptr<Texture> TextureOf(ParticleLook look);
