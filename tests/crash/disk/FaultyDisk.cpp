// A failing disk for the crash tests, preloaded into the game: the calls of the C library that change files are
// refused for everything under one folder while a switch file exists, as a full disk (ENOSPC) or a read-only home
// (EROFS) would refuse them. Reads always pass. As root, permissions alone would stop nothing.
//
//   FAULTY_DISK_ROOT=/tmp/home FAULTY_DISK_SWITCH=/tmp/full FAULTY_DISK_KIND=full|read-only
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// A variable set to nothing counts as unset.
const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

template <class Function>
Function* Next(const char* name) {
  // RTLD_NEXT searches the libraries after this one, so it finds the real function. Calling it by
  // its plain name would enter the wrapper again without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Any other value, or none, means a full disk.
bool IsReadOnlyKind() {
  const char* kind = Variable("FAULTY_DISK_KIND");
  return kind && std::strcmp(kind, "read-only") == 0;
}

// Asked again at every call, so creating or removing the switch file takes effect while the game
// runs. Without a switch or a root nothing is refused. The stat used here is not among the wrapped
// calls, so the question cannot lead back into a wrapper.
bool IsArmed() {
  const char* flag = Variable("FAULTY_DISK_SWITCH");
  struct stat ignored {};
  return flag && Variable("FAULTY_DISK_ROOT") && stat(flag, &ignored) == 0;
}

// A relative path is taken from the working folder.
bool IsUnderRoot(const char* path) {
  const char* root = Variable("FAULTY_DISK_ROOT");
  if (!root || !path) return false;
  std::string full = path;
  if (full.empty() || full[0] != '/') {
    char folder[PATH_MAX];
    if (!getcwd(folder, sizeof folder)) return false;
    full = std::string(folder) + "/" + full;
  }
  // The character after the root must be a slash or the end. With the root /tmp/home, both
  // /tmp/home and /tmp/home/save match, but /tmp/homework does not.
  const size_t length = std::strlen(root);
  return full.compare(0, length, root) == 0 && (full.size() == length || full[length] == '/');
}

// A descriptor carries no path, so the path is read back from its link in /proc. A descriptor that
// is not open has no such link: the answer is false, and the real call reports its own error.
bool IsFileUnderRoot(int descriptor) {
  char link[64];
  char target[PATH_MAX];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  // readlink adds no closing zero, so one byte is kept free for the one set below.
  const ssize_t length = readlink(link, target, sizeof target - 1);
  if (length <= 0) return false;
  target[length] = '\0';
  return IsUnderRoot(target);
}

// For a change of a name: a read-only home refuses it, a full disk only when it would need room.
bool RefusesName(const char* path, bool needsRoom, int& error) {
  // When nothing is refused, error keeps the value the caller gave it.
  if (!IsArmed() || !IsUnderRoot(path)) return false;
  if (!IsReadOnlyKind() && !needsRoom) return false;
  error = IsReadOnlyKind() ? EROFS : ENOSPC;
  return true;
}

// Serves the calls that change a file already open. Both kinds of failure refuse these, so a file
// opened before the switch appeared is refused from then on too.
bool RefusesBytes(int descriptor, int& error) {
  if (!IsArmed() || !IsFileUnderRoot(descriptor)) return false;
  error = IsReadOnlyKind() ? EROFS : ENOSPC;
  return true;
}

bool Refuses(bool isRefused, int error) {
  if (isRefused) errno = error;
  return isRefused;
}

// O_RDONLY has no bit of its own, so a plain read matches none of these. Creating or truncating
// counts as a change even when the file is opened for reading.
bool ChangesFile(int flags) { return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0; }

// A full disk still opens files; writing to them fails.
bool RefusesOpen(const char* path, int flags, int& error) {
  // The kind is known to be read-only by the time the name is checked, so false for needing room
  // changes nothing.
  return ChangesFile(flags) && IsReadOnlyKind() && RefusesName(path, false, error);
}

// Matches "w", "a" and "r+", but not "r" or "rb". fopen in these modes is refused on a full disk
// as well, unlike open: the C library's buffered writes need not pass through the write defined
// below.
bool IsWritingMode(const char* mode) { return mode && std::strpbrk(mode, "wa+") != nullptr; }

// Without a flag that creates a file the caller need not pass a mode, and reading an argument that
// is not there is undefined, so 0 goes on instead.
mode_t ModeOf(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

// The name serves twice: as the function defined here and, quoted, as the symbol looked up behind
// it.
#define FAULTY_OPEN(name)                                              \
  int name(const char* path, int flags, ...) {                         \
    va_list arguments;                                                 \
    va_start(arguments, flags);                                        \
    const mode_t mode = ModeOf(flags, arguments);                      \
    va_end(arguments);                                                 \
    int error = 0;                                                     \
    if (Refuses(RefusesOpen(path, flags, error), error)) return -1;    \
    return Next<int(const char*, int, ...)>(#name)(path, flags, mode); \
  }
// The C library exports the 64 variants as symbols of their own, and programs built for large
// files call those. Each needs its wrapper, or its calls would pass by unseen.
FAULTY_OPEN(open)
FAULTY_OPEN(open64)

#define FAULTY_OPENAT(name)                                                         \
  int name(int folder, const char* path, int flags, ...) {                          \
    va_list arguments;                                                              \
    va_start(arguments, flags);                                                     \
    const mode_t mode = ModeOf(flags, arguments);                                   \
    va_end(arguments);                                                              \
    int error = 0;                                                                  \
    const bool isKnown = folder == AT_FDCWD || path[0] == '/';                      \
    if (isKnown && Refuses(RefusesOpen(path, flags, error), error)) return -1;      \
    return Next<int(int, const char*, int, ...)>(#name)(folder, path, flags, mode); \
  }
FAULTY_OPENAT(openat)
FAULTY_OPENAT(openat64)

#define FAULTY_FOPEN(name)                                                                    \
  FILE* name(const char* path, const char* mode) {                                            \
    int error = 0;                                                                            \
    if (IsWritingMode(mode) && Refuses(RefusesName(path, !IsReadOnlyKind(), error), error)) { \
      return nullptr;                                                                         \
    }                                                                                         \
    return Next<FILE*(const char*, const char*)>(#name)(path, mode);                          \
  }
FAULTY_FOPEN(fopen)
FAULTY_FOPEN(fopen64)

ssize_t write(int descriptor, const void* bytes, size_t count) {
  int error = 0;
  // A write of no bytes needs no room and goes through. A refusal comes before the real call, so
  // there is never a partly written block.
  if (count > 0 && Refuses(RefusesBytes(descriptor, error), error)) return -1;
  return Next<ssize_t(int, const void*, size_t)>("write")(descriptor, bytes, count);
}

#define FAULTY_PWRITE(name)                                                                         \
  ssize_t name(int descriptor, const void* bytes, size_t count, off_t offset) {                     \
    int error = 0;                                                                                  \
    if (count > 0 && Refuses(RefusesBytes(descriptor, error), error)) return -1;                    \
    return Next<ssize_t(int, const void*, size_t, off_t)>(#name)(descriptor, bytes, count, offset); \
  }
FAULTY_PWRITE(pwrite)
FAULTY_PWRITE(pwrite64)

ssize_t writev(int descriptor, const iovec* blocks, int count) {
  int error = 0;
  // Here count is the number of blocks, not of bytes.
  if (count > 0 && Refuses(RefusesBytes(descriptor, error), error)) return -1;
  return Next<ssize_t(int, const iovec*, int)>("writev")(descriptor, blocks, count);
}

// The length is not looked at, so cutting a file short is refused like letting it grow.
#define FAULTY_TRUNCATE(name)                                       \
  int name(int descriptor, off_t length) {                          \
    int error = 0;                                                  \
    if (Refuses(RefusesBytes(descriptor, error), error)) return -1; \
    return Next<int(int, off_t)>(#name)(descriptor, length);        \
  }
FAULTY_TRUNCATE(ftruncate)
FAULTY_TRUNCATE(ftruncate64)

#define FAULTY_ALLOCATE(name)                                                          \
  int name(int descriptor, int mode, off_t offset, off_t length) {                     \
    int error = 0;                                                                     \
    if (Refuses(RefusesBytes(descriptor, error), error)) return -1;                    \
    return Next<int(int, int, off_t, off_t)>(#name)(descriptor, mode, offset, length); \
  }
FAULTY_ALLOCATE(fallocate)
FAULTY_ALLOCATE(fallocate64)

int rename(const char* from, const char* to) {
  int error = 0;
  // One name under the root is enough, since a move changes the folder it leaves and the one it
  // enters. Neither needs room, so on a full disk a rename still succeeds.
  if (Refuses(RefusesName(from, false, error) || RefusesName(to, false, error), error)) return -1;
  return Next<int(const char*, const char*)>("rename")(from, to);
}

int link(const char* from, const char* to) {
  int error = 0;
  // Only the new name is checked, because that is where an entry is added. It needs room, so both
  // kinds refuse it.
  if (Refuses(RefusesName(to, true, error), error)) return -1;
  return Next<int(const char*, const char*)>("link")(from, to);
}

// A full disk still lets files go; only the read-only kind refuses this.
int unlink(const char* path) {
  int error = 0;
  if (Refuses(RefusesName(path, false, error), error)) return -1;
  return Next<int(const char*)>("unlink")(path);
}

int rmdir(const char* path) {
  int error = 0;
  if (Refuses(RefusesName(path, false, error), error)) return -1;
  return Next<int(const char*)>("rmdir")(path);
}

int mkdir(const char* path, mode_t mode) {
  int error = 0;
  struct stat existing {};
  // A folder that exists already goes to the real mkdir, which fails with EEXIST. Code that makes
  // sure a folder is there commonly accepts that answer, while a refusal would tell it that the
  // folder is missing and cannot be made.
  if (stat(path, &existing) != 0 && Refuses(RefusesName(path, true, error), error)) return -1;
  return Next<int(const char*, mode_t)>("mkdir")(path, mode);
}

}  // extern "C"
