/*
 * Reads recipes from text, line by line, and keeps them by unique name. Parse splits a line into
 * its verb, words, options and effects, then treats it as defaults, as a heading that opens a
 * recipe, or as a layer of the recipe opened last. The helpers throw std::invalid_argument, to
 * which Parse adds the file and line. FullText follows the layers that use other recipes, so that
 * a change in a part shows in the text of whatever uses it.
 */
#include "content/sound/RecipeBook.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include "base/Files.h"
#include "base/Text.h"
#include "content/ContentError.h"

namespace fs = std::filesystem;

namespace {

// verb words... option=value... | effects...
struct Line {
  std::string verb;
  std::vector<std::string> words;
  std::vector<std::pair<std::string, std::string>> options;
  std::vector<std::string> effects;
};

Line Split(const std::string& text) {
  Line line;
  std::istringstream stream(text);
  stream >> line.verb;
  // Skipping blanks before testing for the end keeps trailing spaces from adding an empty word.
  for (std::string word; stream >> std::ws && !stream.eof();) {
    // Looked at before std::quoted strips the quotes, so that a quoted word stays a word even if
    // it holds "=" or is "|".
    const bool isQuoted = stream.peek() == '"';
    stream >> std::quoted(word);
    const size_t equals = isQuoted ? std::string::npos : word.find('=');
    // Takes the rest of the line as effects, split at blanks alone. That exhausts the stream,
    // which ends the outer loop too.
    if (!isQuoted && word == "|") {
      while (stream >> word) line.effects.push_back(word);
    } else if (equals != std::string::npos) {
      line.options.emplace_back(word.substr(0, equals), word.substr(equals + 1));
    } else {
      line.words.push_back(word);
    }
  }
  return line;
}

float Number(const std::string& text) {
  if (const std::optional<float> number = Text::TryParse<float>(text)) return *number;
  throw std::invalid_argument('"' + text + "\" is not a number");
}

void SetOption(RecipeLayer& layer, const std::string& name, const std::string& value) {
  using Layer = RecipeLayer;
  static const std::map<std::string, float Layer::*> kNumbers = {
      {"at", &Layer::at},         {"gain", &Layer::gain},       {"pan", &Layer::pan},     {"shift", &Layer::shift},
      {"times", &Layer::times},   {"every", &Layer::every},     {"slow", &Layer::slow},   {"rise", &Layer::rise},
      {"count", &Layer::count},   {"over", &Layer::over},       {"bias", &Layer::bias},   {"q", &Layer::q},
      {"detune", &Layer::detune}, {"stretch", &Layer::stretch}, {"tempo", &Layer::tempo}, {"pitch", &Layer::pitch}};

  if (const auto number = kNumbers.find(name); number != kNumbers.end()) {
    layer.*number->second = Number(value);
  } else if (name == "shape") {
    // Gains are appended: shape=0,1,0.5 adds three, and a second shape option would add more. A
    // repeated number option replaces its value instead.
    for (const std::string& gain : Text::Split(value, ',')) layer.shape.push_back(Number(gain));
  } else if (name == "voice") {
    layer.voice = value;
  } else {
    throw std::invalid_argument("a layer has no option \"" + name + '"');
  }
}

RecipeLayer ReadLayer(const Line& line, int number) {
  using enum RecipeLayer::Source;
  const std::optional<RecipeLayer::Source> source = ParseEnum<RecipeLayer::Source>(line.verb);
  if (!source) throw std::invalid_argument("no line starts with \"" + line.verb + '"');

  // These take two words or more, `play` exactly two and the others exactly one. So a phrase for
  // `say` must be quoted: say "hello there" is one word, without the quotes two.
  const bool isOpenEnded = source == synth || source == strike || source == air;
  const size_t wanted = isOpenEnded || source == play ? 2 : 1;
  if (line.words.size() < wanted || (line.words.size() > wanted && !isOpenEnded)) {
    throw std::invalid_argument(line.verb + " takes " + (wanted == 1 ? "one word" : "two words"));
  }

  RecipeLayer layer;
  layer.source = *source;
  layer.words = line.words;
  layer.effects = line.effects;
  layer.line = number;
  for (const auto& [name, value] : line.options) SetOption(layer, name, value);
  return layer;
}

// Lays a heading over the defaults; its own effects come first.
Recipe ReadHeading(const Line& line, Recipe recipe) {
  for (const auto& [name, value] : line.options) {
    if (name != "level" && name != "loop") throw std::invalid_argument("a sound has no option \"" + name + '"');
    (name == "level" ? recipe.level : recipe.loop) = Number(value);
  }
  recipe.effects.insert(recipe.effects.begin(), line.effects.begin(), line.effects.end());
  return recipe;
}

}  // namespace

