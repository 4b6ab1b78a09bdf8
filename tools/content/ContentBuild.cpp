/*
 * Walks the data folder, plans a conversion for each asset, runs them in parallel and writes the
 * results as one shipment. Run sets the order: Gather and Plan fill m_conversions, CheckNames
 * drops those whose name is taken, and Convert gives the bytes or nothing. Faults met on the way
 * are collected by Fail while the build goes on. Each conversion carries a digest of its step's
 * code, the shared files and the place's sizes, so that a change to one of them makes a new cache
 * key.
 */
#include "content/ContentBuild.h"

#include <algorithm>

#include "base/Cipher.h"
#include "base/Csv.h"
#include "base/Files.h"
#include "base/Hex.h"
#include "content/ContentError.h"
#include "content/ParallelFor.h"
#include "content/Shipment.h"
#include "content/Step.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSettingsFile = "settings.ini";

// A folder that cannot be opened gives an empty list. The order of a directory is unspecified, so
// it is sorted to keep the digests and the choice between equal names the same from run to run.
std::vector<fs::path> SortedEntries(const fs::path& folder) {
  std::error_code missing;
  std::vector<fs::path> entries(fs::directory_iterator(folder, missing), {});
  std::ranges::sort(entries);
  return entries;
}

// The name is part of it, so renaming a file changes the digest as well.
std::string Digest(const fs::path& file) { return file.filename().string() + Cipher::Sha256(Files::Read(file)); }

bool IsShared(const fs::path& file) { return file.filename().string().starts_with('_'); }

// Also asked about folders, so one that starts with an underscore or a dot is not entered.
bool IsSource(const fs::path& file) {
  const std::string name = file.filename();
  return !IsShared(file) && !name.starts_with('.') && !name.ends_with('~') && !name.ends_with(".md") &&
         name != Place::kFileName && name != kSettingsFile;
}

}  // namespace

std::vector<std::string> ContentBuild::Run(const Folders& folders) {
  ContentBuild build(folders);
  build.Gather(folders.data, {}, {});
  build.CheckNames();

  const std::vector<Conversion>& conversions = build.m_conversions;
  std::vector<std::optional<std::string>> results(conversions.size());
  // Each call writes its own slot, so the results need no lock and keep the planned order
  // whichever thread ends first.
  ParallelFor(conversions.size(), [&](size_t i) { results[i] = build.Convert(conversions[i]); });

  Shipment shipment(folders.data);
  shipment.AddFile(kSettingsFile, Files::TryRead(folders.data / kSettingsFile).value_or(""));
  for (size_t i = 0; i < conversions.size(); ++i) {
    if (results[i]) shipment.AddAsset(conversions[i], std::move(*results[i]));
  }
  shipment.Write(folders.out, build.m_cache);

  // The threads report in any order; sorting gives the same list each time.
  std::ranges::sort(build.m_faults);
  return build.m_faults;
}

ContentBuild::ContentBuild(const Folders& folders)
    : m_folders(folders),
      m_scratch(fs::temp_directory_path() / ("ravelin-content-" + Hex::Encode(Cipher::RandomBytes(8)))),
      m_cache(folders.cache) {}

ContentBuild::~ContentBuild() {
  std::error_code ignored;
  // The error is swallowed because a destructor must not throw.
  fs::remove_all(m_scratch, ignored);
}

// The place and the digests come by value: a folder passes its own down to those below, and its
// siblings see none of it.
void ContentBuild::Gather(const fs::path& folder, Place place, std::string sharedFiles) {
  std::vector<fs::path> entries = SortedEntries(folder);
  if (fs::exists(folder / Place::kFileName)) {
    try {
      // Replaces the inherited place as a whole; nothing is merged from the folder above.
      place = Place::Read(folder / Place::kFileName);
    } catch (const ContentError& error) {
      // Leaves out the folder and all below it, as their destination is unknown.
      return Fail(error.what());
    }
    // Borrowed files are treated as if they lay in this folder. The exchange empties the list, so
    // that the folders below do not inherit them.
    std::ranges::move(std::exchange(place.borrowed, {}), std::back_inserter(entries));
  }

  // Finished before anything is planned, because each plan here takes the digests of all shared
  // files.
  for (const fs::path& entry : entries) {
    if (IsShared(entry) && fs::is_regular_file(entry)) sharedFiles += Digest(entry);
  }
  for (const fs::path& entry : entries) {
    if (IsSource(entry) && fs::is_regular_file(entry)) Plan(entry, folder, place, sharedFiles);
  }
  for (const fs::path& entry : entries) {
    if (IsSource(entry) && fs::is_directory(entry)) Gather(entry, place, sharedFiles);
  }
}

