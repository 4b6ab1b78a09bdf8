#pragma once

#include <string>
#include <vector>

#include "base/Zip.h"
#include "support/engine/Driver.h"

class ResourceManager;

// A driver with an asset list of the test's own, and for tests that wait for a loopback server.
class ArchiveDriver : public Driver {
 protected:
  static ResourceManager& Assets();
  static std::string Png();  // one pixel

  // Lists an archive and puts it into the download cache, so that it arrives after a fixed number of frames.
  void Ship(const std::string& name, const std::vector<Zip::Entry>& files);
  // Lists an archive that is not on the device.
  void List(const std::string& name);

  // Steps at no more than a few times real speed, so that the game's time-outs do not overtake the network.
  [[nodiscard]] bool Await(const std::function<bool()>& isDone);

 private:
  std::string m_list;
};
