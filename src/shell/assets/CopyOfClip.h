#pragma once

#include <memory>
#include <string>

#include "engine/archives/Asset.h"

// A sound or an animation under a name of its own; null when the asset is no Clip.
template <class Clip>
std::shared_ptr<Clip> CopyOfClip(const std::shared_ptr<Asset>& asset, std::string name) {
  const auto* clip = dynamic_cast<const Clip*>(asset.get());
  if (!clip) return nullptr;
  auto copy = std::make_shared<Clip>(*clip);
  copy->name = std::move(name);
  return copy;
}
