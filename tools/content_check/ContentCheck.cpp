/*
 * Loads the built tables, resources and archives and gathers what goes wrong as a list of faults.
 * Run drives the checks in a fixed order: CheckArchives fills m_archives, where CheckPreloads and,
 * through Find, CheckAssetsOfTables look names up, so it has to come before them. Attempt turns an
 * exception into a fault and lets the run go on with the next check. Faults from exceptions, from
 * Fail and from errors in the log all end in Report, which keeps each text once.
 */
#include "content_check/ContentCheck.h"

#include <algorithm>

#include "base/Csv.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "content_check/AssetColumns.h"
#include "core/tables/CellText.h"
#include "core/tables/TableManager.h"
#include "engine/archives/Archive.h"
#include "engine/archives/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "shell/assets/AssetName.h"
#include "shell/startup/VersionManager.h"

namespace fs = std::filesystem;

namespace {

// A template with a parameter that must be given is checked wherever it is used; styles are no tree at all.
bool StandsAlone(const DataNode& document) {
  const auto isRequired = [](const DataNode& child) { return child.tag == "Param" && !child.Find("default"); };
  return document.tag != "Styles" && std::ranges::none_of(document.children, isRequired);
}

// Assets that are no Template are passed over. The result of Root() is dropped: a failure counts
// when it throws or logs an error.
void Build(const std::shared_ptr<Asset>& asset) {
  const auto tree = std::dynamic_pointer_cast<Template>(asset);
  if (tree && StandsAlone(tree->Document())) tree->Root();
}

int LineOf(std::string_view text, std::string_view piece) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, text.find(piece)), '\n'));
}

}  // namespace

std::vector<std::string> ContentCheck::Run(const fs::path& data) {
  ContentCheck check(data);
  // Catches errors that are logged but not thrown, so it has to be in place before the first load.
  Log::Written() += [&check](const Log::Entry& entry) {
    if (entry.level >= Log::Level::Error) check.Report(entry.text);
  };

  const fs::path shipped = Paths::Content() / "streaming/aos";
  const auto revisions = VersionManager::LoadAttachedVersion(VersionManager::PlatformType::AOS).value();
  check.Attempt("tables", [&] { TableManager::LoadTablesFromFile(shipped / (revisions.resource + ".res")); });
  check.CheckResources();
  check.Attempt("archives", [&] { check.CheckArchives(shipped / (revisions.asset + ".av")); });
  check.Attempt("terms", [&] { check.CheckTerms(); });
  check.Attempt("soundlist", [&] { check.CheckSoundList(); });
  check.CheckPreloads();
  check.Attempt("tables", [&] { check.CheckAssetsOfTables(); });

  // The faults are copied after the shutdown, so errors logged during it are still among them.
  Engine::Shutdown();
  return check.m_faults;
}

void ContentCheck::CheckResources() {
  for (const std::string& path : Resources::List()) {
    // One Attempt a path: a throwing asset ends the check of its own path, not of the others.
    Attempt(path, [&] { std::ranges::for_each(Resources::LoadAll(path), Build); });
  }
}

void ContentCheck::CheckArchives(const fs::path& assetList) {
  const AssetVersionManager::AssetList list = AssetVersionManager::Load(Files::Read(assetList)).value();
  for (const auto& [name, entry] : list) {
    const auto archive = std::make_shared<Archive>(Files::Read(assetList.parent_path() / entry.localpath));
    // Kept before its resources are tried, so an archive with a broken resource still counts as
    // present in the later checks.
    m_archives[name] = archive;
    for (const std::string& resource : archive->Names()) {
      Attempt(resource, [&] {
        const auto tree = std::dynamic_pointer_cast<Template>(archive->Load(resource));
        if (tree && tree->IsScene() && !archive->Scene()) tree->Document().Fail("a scene needs an archive of its own");
        // Unlike Build, this does not ask StandsAlone first.
        if (tree) tree->Root();
      });
    }
  }
}

