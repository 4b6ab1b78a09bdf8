/*
 * Gathers free helpers for the scene tree, text and number conversion, directory copies, Unix time
 * and Triple DES encryption of text. The encryption pair builds on the others: GetKey makes a key
 * from the device id through ToByteArray, and both directions run inside TryCipher, which turns
 * runtime errors into an empty optional. The key is made anew on each call, so text encrypted
 * under one device id needs the same id to be read again.
 */
#include "core/Utility.h"

#include <algorithm>
#include <charconv>

#include "base/Cipher.h"
#include "base/Clock.h"
#include "base/Text.h"
#include "core/CommonDefines.h"
#include "core/Debug.h"
#include "core/studio/TimeUtility.h"
#include "engine/input/Device.h"
#include "engine/scene/SceneObject.h"

namespace fs = std::filesystem;
namespace TimeUtility = ZelmoCommon::TimeUtility;

namespace Utility {
namespace {

// Runs the callable and logs a std::runtime_error instead of passing it on. This covers the
// std::overflow_error that ToByteArray throws for a character above 255, as that type derives from
// it. Exceptions of other kinds still reach the caller.
std::optional<std::string> TryCipher(auto run) {
  try {
    return run();
  } catch (const std::runtime_error& error) {
    Debug::Log(Format("A Cryptographic error occurred: {0}", error.what()));
    return std::nullopt;
  }
}

}  // namespace

void SetParentSaveChildLocalTranform(SceneObject* parent, SceneObject& child) {
  child.SetParent(parent, Keep::LocalPose);
}

SceneObject* FindChild(SceneObject* node, std::string_view name) {
  return !node || node->name == name ? node : node->FindDescendant(name);
}

// The name is tested before each step up, so a node that matches is returned itself. If nothing
// matches, the loop stops at the node without a parent.
SceneObject* FindRootParent(SceneObject* node, std::string_view name) {
  while (node && node->Parent() && (name.empty() || node->name != name)) node = node->Parent();
  return node;
}

std::string ToByteArray(std::string_view text) {
  std::string bytes;
  for (const char32_t character : Text::Decode(text)) {
    if (character > 0xFF) throw std::overflow_error("A character does not fit in one byte");
    bytes += static_cast<char>(character);
  }
  return bytes;
}

std::string ToString(std::string_view bytes) { return Text::Encode(Text::Decode(bytes)); }

std::string ToHexString(uint32_t value) {
  char digits[8];
  return {digits, std::to_chars(digits, std::end(digits), value, 16).ptr};
}

std::string DeleteHexPrefix(std::string_view text) { return Text::Replace(text, "0x", ""); }

int ToInt(std::string_view text) { return static_cast<int>(ToUInt(text)); }

// Surrounding space and the 0x prefix go before parsing, since from_chars accepts neither: " 0x1F
// " gives 31. Empty text, a minus sign or more than 32 bits throws.
uint32_t ToUInt(std::string_view text) {
  const std::string digits = DeleteHexPrefix(Text::Trim(text));
  const char* end = digits.data() + digits.size();
  uint32_t value = 0;
  const auto [stop, error] = std::from_chars(digits.data(), end, value, 16);
  if (error != std::errc() || stop != end)
    throw FormatError(Format("\"{0}\" is no hexadecimal number of 32 bits", text));
  return value;
}

std::u16string XOR_EncryptDecrypt(std::u16string text, int key) {
  for (char16_t& character : text) character ^= static_cast<char16_t>(key);
  return text;
}

bool V3Equal(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 0.0001f; }
bool FloatCompare(float a, float b) { return std::abs(a - b) < std::numeric_limits<float>::denorm_min(); }
int16_t FloatToShort(float value) { return FloatToShotNoPoint(value * 100); }
float ShortToFloat(int16_t value) { return value / 100.f; }
// The value must fit an int before the cast, and only the low 16 bits remain after it, so keep to
// -32768 to 32767. For FloatToShort that means about -327.68 to 327.67.
int16_t FloatToShotNoPoint(float value) { return static_cast<int16_t>(static_cast<int>(value)); }
float ShortToFloatNoPoint(int16_t value) { return value; }
int64_t Max(int64_t a, int64_t b) { return std::max(a, b); }
int64_t Min(int64_t a, int64_t b) { return std::min(a, b); }

void ScreenSleepTimeOut(bool isSystemSetting) { Device::Current().keepsScreenAwake = !isSystemSetting; }

// Merges the source into the destination: files of the same name are overwritten, and others
// already there stay. Errors from the file system are thrown midway, which leaves the files copied
// so far in place.
void DirectoryCopy(const fs::path& source, const fs::path& destination, bool copySubDirs) {
  if (!fs::is_directory(source)) {
    throw std::runtime_error("Source directory does not exist or could not be found: " + source.string());
  }
  fs::create_directories(destination);
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) {
    const fs::path copy = destination / entry.path().filename();
    if (!entry.is_directory()) {
      fs::copy_file(entry, copy, fs::copy_options::overwrite_existing);
    } else if (copySubDirs) {
      // Without `copySubDirs` a subdirectory is skipped entirely and not even created empty.
      DirectoryCopy(entry, copy, true);
    }
  }
}

DateTime ToDateTime(double seconds) {
  const DateTime time = TimeUtility::ToDateTime(seconds);
  Debug::Log(time);
  return time;
}

int ToUtcTime(DateTime time) { return TimeUtility::ToUtcTime(time); }
// Goes through a date-time, so this overload also writes a log line.
int ToUtcTime(int seconds) { return ToUtcTime(ToDateTime(seconds)); }
DateTime FromUtcTime(int seconds) { return DateTime::UnixEpoch().AddSeconds(seconds).ToLocalTime(); }
int CurrentUtcTime() { return TimeUtility::CurrentUtcTime(); }
int DayCount() { return (Clock::Now() - DateTime::UnixEpoch()).Days(); }

int GetIntervalGetStaCount(int lastTime, int resetTime, int current, int max) {
  if (current > max) return current;
  // This must come before the division below; a period of zero or less means the stamina is full
  // at once.
  if (resetTime <= 0) return max;
  const float regained = static_cast<float>(CurrentUtcTime() - lastTime) / static_cast<float>(resetTime);
  // The sum is capped, so a long absence gives no more than the maximum.
  return std::min(current + static_cast<int>(regained), max);
}

std::string GetKey() {
  const std::string id = ToByteArray(CommonDefines::DeviceID());
  // An empty id would make the remainder below divide by zero.
  if (id.empty()) throw CipherError("The device has no id");
  std::string key(c_KEY_SIZE, '\0');
  // The id is repeated until the key is full, so "abc" gives "abcabc" and so on; an id longer than
  // the key is cut.
  for (size_t i = 0; i < key.size(); ++i) key[i] = id[i % id.size()];
  return key;
}

std::optional<std::string> EncryptTextToMemory(std::string_view data, std::string_view iv) {
  // The key is made inside the callable, so a device without an id is handled by TryCipher along
  // with the cipher's own errors.
  return TryCipher([&] { return Cipher::EncryptTripleDes(ToByteArray(data), GetKey(), iv); });
}

std::optional<std::string> DecryptTextFromMemory(std::string_view data, std::string_view iv) {
  return TryCipher([&] {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const std::string bytes = Cipher::DecryptTripleDes(data, GetKey(), iv);
    // A leading UTF-8 byte order mark is dropped before decoding, as it would otherwise become an
    // extra first character of the text.
    return ToString(bytes.substr(bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0));
  });
}

}  // namespace Utility
