/*
 * Loads every .csv listed under Terms/ into one glossary and answers each lookup from it. A term
 * holds one text per language, indexed like the language list, whose first entry is English and
 * serves as the fallback. Changing the language or importing more terms raises the version and the
 * layout counter, so that watchers of either can tell that texts may differ. Lookups of unknown
 * terms are collected until they are taken.
 */
#include "engine/widgets/Localization.h"

#include <algorithm>
#include <map>

#include "base/Csv.h"
#include "base/Log.h"
#include "base/PerRun.h"
#include "base/Text.h"
#include "engine/archives/Resources.h"
#include "engine/widgets/WidgetChanges.h"

namespace {

struct Glossary {
  Glossary() {
    for (const std::string& path : Resources::List(".csv")) {
      if (!path.starts_with("Terms/")) continue;
      try {
        Import(Resources::LoadText(path).value_or(""), path);
      } catch (const CsvError& error) {
        Log::Error(error.what());
      }
    }
  }

  // Parsing and both checks come before the first write, so text that throws leaves the glossary
  // as it was. Rows shorter than the header are fine: their last columns are skipped.
  void Import(std::string_view csv, const std::string& source) {
    const std::vector<Csv::Row> rows = Csv::Parse(csv, source);
    if (rows.empty() || rows[0].cells.size() < 2 || rows[0].cells[0] != "Key") {
      throw CsvError(source + ":1: the first row must be Key and the languages");
    }
    const std::vector<std::string>& header = rows[0].cells;
    for (const Csv::Row& row : rows) {
      if (row.cells.size() <= header.size()) continue;
      throw CsvError(source + ":" + std::to_string(row.line) + ": too many cells; a text with a comma needs quotes");
    }

    for (size_t column = 1; column < header.size(); ++column) {
      if (header[column] == "Type" || header[column] == "Desc") continue;  // notes for translators
      const size_t index = IndexOf(header[column]);
      if (index == languages.size()) languages.push_back(header[column]);
      for (const Csv::Row& row : rows | std::views::drop(1)) {
        if (column >= row.cells.size() || row.cells[0].empty()) continue;
        std::vector<std::string>& texts = terms[row.cells[0]];
        // A term from an earlier file may hold fewer texts than there are languages now. With
        // English and German known, a term of one text grows to two, the new one blank.
        texts.resize(languages.size());
        // A cell writes a line break as a backslash and an n. A later import replaces the text
        // even with a blank, which then reads as English.
        texts[index] = Text::Replace(row.cells[column], "\\n", "\n");
      }
    }
  }

  // Gives languages.size() for an unknown language; callers compare with that or let Get fall
  // back.
  size_t IndexOf(std::string_view language) const { return std::ranges::find(languages, language) - languages.begin(); }

  std::string Get(std::string_view term, size_t language) {
    const auto found = terms.find(term);
    if (found == terms.end()) {
      if (!term.empty()) missing.emplace(term);
      return {};
    }
    const std::vector<std::string>& texts = found->second;
    // The list can be shorter than the language index, if the term was imported before that
    // language was added. It is never empty, so the first text is there to fall back on.
    return language < texts.size() && !texts[language].empty() ? texts[language] : texts[0];
  }

  void Touch() {
    ++version;
    ++WidgetChanges::Current().layout;
  }

  std::vector<std::string> languages{"English"};
  size_t current = 0;
  std::map<std::string, std::vector<std::string>, std::less<>> terms;  // a text for each language
  std::set<std::string> missing;
  uint32_t version = 1;
};

Glossary& Terms() { return PerRun<Glossary>(); }

}  // namespace

namespace Localization {

std::string Get(std::string_view term) { return Terms().Get(term, Terms().current); }
std::string Get(std::string_view term, std::string_view language) {
  return Terms().Get(term, Terms().IndexOf(language));
}
bool Has(std::string_view term) { return Terms().terms.contains(term); }

std::vector<std::string> Languages() { return Terms().languages; }
const std::string& Language() { return Terms().languages[Terms().current]; }

void SetLanguage(std::string_view language) {
  const size_t index = Terms().IndexOf(language);
  // Choosing the current language again returns here too, and so causes no new layout.
  if (index == Terms().languages.size() || index == Terms().current) return;
  Terms().current = index;
  Terms().Touch();
}

bool ImportCsv(std::string_view csv) {
  try {
    Terms().Import(csv, "imported terms");
  } catch (const CsvError& error) {
    Log::Warning(error.what());
    return false;
  }
  Terms().Touch();
  return true;
}

uint32_t Version() { return Terms().version; }
// Leaves an empty set behind, so a term is reported again only if it is asked for again.
std::set<std::string> TakeMissing() { return std::exchange(Terms().missing, {}); }

}  // namespace Localization
