/*
 * Opens a network archive from the download cache if it can, and otherwise starts a transfer that
 * Poll follows to its end, opens and stores for the next time.
 */
#include "engine/archives/ArchiveDownload.h"

#include "engine/archives/Archive.h"
#include "engine/archives/DownloadCache.h"

ArchiveDownload::ArchiveDownload(std::string location, int revision, From from)
    : m_location(std::move(location)), m_revision(revision), m_from(from) {
  if (from == From::Network) {
    const std::optional<std::string> cached = DownloadCache::Read(m_location, revision);
    // Leaving without a transfer makes the first Poll return true. A cached copy that does not
    // open falls through to a fresh transfer.
    if (cached && Open(*cached)) return;
  }
  HttpRequest request = HttpRequest::Get(m_location);
  request.allowFile = from == From::Shipped;
  m_transfer.emplace(std::move(request));
}

bool ArchiveDownload::Poll() {
  if (!m_transfer) return true;
  if (!m_transfer->IsDone()) return false;

  const HttpResponse& response = m_transfer->Response();
  // This also replaces the message that a damaged cached copy left.
  error = response.error;
  if (response.Ok() && Open(response.body) && m_from == From::Network) {
    DownloadCache::Store(m_location, m_revision, response.body);
  }
  m_transfer.reset();
  return true;
}

bool ArchiveDownload::Open(std::string_view bytes) {
  try {
    if (bytes.empty()) throw std::runtime_error("the file is empty");
    archive = std::make_shared<Archive>(bytes);
  } catch (const std::runtime_error& damage) {
    error = m_location + ": " + damage.what();
  }
  return archive != nullptr;
}
