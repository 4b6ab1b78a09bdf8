#include "base/DeviceId.h"

#include <system_error>

#include "base/Cipher.h"
#include "base/Files.h"
#include "base/Format.h"
#include "base/Hex.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/PerRun.h"
#include "base/Text.h"

namespace DeviceId {
namespace {

constexpr size_t kUniqueDigits = 32;
constexpr size_t kSecureDigits = 16;
constexpr size_t kDigits = kUniqueDigits + kSecureDigits;

// The id in a stored file, when it holds one.
std::optional<std::string> IdIn(const std::optional<std::string>& stored) {
  if (!stored) return std::nullopt;
  const std::string_view digits = Text::Trim(*stored);
  if (digits.size() != kDigits || digits.find_first_not_of("0123456789abcdef") != std::string::npos)
    return std::nullopt;
  return std::string(digits);
}

std::string LoadOrCreate() {
  const std::filesystem::path path = Paths::Data() / "device-id";
  const std::optional<std::string> stored = Files::TryRead(path);
  if (auto digits = IdIn(stored)) return *digits;

  const std::string digits = Hex::Encode(Cipher::RandomBytes(kDigits / 2));
  try {
    // The saves are enciphered with the old id, so what is left of it is kept.
    if (stored) {
      std::filesystem::rename(path, path.string() + ".damaged");
      Log::Warning(Format("The device id is damaged and has been set aside as {0}.damaged", path.string()));
      Files::Write(path, digits + "\n");
    } else if (!Files::Create(path, digits + "\n")) {
      // A copy of the game started at the same moment made it first; the saves must share one id.
      if (auto made = IdIn(Files::TryRead(path))) return *made;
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

std::string Unique() { return PerRun<State>().digits.substr(0, kUniqueDigits); }
std::string Secure() { return PerRun<State>().digits.substr(kUniqueDigits); }

}  // namespace DeviceId
