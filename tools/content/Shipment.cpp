/*
 * Gathers converted assets in memory under the paths they ship at, then makes the output folder
 * match. The constructor reads the two revisions that name the table pack and the asset list.
 * AddAsset sends a result to the table pack, to a loose file or into an archive still held
 * unpacked. Write turns those archives into files, writes what differs along with the digests, and
 * removes leftovers, so the assets must be added before it runs.
 */
#include "content/Shipment.h"

#include <fmt/core.h>

#include "base/Cipher.h"
#include "base/Csv.h"
#include "base/Files.h"
#include "base/Hex.h"
#include "base/Text.h"
#include "base/Zip.h"
#include "content/ContentError.h"
#include "content/Conversion.h"
#include "content/ResultCache.h"
#include "content/Step.h"

namespace fs = std::filesystem;

namespace {

const fs::path kResources = "resources";
const fs::path kStreaming = "streaming/aos";
constexpr std::string_view kTablePack = ".res";

// Lists each asset's source, so that the game can name it in an error.
constexpr const char* kOrigins = ".origins";
// A digest of every shipped file, in the form of sha256sum, by which the game tells a damaged install.
constexpr const char* kDigests = "SHA256SUMS";

std::string Pack(const std::map<std::string, std::string>& files, const ResultCache& cache) {
  std::string inputs;
  std::vector<Zip::Entry> entries;
  for (const auto& [name, bytes] : files) {
    // The key has names as well as digests, so renaming a file inside an archive also makes a new
    // result.
    inputs += name + Cipher::Sha256(bytes);
    entries.push_back({name, bytes});
  }
  return cache.Get(inputs, [&] { return Zip::Pack(entries); });
}

}  // namespace

Shipment::Shipment(const fs::path& data) {
  const fs::path file = data / "attached.txt";
  const std::string text = Files::TryRead(file).value_or("");
  std::string_view rest = text;
  // Both calls consume `rest`, so they must stay in the file's order: 3,7 gives pack revision 3
  // and list revision 7.
  const std::optional<int> pack = Text::TryParse<int>(Text::TakeUntil(rest, ','));
  const std::optional<int> list = Text::TryParse<int>(Text::TakeUntil(rest, '\n'));
  if (!pack || !list) throw ContentError(file, 1, "needs the revisions of the table pack and the asset list: 1,1");
  m_packRevision = *pack;
  m_listRevision = *list;
}

void Shipment::AddFile(const fs::path& path, std::string bytes) { m_files[path] = std::move(bytes); }

void Shipment::AddAsset(const Conversion& conversion, std::string bytes) {
  const Step::Rule& rule = conversion.step->rule;
  // The table pack is named by its revision alone, as in streaming/aos/3.res; a second such result
  // would replace the first.
  if (rule.makes == kTablePack) {
    return AddFile(kStreaming / fmt::format("{}{}", m_packRevision, kTablePack), std::move(bytes));
  }

  const Place& place = conversion.place;
  const std::string file = conversion.name + std::string(rule.makes);
  const fs::path origin = rule.wholeFolder ? conversion.Source().parent_path() : conversion.Source();
  if (place.archive.empty()) {
    const fs::path path = fs::path(place.resources) / file;
    // The origins grow inside m_files like any shipped file, so they are digested and survive the
    // clean-up in Write.
    m_files[kResources / kOrigins] += Csv::WriteRow({path, origin});
    return AddFile(kResources / path, std::move(bytes));
  }

  FileSet& archive = m_archives[place.ArchiveOf(conversion.name)];
  archive[file] = std::move(bytes);
  archive[kOrigins] += Csv::WriteRow({file, origin});
  // Gives the base archive an entry even if no asset lands in it, so that it is packed and listed
  // too. Rows already there stay.
  if (!place.BaseArchive().empty()) m_archives[place.BaseArchive()].try_emplace(kOrigins);
}

void Shipment::PackArchives(const ResultCache& cache) {
  std::string list;
  for (const auto& [name, files] : m_archives) {
    AddFile(kStreaming / (name + ".zip"), Pack(files, cache));
    // With list revision 7, an archive called ui gives the row 7,ui.zip,Asset/AOS/7/ui.zip.
    list += fmt::format("{0},{1}.zip,Asset/AOS/{0}/{1}.zip\n", m_listRevision, name);
  }
  AddFile(kStreaming / fmt::format("{}.av", m_listRevision), std::move(list));
}

void Shipment::Write(const fs::path& out, const ResultCache& cache) {
  // Must come first: the loops below see only m_files, and would neither write the archives nor
  // spare them from removal.
  PackArchives(cache);
  std::string digests;
  for (const auto& [path, bytes] : m_files) {
    // A file that does not exist yet reads as no value, which differs from any bytes, so it is
    // written.
    if (Files::TryRead(out / path) != bytes) Files::Write(out / path, bytes);
    digests += fmt::format("{}  {}\n", Hex::Encode(Cipher::Sha256(bytes)), path);
  }
  if (Files::TryRead(out / kDigests) != digests) Files::Write(out / kDigests, digests);

  for (const fs::path& folder : {kResources, kStreaming}) {
    std::error_code missing;
    // The listing is finished before anything is removed, because removing files during the walk
    // could upset it. The error code turns a missing folder into an empty list.
    const std::vector<fs::path> present(fs::recursive_directory_iterator(out / folder, missing), {});
    for (const fs::path& file : present) {
      if (fs::is_regular_file(file) && !m_files.contains(file.lexically_relative(out))) fs::remove(file);
    }
  }
}
