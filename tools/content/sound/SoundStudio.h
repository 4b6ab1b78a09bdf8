#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "content/sound/SoundPrograms.h"
#include "content/sound/Wave.h"

class RecipeBook;
struct Recipe;
struct RecipeLayer;

// Follows recipes. Every fault is thrown as a ContentError.
class SoundStudio {
 public:
  SoundStudio(const RecipeBook& book, std::filesystem::path scratch) : m_book(book), m_programs(std::move(scratch)) {}

  // The sound as an Ogg file: mixed, brought to its level, and checked.
  std::string Produce(const Recipe& recipe);

 private:
  Wave Master(const Recipe& recipe);
  const Wave& Mix(const Recipe& recipe);
  Wave MakeLayer(const Recipe& recipe, const RecipeLayer& layer, unsigned seed);
  Wave MakeSource(const Recipe& recipe, const RecipeLayer& layer, unsigned seed);

  const RecipeBook& m_book;
  SoundPrograms m_programs;
  std::map<std::string, Wave> m_mixes;
};