std::vector<Recipe> RecipeBook::Parse(std::string_view text, const fs::path& file) {
  std::vector<Recipe> recipes;
  Recipe defaults;
  int number = 0;
  // The try is inside the loop so that `number` is still at hand when a line fails. It counts
  // blank and comment lines too, and the first fault ends the parse.
  for (const std::string& written : Text::Split(text, '\n')) try {
      ++number;
      const Line line = Split(written);
      if (line.verb.empty() || line.verb.starts_with('#')) continue;

      if (line.verb == "defaults") {
        // Starts from an empty recipe, so a later defaults line replaces the earlier one entirely,
        // and applies to the sounds below it.
        defaults = ReadHeading(line, {});
        // Sounds copy this text along with the values, so editing the defaults changes the text of
        // every sound that starts from them.
        defaults.text = written + '\n';
        continue;
      }
      if (line.verb == "sound" || line.verb == "part") {
        if (line.words.size() != 1) throw std::invalid_argument(line.verb + " takes one name");
        const bool isPart = line.verb == "part";
        // A part starts from a bare recipe, so it gets no level, loop, effects or text from the
        // defaults.
        Recipe& recipe = recipes.emplace_back(ReadHeading(line, isPart ? Recipe() : defaults));
        recipe.name = line.words.front();
        recipe.isPart = isPart;
        recipe.file = file;
        recipe.line = number;
      } else {
        if (recipes.empty()) throw std::invalid_argument("a layer needs a sound or a part above it");
        recipes.back().layers.push_back(ReadLayer(line, number));
      }
      // Reached by headings and layers but not by comments, so editing a comment leaves the
      // recipe's text as it was.
      recipes.back().text += written + '\n';
    } catch (const std::invalid_argument& error) {
      throw ContentError(file, number, error.what());
    }
  return recipes;
}

RecipeBook RecipeBook::Read(const fs::path& folder) {
  std::vector<fs::path> files(fs::recursive_directory_iterator(folder), {});
  // Directory order is unspecified; sorting makes a duplicate name give the same error on every
  // run.
  std::ranges::sort(files);
  RecipeBook book;
  for (const fs::path& file : files) {
    if (file.extension() == kExtension) book.Add(Parse(Files::Read(file), file));
  }
  return book;
}

void RecipeBook::Add(std::vector<Recipe> recipes) {
  for (const Recipe& recipe : recipes) {
    // A name already present keeps its first recipe, whose file the error then names.
    const auto [entry, isNew] = m_recipes.try_emplace(recipe.name, recipe);
    if (isNew) continue;
    throw ContentError(recipe.file, recipe.line, recipe.name + " is also in " + entry->second.file.string());
  }
}

std::string RecipeBook::FullText(const Recipe& recipe) const { return FullText(recipe, 0); }

std::string RecipeBook::FullText(const Recipe& recipe, size_t depth) const {
  // A chain longer than the number of recipes must repeat one. With two recipes that use each
  // other, depths 0 to 2 pass and depth 3 throws.
  if (depth > m_recipes.size()) throw ContentError(recipe.file, recipe.line, recipe.name + " is made from itself");

  std::string text = recipe.text;
  for (const RecipeLayer& layer : recipe.layers) {
    if (!layer.UsesRecipe()) continue;
    const auto used = m_recipes.find(layer.words.front());
    if (used == m_recipes.end()) throw ContentError(recipe.file, layer.line, "no recipe is called " + layer.words[0]);
    text += FullText(used->second, depth + 1);
  }
  return text;
}
