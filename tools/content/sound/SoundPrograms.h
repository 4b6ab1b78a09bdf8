#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "content/sound/Wave.h"

// The programs that make and treat samples: sox, flite, abc2midi and fluidsynth. Each gives the same result every time.
class SoundPrograms {
 public:
  // Working files go to `scratch` with various extensions.
  explicit SoundPrograms(std::filesystem::path scratch) : m_scratch(std::move(scratch)) {}

  Wave Synthesise(std::span<const std::string> arguments) const;
  Wave Treat(Wave wave, std::span<const std::string> effects) const;
  Wave Speak(const std::string& text, const std::string& voice, float pitch, float stretch) const;
  Wave PlayNotes(const std::string& instrument, const std::string& notes, float tempo) const;
  Wave PlayScore(const std::filesystem::path& score) const;

  std::string EncodeOgg(const Wave& wave) const;
  Wave DecodeOgg(const std::string& bytes) const;

 private:
  std::string Path(const char* extension) const;
  std::string Put(const char* extension, std::string_view bytes) const;
  Wave Sox(std::vector<std::string> input, std::span<const std::string> effects = {}) const;

  std::filesystem::path m_scratch;
};
