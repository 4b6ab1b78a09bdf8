#include "base/DeviceId.h"

#include <cctype>
#include <system_error>

#include "base/Cipher.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Log.h"
#include "base/PerRun.h"
#include "base/SaveFolder.h"

namespace DeviceId {
namespace {

constexpr size_t kUniqueDigits = 32;
constexpr size_t kSecureDigits = 16;
constexpr size_t kDigits = kUniqueDigits + kSecureDigits;

std::string AsStored(const std::string& digits) { return digits + "\n"; }

// A name beside the id's that no earlier damage has taken.
std::filesystem::path FreeAsideName(const std::filesystem::path& path) {
  std::error_code ignored;
  std::filesystem::path aside = path.string() + ".damaged";
  for (int number = 2; std::filesystem::exists(aside, ignored); ++number) {
    aside = Format("{0}.damaged{1}", path.string(), number);
  }
  return aside;
}

// The file is always replaced whole, so that it holds either the old id or the new one.
std::string LoadOrCreate() {
  const std::filesystem::path path = SaveFolder::Path() / "device-id";
  const std::optional<std::string> stored = Files::TryRead(path);
  const std::optional<std::string> found = stored ? Read(*stored) : std::nullopt;
  if (found && *stored == AsStored(*found)) return *found;

  const std::string digits = found.value_or(Hex::Encode(Cipher::RandomBytes(kDigits / 2)));
  try {
    if (found) {
      Files::Write(path, AsStored(digits), Files::Readers::Owner);
      Log::Warning(Format("The device id in {0} was damaged; its digits could still be read", path.string()));
    } else if (stored) {
      // The saves are enciphered with the old id, so what is left of it is kept.
      const std::filesystem::path aside = FreeAsideName(path);
      Files::Write(aside, *stored, Files::Readers::Owner);
      Files::Write(path, AsStored(digits), Files::Readers::Owner);
      Log::Warning(Format("The device id is damaged and has been set aside as {0}", aside.string()));
    } else if (!Files::Create(path, AsStored(digits), Files::Readers::Owner)) {
      // A copy of the game started at the same moment made it first; the saves must share one id.
      if (const auto made = Files::TryRead(path); made && Read(*made)) return *Read(*made);
    }
  } catch (const std::system_error& error) {
    Log::Error(Format("The device id cannot be saved: {0}", error.what()));
  }
  return digits;
}

struct State {
  const std::string digits = LoadOrCreate();
};

}  // namespace

std::optional<std::string> Read(std::string_view stored) {
  std::optional<std::string> found;
  bool isAmbiguous = false;
  std::string run;
  const auto endRun = [&] {
    if (run.size() == kDigits) {
      isAmbiguous |= found && *found != run;
      found = run;
    }
    run.clear();
  };
  for (const char character : stored) {
    if (std::isxdigit(static_cast<unsigned char>(character))) {
      run += static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
    } else {
      endRun();
    }
  }
  endRun();
  return isAmbiguous ? std::nullopt : found;
}

std::string Unique() { return PerRun<State>().digits.substr(0, kUniqueDigits); }
std::string Secure() { return PerRun<State>().digits.substr(kUniqueDigits); }

}  // namespace DeviceId
