/*
 * Builds a map of settings from the shipped file, then the user's file, then the environment, each
 * overriding the one before. The shipped file decides which keys exist at loading, so the two
 * later sources can only change values. Get and Set then work on that map under its mutex.
 */
#include "base/Settings.h"

#include <cstdlib>
#include <map>
#include <mutex>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Paths.h"
#include "base/PerRun.h"
#include "base/Text.h"

namespace Settings {
namespace {

constexpr char kFileName[] = "settings.ini";

using Values = std::map<std::string, std::string, std::less<>>;

// Warnings never quote a line: it may hold a password.
Values ReadFile(const std::filesystem::path& path) {
  Values values;
  int lineNumber = 0;
  for (const std::string& rawLine : Text::Split(Files::TryRead(path).value_or(""), '\n')) {
    ++lineNumber;
    std::string_view line = Text::Trim(rawLine);
    if (line.empty() || line.starts_with('#') || line.starts_with(';')) continue;
    if (!Text::Contains(line, "=")) {
      Log::Warning(Format("{0}:{1}: expected \"key = value\"", path.string(), lineNumber));
      continue;
    }
    // TakeUntil cuts at the first "=" and leaves the rest in `line`, so it has to run before the
    // value is read. "a = b=c" gives the key "a" and the value "b=c"; a repeated key keeps its
    // last value.
    const std::string key(Text::Trim(Text::TakeUntil(line, '=')));
    values[key] = Text::Trim(line);
  }
  return values;
}

Values Load() {
  Values values = ReadFile(Paths::Content() / kFileName);
  const std::filesystem::path userFile = Paths::Config() / kFileName;
  for (const auto& [key, value] : ReadFile(userFile)) {
    if (values.contains(key)) {
      values[key] = value;
    } else {
      Log::Warning(Format("{0}: there is no setting \"{1}\"", userFile.string(), key));
    }
  }
  for (auto& [key, value] : values) {
    // A variable that is set but empty still overrides.
    if (const char* variable = std::getenv(("RAVELIN_" + Text::ToUpper(key)).c_str())) value = variable;
  }
  return values;
}

struct State {
  std::mutex mutex;
  Values values = Load();
};

}  // namespace

std::string Get(std::string_view key) {
  State& state = PerRun<State>();
  {
    // The block ends the lock before the error is logged: this mutex is not recursive, and a log
    // handler that reads a setting would otherwise block.
    const std::scoped_lock lock(state.mutex);
    if (const auto found = state.values.find(key); found != state.values.end()) return found->second;
  }
  Log::Error(Format("The setting \"{0}\" is not declared in {1}", key, (Paths::Content() / kFileName).string()));
  return {};
}

void Set(std::string_view key, std::string value) {
  State& state = PerRun<State>();
  const std::scoped_lock lock(state.mutex);
  // Unlike the user's file, this may add a key that was not declared.
  state.values[std::string(key)] = std::move(value);
}

}  // namespace Settings
