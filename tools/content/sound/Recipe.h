#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/Enum.h"

// One line of a recipe: where its samples come from, what is done to them, and where they go in the mix.
struct RecipeLayer {
  NESTED_ENUM(Source, synth, strike, air, say, play, score, use, scatter);

  Source source = Source::synth;
  std::vector<std::string> words;
  std::vector<std::string> effects;  // as sox takes them
  int line = 0;

  float at = 0;              // seconds
  float gain = 0;            // dB, the layer's peak against the other layers'
  float pan = 0;             // -1 left to 1 right
  float shift = 0;           // semitones, by playing faster or slower
  std::vector<float> shape;  // gains spread evenly over the layer

  float times = 1;
  float every = 0;  // seconds between repeats
  float slow = 1;   // each gap against the one before
  float rise = 0;   // semitones a repeat

  float count = 1;
  float over = 0;    // seconds that scattered copies start in
  float detune = 0;  // semitones either way
  float bias = 1;    // above 1, copies crowd at the start and die away

  float q = 1;        // how narrow the band of `air` is
  float tempo = 120;  // quarter notes a minute
  std::string voice = "awb";
  float pitch = 125;  // Hz
  float stretch = 1;

  bool UsesRecipe() const { return source == Source::use || source == Source::scatter; }
};

// How to make one sound, or one part for other recipes to use.
struct Recipe {
  std::string name;
  bool isPart = false;
  float level = -20;  // see Wave::Loudness
  float loop = 0;     // seconds; 0 for a sound that plays once
  std::vector<RecipeLayer> layers;
  std::vector<std::string> effects;

  std::filesystem::path file;
  int line = 0;
  std::string text;  // the lines that define it, for telling whether it has changed
};
