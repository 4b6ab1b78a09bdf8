/*
 * Turns a recipe into a checked Ogg file. Control runs from Produce through Master to Mix, which
 * makes each layer from its source, treats and shapes it, and lays it into the mix. A layer may
 * name another recipe, so MakeSource can call Mix again. Mixes are kept by recipe name as they are
 * before looping and levelling, so a part used twice is made once.
 */
#include "content/sound/SoundStudio.h"

#include <algorithm>
#include <cmath>

#include "base/SeededRandom.h"
#include "base/Text.h"
#include "content/ContentError.h"
#include "content/sound/RecipeBook.h"
#include "content/sound/SoundCheck.h"

namespace {

constexpr float kCeiling = 0.75f;  // leaves room for what the encoder adds to a peak
constexpr float kRingingTime = 2.5f;
constexpr float kScatterWidth = 0.8f;
constexpr float kScatterDepth = -10;  // dB, the farthest copy
constexpr float kLastCopyGain = 0.15f;

// Of the name, so that moving a recipe or adding another changes no sound.
unsigned SeedOf(const std::string& name) {
  unsigned seed = 0;
  // Unsigned arithmetic wraps, so long names are fine. Order counts: "ab" gives 97 * 31 + 98 =
  // 3105.
  for (const unsigned char letter : name) seed = seed * 31 + letter;
  return seed;
}

Wave Scatter(const Wave& one, const RecipeLayer& layer, unsigned seed) {
  SeededRandom random(seed);
  Wave all;
  for (int i = 0; i < layer.count; ++i) {
    // The first copy starts at 0. With count 4 and a draw of 0.5, copy 2 gets 2.5 / 4 = 0.625; a
    // bias of 2 makes that 0.39, crowding copies towards the start. The draws below must keep
    // their order, or existing sounds change.
    const float progress = i == 0 ? 0 : (i + random.Value()) / layer.count;
    const float lateness = std::pow(progress, layer.bias);
    const float fading = layer.bias > 1 ? std::lerp(1.f, kLastCopyGain, lateness) : 1;
    const float semitones = random.Range(-layer.detune, layer.detune);
    const float gain = FromDecibels(random.Range(kScatterDepth, 0.f));
    const float pan = random.Range(-kScatterWidth, kScatterWidth);
    all.Add(one.Shifted(semitones), lateness * layer.over, gain * fading, pan);
  }
  return all;
}

Wave Repeat(const Wave& one, const RecipeLayer& layer) {
  Wave all;
  float at = 0;
  float gap = layer.every;
  // `at` takes the gap before it is stretched: every 0.1 and slow 1.5 start the copies at 0, 0.1
  // and 0.25 seconds.
  for (int i = 0; i < layer.times; ++i, at += gap, gap *= layer.slow) {
    all.Add(one.Shifted(layer.shift + i * layer.rise), at);
  }
  return all;
}

Wave Trimmed(Wave wave) {
  wave.TrimStart();
  wave.TrimEnd();
  return wave;
}

// Runs `work`, blaming a line for what a program or a number in it refuses.
template <class Work>
auto Blaming(const Recipe& recipe, int line, Work work) {
  try {
    return work();
  } catch (const ContentError&) {
    // An inner error already names its own line, so it passes unchanged; otherwise the recipe's
    // line would replace the layer's.
    throw;
  } catch (const std::exception& error) {
    throw ContentError(recipe.file, line, std::string(Text::Trim(error.what())));
  }
}

}  // namespace

std::string SoundStudio::Produce(const Recipe& recipe) {
  return Blaming(recipe, recipe.line, [&] {
    std::string ogg = m_programs.EncodeOgg(Master(recipe));
    if (const auto fault = FindSoundFault(recipe, m_programs.DecodeOgg(ogg))) {
      throw std::runtime_error(recipe.name + " " + *fault);
    }
    return ogg;
  });
}

Wave SoundStudio::Master(const Recipe& recipe) {
  Wave wave = Mix(recipe);
  // Wrapping comes before levelling because the overlaid tail adds loudness. Limiting comes last
  // because the gain may lift peaks past the ceiling.
  if (recipe.loop > 0) wave.Wrap(recipe.loop);
  wave.Normalise(1);
  wave.Scale(FromDecibels(recipe.level - wave.Loudness()));
  wave.Limit(kCeiling);
  return wave;
}

const Wave& SoundStudio::Mix(const Recipe& recipe) {
  // The returned reference stays good while nested calls add mixes, since a std::map never moves
  // its entries.
  if (const auto done = m_mixes.find(recipe.name); done != m_mixes.end()) return done->second;

  Wave mix;
  unsigned seed = SeedOf(recipe.name);
  for (const RecipeLayer& layer : recipe.layers) {
    // Each layer gets its own seed, so two alike noise layers differ. Inserting a layer changes
    // the seeds of those after it.
    const Wave wave = Blaming(recipe, layer.line, [&] { return MakeLayer(recipe, layer, ++seed); });
    mix.Add(wave, layer.at, FromDecibels(layer.gain), layer.pan);
  }
  // Adding an empty wave only lengthens the mix with silence, giving effects room to ring out;
  // TrimEnd takes off what stays silent.
  mix.Add({}, mix.Seconds() + kRingingTime);
  mix = Blaming(recipe, recipe.line, [&] { return m_programs.Treat(mix, recipe.effects); });
  mix.TrimEnd();
  return m_mixes[recipe.name] = std::move(mix);
}

Wave SoundStudio::MakeLayer(const Recipe& recipe, const RecipeLayer& layer, unsigned seed) {
  Wave wave = m_programs.Treat(Repeat(MakeSource(recipe, layer, seed), layer), layer.effects);
  wave.Shape(layer.shape);
  if (wave.Peak() == 0) throw std::runtime_error("this layer is silent");
  // Every layer leaves with a peak of 1, so its gain alone sets the balance in Mix.
  wave.Normalise(1);
  return wave;
}

Wave SoundStudio::MakeSource(const Recipe& recipe, const RecipeLayer& layer, unsigned seed) {
  using enum RecipeLayer::Source;
  const std::vector<std::string>& words = layer.words;
  switch (layer.source) {
    case synth:
    case strike: {
      Wave wave = m_programs.Synthesise(words);
      // No two neighbouring frames differ in a flat wave, nor in an empty one.
      if (std::ranges::adjacent_find(wave.frames, std::not_equal_to()) == wave.frames.end()) {
        throw std::runtime_error("this wave is flat; only a sine can sweep down with /, the others need :");
      }
      if (layer.source == strike) wave.Decay();
      return wave;
    }
    case air: {
      std::vector<float> centres;
      // The first word is the length in seconds, the rest are centre frequencies; Air needs at
      // least one.
      for (const std::string& word : std::span(words).subspan(1)) centres.push_back(Text::Parse<float>(word));
      return Wave::Air(Text::Parse<float>(words[0]), centres, layer.q, seed);
    }
    // Speech and notes lose their leading silence, so the layer's `at` is when they are heard. A
    // score keeps its own timing.
    case say: return Trimmed(m_programs.Speak(words[0], layer.voice, layer.pitch, layer.stretch));
    case play: return Trimmed(m_programs.PlayNotes(words[0], words[1], layer.tempo));
    case score: return m_programs.PlayScore(recipe.file.parent_path() / words[0]);
    case use: return Mix(m_book.Get(words[0]));
    case scatter: return Scatter(Mix(m_book.Get(words[0])), layer, seed);
  }
  return {};
}
