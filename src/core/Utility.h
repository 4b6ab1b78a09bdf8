#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/DateTime.h"
#include "base/Math.h"

class SceneObject;

// Small helpers that the whole game shares. core/SceneUtility.h adds those that search for components.
namespace Utility {

// Calls the callback if it is set. A Delegate needs no such care: calling an empty one does nothing.
template <class Callback, class... Args>
void SafeInvoke(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// The child keeps its local placement, not its place in the world.
void SetParentSaveChildLocalTranform(SceneObject* parent, SceneObject& child);
// Depth first, starting with the node itself.
SceneObject* FindChild(SceneObject* node, std::string_view name);
// The nearest node of this name from `node` upwards, or else the topmost.
SceneObject* FindRootParent(SceneObject* node, std::string_view name = {});

// One byte for each character. Throws std::overflow_error for a character above 255.
std::string ToByteArray(std::string_view text);
// The bytes read as UTF-8.
std::string ToString(std::string_view bytes);
std::string ToHexString(uint32_t value);
std::string DeleteHexPrefix(std::string_view text);
// These read hexadecimal and throw FormatError.
int ToInt(std::string_view text);
uint32_t ToUInt(std::string_view text);
std::u16string XOR_EncryptDecrypt(std::u16string text, int key);

bool V3Equal(Vec3 a, Vec3 b);
bool FloatCompare(float a, float b);
// In hundredths.
int16_t FloatToShort(float value);
float ShortToFloat(int16_t value);
int16_t FloatToShotNoPoint(float value);
float ShortToFloatNoPoint(int16_t value);
int64_t Max(int64_t a, int64_t b);
int64_t Min(int64_t a, int64_t b);

// False keeps the screen on.
void ScreenSleepTimeOut(bool isSystemSetting);
void DirectoryCopy(const std::filesystem::path& source, const std::filesystem::path& destination, bool copySubDirs);

// Unix seconds. A date-time without a kind counts as local.
DateTime ToDateTime(double seconds);
int ToUtcTime(DateTime time);
int ToUtcTime(int seconds);
DateTime FromUtcTime(int seconds);
int CurrentUtcTime();
// Whole days from the Unix epoch to the local time.
int DayCount();
// A stamina count after one unit came back every `resetTime` seconds since `lastTime`.
int GetIntervalGetStaCount(int lastTime, int resetTime, int current, int max);

// Triple-DES under a key made from the device's id. A failure is logged and gives none.
inline constexpr size_t c_KEY_SIZE = 24;
std::string GetKey();
std::optional<std::string> EncryptTextToMemory(std::string_view data, std::string_view iv);
std::optional<std::string> DecryptTextFromMemory(std::string_view data, std::string_view iv);

}  // namespace Utility