void ContentCheck::CheckTerms() {
  std::vector<fs::path> files(fs::recursive_directory_iterator(m_data / "terms"), {});
  // The directory iterator promises no order; sorting settles which file owns a term and which one
  // gets the fault.
  std::ranges::sort(files);

  std::map<std::string, fs::path> owners;
  for (const fs::path& file : files) {
    if (file.extension() != ".csv") continue;
    const std::vector<Csv::Row> rows = Csv::Parse(Files::Read(file), file.string());
    for (const Csv::Row& row : rows | std::views::drop(1)) {
      // try_emplace leaves an existing entry alone, so a term in a.csv and b.csv is a fault of
      // b.csv that names a.csv.
      const auto [owner, isNew] = owners.try_emplace(row.cells.front(), file);
      if (!isNew) Fail(file, row.line, Format("the term {0} is also in {1}", owner->first, owner->second.string()));
      if (row.cells.size() != rows.front().cells.size()) Fail(file, row.line, "not one cell a column; quote commas");
    }
  }
}

void ContentCheck::CheckSoundList() {
  const std::string text = Resources::LoadText("soundlist").value();
  const Json list = Json::Parse(text);
  for (const auto& [id, path] : list.Members()) {
    if (Resources::Load<AudioClip>(path.AsString())) continue;
    // The quotes keep the id "hit" from being found inside "hit_big". The line is counted in the
    // loaded text and holds for the source as long as the two are the same.
    Fail(m_data / "soundlist.json", LineOf(text, '"' + id + '"'), "there is no sound " + path.ToString());
  }
}

void ContentCheck::CheckPreloads() {
  // Without a preload list there is nothing to check, whereas a missing soundlist is a fault.
  for (const std::string& name : Text::Split(Resources::LoadText("preloadasset").value_or(""), ',')) {
    if (name.empty() || m_archives.contains(name)) continue;
    Fail(m_data / "preloadasset.txt", 1, Format("there is no archive \"{0}\"; spaces and line breaks count", name));
  }
}

// Reads the tables' sources rather than the pack, because they have line numbers.
void ContentCheck::CheckAssetsOfTables() {
  for (const AssetColumn& column : AssetColumn::All()) {
    const fs::path file = m_data / "tables" / Format("{0}.csv", column.table);
    const std::vector<Csv::Row> rows = Csv::Parse(Files::Read(file), file.string());
    const std::vector<std::string>& heads = rows.at(0).cells;
    const size_t index = std::ranges::find(heads, column.column) - heads.begin();

    for (const Csv::Row& row : rows | std::views::drop(1)) {
      // A row too short to reach the column has no cell to check.
      if (index >= row.cells.size()) continue;
      for (const std::string& name : column.namesIn(row.cells[index])) {
        if (CommonDefines::IsEmptyString(name)) continue;
        const std::shared_ptr<Asset> asset = Find(name);
        // An asset of the wrong kind, such as a sound in a texture column, gets the same fault as
        // a missing one.
        if (asset && column.kind.matches(*asset)) continue;
        Fail(file, row.line, Format("{0}: no archive has the {1} \"{2}\"", column.column, column.kind.name, name));
      }
    }
  }
}

// Gives null when the name does not parse, its archive is unknown or the load throws. In the last
// case Attempt has reported the exception already, and the caller adds the table row.
std::shared_ptr<Asset> ContentCheck::Find(const std::string& assetName) {
  std::shared_ptr<Asset> asset;
  const std::optional<AssetName> name = AssetName::Parse(assetName);
  if (name && m_archives.contains(name->archive)) {
    Attempt(name->resource, [&] { asset = m_archives.at(name->archive)->Load(name->resource); });
  }
  return asset;
}

// Handlers are tried in order, so DataError comes first and keeps its message unchanged; other
// exceptions get the subject in front to show where they arose.
void ContentCheck::Attempt(const std::string& subject, const std::function<void()>& check) {
  try {
    check();
  } catch (const DataError& error) {
    Report(error.what());
  } catch (const std::exception& error) {
    Report(subject + ": " + error.what());
  }
}

// A fault in a shared template comes up once for each of its users.
void ContentCheck::Report(std::string fault) {
  if (std::ranges::count(m_faults, fault) == 0) m_faults.push_back(std::move(fault));
}

void ContentCheck::Fail(const fs::path& file, int line, const std::string& what) {
  Report(Format("{0}:{1}: {2}", file.string(), line, what));
}
