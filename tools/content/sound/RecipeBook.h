#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/sound/Recipe.h"

// Recipes by name. Every fault is thrown as a ContentError.
class RecipeBook {
 public:
  static constexpr const char* kExtension = ".sounds";

  static std::vector<Recipe> Parse(std::string_view text, const std::filesystem::path& file);

  // All recipes in and below a folder.
  static RecipeBook Read(const std::filesystem::path& folder);

  void Add(std::vector<Recipe> recipes);
  const Recipe& Get(const std::string& name) const { return m_recipes.at(name); }

  // The text of a recipe and of all that it uses, which must exist and must not lead back to it.
  std::string FullText(const Recipe& recipe) const;

 private:
  std::string FullText(const Recipe& recipe, size_t depth) const;

  std::map<std::string, Recipe> m_recipes;
};
