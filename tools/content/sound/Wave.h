#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

float FromDecibels(float decibels);
float ToDecibels(float gain);

// Stereo samples while a sound is being made. Full scale is 1.
class Wave {
 public:
  using Frame = glm::vec2;
  static constexpr int kRate = 44100;

  static size_t FramesIn(float seconds);
  // Bytes are raw interleaved floats.
  static Wave FromBytes(std::string_view bytes);
  // Noise through a band whose centre glides through `centres` (Hz): wind, breath and things that fly past.
  static Wave Air(float seconds, std::span<const float> centres, float q, unsigned seed);

  std::string_view Bytes() const;
  float Seconds() const { return static_cast<float>(frames.size()) / kRate; }
  float Peak() const;
  // Of the loudest fifth of a second, in dB, weighted as the ear hears.
  float Loudness() const;

  Wave Shifted(float semitones) const;
  void Add(const Wave& other, float at, float gain = 1, float pan = 0);
  void Scale(float gain);
  void Normalise(float peak);
  void Shape(std::span<const float> gains);
  // Dies away like something struck.
  void Decay();
  // Rounds off the peaks so that none passes `ceiling`.
  void Limit(float ceiling);
  void TrimStart();
  void TrimEnd();
  // Makes a loop: whatever sounds after `seconds` is laid over the start.
  void Wrap(float seconds);

  std::vector<Frame> frames;
};
