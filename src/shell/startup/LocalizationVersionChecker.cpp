/*
 * Compares the version number held in the loaded texts with the one on a server page and, when the
 * server's is higher, brings in that pack. CheckLocalizationVersion starts Check, which waits for
 * Fetch if there is something newer and then destroys the node. Fetch tries the cache folder
 * before the web, and a pack from either place goes through Apply.
 */
#include "shell/startup/LocalizationVersionChecker.h"

#include <filesystem>

#include "base/Files.h"
#include "base/HttpTransfer.h"
#include "base/Paths.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/tables/pack/Encryption.h"
#include "engine/widgets/Localization.h"
#include "shell/startup/UrlData.h"

namespace {

HttpTransfer GetFresh(const std::string& url) {
  return HttpTransfer(HttpRequest::Get(Format("{0}?t={1}", url, UrlData::CacheBuster())));
}

// False, with the texts unchanged, for a pack that is empty or damaged.
bool Apply(const std::string& pack) {
  try {
    const std::optional<std::string> csv = Encryption::UnzipDataOneFile(pack);
    if (csv && Localization::ImportCsv(*csv)) return true;
    Debug::LogError("Error File Read : the localisation pack holds no terms");
  } catch (const ZipError& error) {
    Debug::LogError(Format("Error File Read : {0}", error.what()));
  }
  return false;
}

void WriteToCache(const std::filesystem::path& file, const std::string& pack) {
  try {
    Files::Write(file, pack);
  } catch (const std::system_error& error) {
    Debug::LogError(Format("Error File Write : {0}", error.what()));
  }
}

}  // namespace

void LocalizationVersionChecker::OnAwaken() { Node().KeepAcrossScenes(); }

void LocalizationVersionChecker::CheckLocalizationVersion() {
  // A missing, unreadable or negative VersionInfo counts as 0, so a server version of 1 or more is
  // then newer.
  StartSequence(Check(std::max(0, Text::TryParse<int>(Localization::Get("VersionInfo")).value_or(0))));
}

void LocalizationVersionChecker::Close() { Node().Destroy(); }

Sequence LocalizationVersionChecker::Check(int currentVersion) {
  const HttpTransfer page = GetFresh(UrlData::GetLocalVersionUrl());
  while (!page.IsDone()) co_await NextFrame();

  // A failed request or a page that is not a number gives 0, which can't exceed currentVersion, so
  // the present texts stay.
  const int newest = page.Response().Ok() ? Text::TryParse<int>(page.Response().body).value_or(0) : 0;
  if (newest > currentVersion) co_await Fetch(newest);
  Close();
}

Sequence LocalizationVersionChecker::Fetch(int version) {
  const std::filesystem::path file = Paths::Cache() / Format("{0}.zip", version);
  const std::optional<std::string> cached = Files::TryRead(file);
  // A cached pack that Apply refuses is not the end: the download below replaces it under the same
  // name.
  if (cached && Apply(*cached)) co_return;

  const HttpTransfer download = GetFresh(UrlData::GetLocalFileUrl(version));
  while (!download.IsDone()) co_await NextFrame();
  Debug::Log(Format("DownloadLocalization : {0}", version));

  const HttpResponse& response = download.Response();
  if (!response.Ok()) {
    Debug::Log(response.error);
  } else if (Apply(response.body)) {
    // Written after Apply has accepted the pack. If the write fails, the new texts are still in
    // use for this run.
    WriteToCache(file, response.body);
  }
}
