/*
 * Packs named byte strings into a ZIP archive in memory and unpacks them again through libzip.
 * Both directions open the archive over a libzip source, and owning handles free sources, archives
 * and files on each way out, exceptions included. Pack has to close the archive before it reads
 * the bytes back from the source, while Unpack reads the files under one byte budget that they
 * share.
 */
#include "base/Zip.h"

#include <zip.h>

#include "base/Format.h"
#include "base/OwnedHandle.h"

namespace Zip {
namespace {

constexpr int kBestCompression = 9;
// A constant modification time keeps the clock out of the archive, which equal output for equal
// entries depends on.
constexpr time_t kFixedTime = 946'728'000;
constexpr std::string_view kEmptyArchive("PK\5\6\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);

using Source = OwnedHandle<zip_source_t, zip_source_free>;
using Archive = OwnedHandle<zip_t, zip_discard>;
using File = OwnedHandle<zip_file_t, zip_fclose>;

Source SourceOf(std::string_view bytes) {
  // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so the bytes must
  // outlive the source and any archive that still reads it.
  Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
  if (!source) throw std::bad_alloc();
  return source;
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr));
  if (!archive) throw ZipError("The data is not a ZIP archive");
  zip_source_keep(source.get());  // the archive has taken over one reference
  return archive;
}

// The entry's bytes are read only when the archive is closed, so the entry must stay alive and
// unchanged until then.
void Add(const Archive& archive, const Entry& entry) {
  const Source source = SourceOf(entry.bytes);
  const zip_int64_t index = zip_file_add(archive.get(), entry.name.c_str(), source.get(), ZIP_FL_ENC_UTF_8);
  if (index < 0) throw ZipError(Format("Cannot add {0}: {1}", entry.name, zip_strerror(archive.get())));
  // A successful zip_file_add takes over the handle's reference, so a second one is taken for the
  // handle to free. After a failure the handle still owns its own, which is why this comes after
  // the check.
  zip_source_keep(source.get());
  zip_set_file_compression(archive.get(), index, ZIP_CM_DEFLATE, kBestCompression);
  zip_file_set_mtime(archive.get(), index, kFixedTime, 0);
}

// Counts what really comes out: the sizes that an archive states may be lies.
template <class Handle>
std::string ReadAll(zip_int64_t (*read)(Handle*, void*, zip_uint64_t), Handle* handle, size_t limit) {
  std::string bytes;
  char block[1 << 16];
  while (const zip_int64_t count = read(handle, block, sizeof block)) {
    if (count < 0) throw ZipError("The ZIP archive is damaged");
    // The test comes before the append, so the text never grows past the limit. With a limit of
    // 100000, a first block of 65536 is kept and a second full one throws.
    if (bytes.size() + count > limit) throw ZipError("The ZIP archive unpacks to more than is allowed");
    bytes.append(block, count);
  }
  return bytes;
}

}  // namespace

std::string Pack(const std::vector<Entry>& entries) {
  if (entries.empty()) return std::string(kEmptyArchive);  // libzip would write nothing at all

  const Source output = SourceOf({});
  Archive archive = Open(output, ZIP_TRUNCATE);
  for (const Entry& entry : entries) Add(archive, entry);
  if (zip_close(archive.get()) != 0) throw ZipError(zip_strerror(archive.get()));
  // A successful zip_close has freed the archive, so the handle must let go of it. After a failed
  // one the handle still owns the archive and discards it.
  archive.release();

  if (zip_source_open(output.get()) != 0) throw ZipError("Cannot read the new ZIP archive back");
  return ReadAll(zip_source_read, output.get(), SIZE_MAX);
}

std::vector<Entry> Unpack(std::string_view bytes, size_t unpackedLimit) {
  if (bytes.empty()) throw ZipError("The data is not a ZIP archive");
  // The temporary source handle ends with this statement; the reference that Open added keeps the
  // source alive for the archive.
  const Archive archive = Open(SourceOf(bytes), ZIP_RDONLY);

  std::vector<Entry> entries;
  for (zip_int64_t index = 0; index < zip_get_num_entries(archive.get(), 0); ++index) {
    const char* name = zip_get_name(archive.get(), index, 0);
    const File file(zip_fopen_index(archive.get(), index, 0));
    if (!name || !file) throw ZipError(zip_strerror(archive.get()));
    if (std::string_view(name).ends_with('/')) continue;
    entries.push_back({name, ReadAll(zip_fread, file.get(), unpackedLimit)});
    // Cannot wrap below zero, as ReadAll has just held this size within the same limit.
    unpackedLimit -= entries.back().bytes.size();
  }
  return entries;
}

}  // namespace Zip
