/*
 * Moves a test's data, config and cache to a new folder and puts the environment back afterwards.
 * The constructor resets the per-run state, removes the developer's settings and sets its own
 * variables, noting each old value in m_replacedVariables. The destructor resets the state again,
 * restores the variables from that list and deletes the folder.
 */
#include "support/base/TemporaryHome.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "base/PerRun.h"

namespace {

std::filesystem::path CreateUniqueFolder() {
  std::string path = std::filesystem::temp_directory_path() / "ravelin-test-XXXXXX";
  // mkdtemp replaces the X's in place, so `path` holds the real name afterwards.
  if (!mkdtemp(path.data())) throw std::system_error(errno, std::generic_category(), path);
  return path;
}

}  // namespace

TemporaryHome::TemporaryHome() : m_path(CreateUniqueFolder()) {
  RunState::Reset();

  // A developer's own settings must not send a test to a real server.
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const size_t equals = text.find('=');
    const bool isPicture = text.starts_with("RAVELIN_SCREENS=") || text.starts_with("RAVELIN_WINDOW=");
    const bool isSetting = text.starts_with("RAVELIN_") && !isPicture;
    // Only noted here: unsetting a variable changes `environ`, which this loop is still walking
    // through.
    if (isSetting) m_replacedVariables.emplace_back(text.substr(0, equals), text.substr(equals + 1));
  }
  for (const auto& [name, value] : m_replacedVariables) unsetenv(name.c_str());

  SetVariable("XDG_DATA_HOME", m_path / "data");
  SetVariable("XDG_CONFIG_HOME", m_path / "config");
  SetVariable("XDG_CACHE_HOME", m_path / "cache");
  SetVariable("no_proxy", "*");
  SetVariable("MESA_SHADER_CACHE_DISABLE", "true");  // the driver would go on writing to this home after it is gone
}

TemporaryHome::~TemporaryHome() {
  RunState::Reset();
  // Backwards, because a name can be noted twice. If RAVELIN_X was 1 and a test then set it to 2,
  // the entries are "1" and "none": undoing the last first unsets it and then restores 1.
  for (auto entry = m_replacedVariables.rbegin(); entry != m_replacedVariables.rend(); ++entry) {
    if (const auto& [name, value] = *entry; value) {
      setenv(name.c_str(), value->c_str(), true);
    } else {
      unsetenv(name.c_str());
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

void TemporaryHome::Restart() { RunState::Reset(); }

void TemporaryHome::SetVariable(const std::string& name, const std::string& value) {
  const char* old = std::getenv(name.c_str());
  // An empty optional marks a variable that was not set, as distinct from one set to an empty
  // text. The old value is copied before setenv can overwrite it.
  m_replacedVariables.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
  setenv(name.c_str(), value.c_str(), true);
}
