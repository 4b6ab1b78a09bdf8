/*
 * Extends one asset list and reloads it whole on each change, fills the download cache, and polls
 * for results that arrive in real time.
 */
#include "support/game/ArchiveDriver.h"

#include <thread>

#include "base/Base64.h"
#include "base/Format.h"
#include "engine/archives/DownloadCache.h"
#include "shell/assets/ResourceManager.h"
#include "shell/startup/VersionManager.h"

ResourceManager& ArchiveDriver::Assets() { return ResourceManager::Instance(); }

std::string ArchiveDriver::Png() {
  return Base64::Decode(
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX8jx0gAAAABJRU5ErkJggg==");
}

void ArchiveDriver::Ship(const std::string& name, const std::vector<Zip::Entry>& files) {
  List(name);
  DownloadCache::Store(Format("{0}/{1}.zip", VersionManager::Instance().GetAssetURL(), name), 7, Zip::Pack(files));
}

void ArchiveDriver::List(const std::string& name) {
  // The list only grows, so archives named earlier stay known: after "a" and "b" it holds two
  // lines.
  m_list += Format("7,{0}.zip,{0}.zip\n", name);
  Assets().LoadAssetList(false, m_list);
}

bool ArchiveDriver::Await(const std::function<bool()>& isDone) {
  constexpr float kPatience = 120;
  const auto pauseAndLook = [&] {
    // The pause before each look gives the server's threads real time to answer.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return isDone();
  };
  return RunUntil(pauseAndLook, kPatience);
}
