#pragma once

#include <string>
#include <string_view>

#include "engine/archives/Asset.h"

// A sound, kept as its Ogg Vorbis file. Nothing is decoded until the speakers play it.
class AudioClip final : public Asset {
 public:
  // Throws when the file is damaged.
  explicit AudioClip(AssetFile file);
  // Silence of that length.
  AudioClip(std::string clipName, float seconds);

  float Length() const { return m_length; }
  std::string_view Ogg() const { return m_ogg; }

 private:
  std::string m_ogg;
  float m_length = 0;
};
