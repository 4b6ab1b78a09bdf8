// The tables, checked and enciphered into the pack.

#include "base/Files.h"
#include "base/Text.h"
#include "content/ContentError.h"
#include "content/Conversion.h"
#include "content/Step.h"
#include "content/tables/TableRules.h"
#include "core/tables/pack/TableSheet.h"

namespace {

// From the shipped settings alone: what the builder has overridden for themselves must not end up in the pack.
std::string PackPassword(const std::filesystem::path& settingsFile) {
  for (const std::string& line : Text::Split(Files::Read(settingsFile), '\n')) {
    std::string_view value = line;
    if (Text::Trim(Text::TakeUntil(value, '=')) == "table_pack_password") return std::string(Text::Trim(value));
  }
  throw ContentError(settingsFile, 1, "table_pack_password is missing");
}

std::string BuildPack(const Conversion& conversion) {
  for (const std::filesystem::path& source : conversion.sources) {
    if (!ParseEnum<TableType>(source.stem().string())) throw ContentError(source, 1, "the game has no such table");
  }
  const std::vector<TableSheet> sheets = TableSheet::ReadAll(conversion.Source().parent_path());
  const std::vector<std::string> faults = CheckTableRules(sheets);
  if (!faults.empty()) throw CsvError(Text::Join(faults, "\n"));
  return BuildTablePack(sheets, PackPassword(conversion.data / "settings.ini"));
}

const Step kStep({.takes = ".csv",
                  .under = "tables",
                  .wholeFolder = true,
                  .makes = ".res",
                  .alsoReads = "settings.ini",
                  .convert = BuildPack});

}  // namespace
