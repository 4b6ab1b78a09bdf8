#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/HttpTransfer.h"

class Archive;

// Fetches one archive. Only one that came whole and opens goes into the download cache.
class ArchiveDownload {
 public:
  enum class From {
    Shipped,  // a "file://" address, read in place
    Network,  // the download cache, or else the web
  };

  ArchiveDownload(std::string location, int revision, From from);

  // Call it once a frame; true when there is an archive or an error.
  bool Poll();
  float Progress() const { return m_transfer ? m_transfer->Progress() : 1; }

  std::shared_ptr<Archive> archive;
  std::string error;

 private:
  bool Open(std::string_view bytes);

  std::string m_location;
  int m_revision;
  From m_from;
  std::optional<HttpTransfer> m_transfer;
};
