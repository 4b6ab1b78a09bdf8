// Recipes become Ogg files, one for each sound: see docs/sound.md.

#include "base/Files.h"
#include "content/Conversion.h"
#include "content/ResultCache.h"
#include "content/Step.h"
#include "content/sound/RecipeBook.h"
#include "content/sound/SoundStudio.h"

namespace {

// Parts get no Ogg file of their own; other recipes draw on them.
std::vector<std::string> ListSounds(const std::filesystem::path& source) {
  std::vector<std::string> names;
  for (const Recipe& recipe : RecipeBook::Parse(Files::Read(source), source)) {
    if (!recipe.isPart) names.push_back(recipe.name);
  }
  return names;
}

std::string MakeSound(const Conversion& conversion) {
  // The first folder below the data folder: for data/ui/a/b it is ui. The book covers that whole
  // folder, so a recipe can use one from another file in it.
  const std::filesystem::path topFolder = *conversion.Source().lexically_relative(conversion.data).begin();
  const RecipeBook book = RecipeBook::Read(conversion.data / topFolder);
  const Recipe& recipe = book.Get(conversion.name);
  // The key joins the surroundings with the recipe's full text, so a change to either asks for a
  // new sound.
  return conversion.cache->Get(conversion.surroundings + book.FullText(recipe),
                               [&] { return SoundStudio(book, conversion.Scratch("sound")).Produce(recipe); });
}

const Step kSounds({.takes = RecipeBook::kExtension, .makes = ".ogg", .convert = MakeSound, .listAssets = ListSounds});

}  // namespace