void ContentBuild::Plan(const fs::path& source, const fs::path& folder, const Place& place,
                        const std::string& sharedFiles) {
  // Built from the folder and the bare name, since a borrowed file lies elsewhere and its own path
  // would not lead to the step.
  const Step* step = Step::For((folder / source.filename()).lexically_relative(m_folders.data));
  if (!step) return Fail(ContentError(source, 1, "no step takes this kind of file").what());

  if (step->rule.wholeFolder) {
    // The first source of a folder starts the conversion, and later ones of the same step and
    // parent folder join it.
    const auto begun = std::ranges::find_if(m_conversions, [&](const Conversion& other) {
      return other.step == step && other.Source().parent_path() == source.parent_path();
    });
    if (begun != m_conversions.end()) return begun->sources.push_back(source);
  }

  // 0 can stand for an unset size, as a place file takes only sizes above 0. The slash keeps 12
  // and 3 ("12/3") apart from 1 and 23 ("1/23").
  std::string surroundings = DigestOfCode(*step) + sharedFiles + std::to_string(place.width.value_or(0)) + "/" +
                             std::to_string(place.density.value_or(0));
  if (!step->rule.alsoReads.empty()) surroundings += Digest(m_folders.data / step->rule.alsoReads);

  std::vector<std::string> names = {step->rule.wholeFolder ? folder.filename() : source.stem()};
  try {
    if (step->rule.listAssets) names = step->rule.listAssets(source);
  } catch (const ContentError& error) {
    return Fail(error.what());
  }
  for (const std::string& name : names) {
    // The scratch folder is numbered by the conversion's position here, so no two share one, even
    // after CheckNames has removed some.
    m_conversions.push_back({.name = name,
                             .sources = {source},
                             .data = m_folders.data,
                             .place = place,
                             .step = step,
                             .cache = &m_cache,
                             .surroundings = surroundings,
                             .scratchFolder = m_scratch / std::to_string(m_conversions.size())});
  }
}

const std::string& ContentBuild::DigestOfCode(const Step& step) {
  // Files are read on the first call for a step; later calls find the entry. References into a
  // std::map stay valid as it grows.
  const auto [entry, isNew] = m_codeDigests.try_emplace(&step, step.rule.makes);
  if (isNew) {
    for (const fs::path& file : SortedEntries(m_folders.data / ".." / step.codeFolder)) {
      if (fs::is_regular_file(file)) entry->second += Digest(file);
    }
  }
  return entry->second;
}

void ContentBuild::CheckNames() {
  std::map<std::string, fs::path> owners;
  const auto claim = [&](const std::string& name, const fs::path& source) {
    const auto [owner, isFree] = owners.try_emplace(name, source);
    if (!isFree) Fail(ContentError(source, 1, "has the same name as " + owner->second.string()).what());
    return isFree;
  };

  // The first to claim a name keeps it, and a later conversion with that name is reported and
  // dropped.
  std::erase_if(m_conversions, [&](const Conversion& conversion) {
    const Step::Rule& rule = conversion.step->rule;
    if (rule.wholeFolder) {
      // A clash between parts is reported, but does not by itself drop the conversion.
      for (const fs::path& part : conversion.sources) claim(std::string(rule.under) + ":" + part.stem().string(), part);
    }
    // An archived asset is found through its archive, so two archives may each hold one of a name.
    const bool isArchived = !conversion.place.archive.empty();
    // For an archive "Maps" and an asset "town" the claim is "maps#town".
    const std::string scope = isArchived ? conversion.place.ArchiveOf(conversion.name) + "#"
                                         : conversion.place.resources + std::string(rule.makes) + "/";
    return !claim(scope + conversion.name, conversion.Source());
  });
}

std::optional<std::string> ContentBuild::Convert(const Conversion& conversion) {
  try {
    const auto convert = conversion.step->rule.convert;
    // A step without a converter ships its source unchanged.
    if (!convert) return Files::Read(conversion.Source());
    // Not cached here: the converter has the cache and the surroundings at hand to store parts of
    // its work.
    if (conversion.step->rule.listAssets) return convert(conversion);

    std::string inputs = conversion.surroundings + conversion.name;
    for (const fs::path& source : conversion.sources) inputs += Digest(source);
    return m_cache.Get(inputs, [&] { return convert(conversion); });
  } catch (const ContentError& error) {
    Fail(error.what());
  } catch (const CsvError& error) {
    Fail(error.what());
  } catch (const std::exception& error) {
    Fail(ContentError(conversion.Source(), 1, error.what()).what());
  }
  return std::nullopt;
}

void ContentBuild::Fail(std::string fault) {
  // Convert runs on several threads and reports here. Assets listed from one source can meet the
  // same fault, which is kept once.
  const std::scoped_lock lock(m_faultsMutex);
  if (std::ranges::count(m_faults, fault) == 0) m_faults.push_back(std::move(fault));
}
