#include "base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "base/Format.h"

namespace Files {
namespace {

namespace fs = std::filesystem;

class OpenFile {
 public:
  OpenFile(const fs::path& path, int flags, Readers readers = Readers::Anyone)
      : m_path(path), m_descriptor(open(path.c_str(), flags | O_CLOEXEC, readers == Readers::Owner ? 0600 : 0666)) {
    if (m_descriptor < 0) Fail("open");
  }
  ~OpenFile() { close(m_descriptor); }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  // Room for the whole file is set aside at once: growing a piece at a time would leave up to as much again unused
  // for as long as the bytes are kept, such as a picture's until it is drawn.
  std::string ReadAll() {
    std::string bytes;
    struct stat status {};
    if (fstat(m_descriptor, &status) == 0 && status.st_size > 0) bytes.reserve(static_cast<size_t>(status.st_size));
    char block[1 << 16];
    while (const ssize_t count = read(m_descriptor, block, sizeof block)) {
      if (count > 0) {
        bytes.append(block, count);
      } else if (errno != EINTR) {
        Fail("read");
      }
    }
    return bytes;
  }

  void WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
      if (const ssize_t count = write(m_descriptor, bytes.data(), bytes.size()); count >= 0) {
        bytes.remove_prefix(count);
      } else if (errno != EINTR) {
        Fail("write");
      }
    }
  }

  // Some file systems cannot flush a folder, and say so with EINVAL.
  void FlushToDisk() {
    if (fsync(m_descriptor) != 0 && errno != EINVAL) Fail("write");
  }

 private:
  [[noreturn]] void Fail(const char* action) const {
    const int error = errno;
    throw std::system_error(error, std::generic_category(), Format("Cannot {0} {1}", action, m_path.string()));
  }

  fs::path m_path;
  int m_descriptor;
};

fs::path CreateFolderOf(const fs::path& file) {
  fs::path folder = fs::absolute(file).parent_path();
  fs::create_directories(folder);
  return folder;
}

}  // namespace

std::string Read(const fs::path& path) { return OpenFile(path, O_RDONLY).ReadAll(); }

std::optional<std::string> TryRead(const fs::path& path) {
  try {
    return Read(path);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

void Write(const fs::path& path, std::string_view bytes, Readers readers) {
  const fs::path folder = CreateFolderOf(path);
  const fs::path draft = folder / Format(".{0}.{1}.tmp", path.filename().string(), gettid());
  try {
    OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, readers);
    file.WriteAll(bytes);
    file.FlushToDisk();
    fs::rename(draft, path);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  OpenFile(folder, O_RDONLY | O_DIRECTORY).FlushToDisk();
}

bool Create(const fs::path& path, std::string_view bytes, Readers readers) {
  const fs::path folder = CreateFolderOf(path);
  const fs::path draft = folder / Format(".{0}.{1}.tmp", path.filename().string(), gettid());
  bool isCreated = false;
  try {
    OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, readers);
    file.WriteAll(bytes);
    file.FlushToDisk();
    // Unlike a rename, a link never replaces what another process made in the meantime. A file system without
    // links gets the rename, after a look.
    const int error = link(draft.c_str(), path.c_str()) == 0 ? 0 : errno;
    const bool hasNoLinks = error == EPERM || error == EOPNOTSUPP;
    if (error != 0 && error != EEXIST && !hasNoLinks) {
      throw std::system_error(error, std::generic_category(), Format("Cannot create {0}", path.string()));
    }
    isCreated = error == 0 || (hasNoLinks && !fs::exists(path));
    if (error != 0 && isCreated) fs::rename(draft, path);
  } catch (const std::system_error&) {
    unlink(draft.c_str());
    throw;
  }
  unlink(draft.c_str());
  if (isCreated) OpenFile(folder, O_RDONLY | O_DIRECTORY).FlushToDisk();
  return isCreated;
}

void Append(const fs::path& path, std::string_view bytes, Readers readers) {
  CreateFolderOf(path);
  OpenFile(path, O_WRONLY | O_CREAT | O_APPEND, readers).WriteAll(bytes);
}

}  // namespace Files
