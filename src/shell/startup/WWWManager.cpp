/*
 * Runs queued downloads one after another, and sends and fetches the saga record. LoadWWWAsync
 * appends a request, StartDownload begins the front one if none is active, Load waits for the
 * transfer, and Deliver calls the owner and starts the next. A failed request with a path and a
 * callback goes back into the queue until its owner calls Clear. The saga transfers run as
 * separate sequences outside this queue.
 */
#include "shell/startup/WWWManager.h"

#include <algorithm>

#include "base/JsonMapping.h"
#include "base/Text.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/VersionValues.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/studio/StudioCiphers.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "shell/startup/UrlData.h"

namespace TS_APIEncryptor = ZelmoCommon::TS_APIEncryptor;

namespace {

constexpr std::string_view kLoading = "Load";
constexpr float kSagaDownloadDelay = 2;

bool IsAbsolute(std::string_view path) {
  return Text::Contains(path, "http://") || Text::Contains(path, "https://") || Text::Contains(path, "file://");
}

std::optional<JSONSaga> ReadSagaAnswer(const std::string& body) {
  const std::string text = Text::Replace(TS_APIEncryptor::Decrypt(body), "\r\n  ", "");
  // The record is JSON inside JSON: the outer object carries it as text, which is parsed a second
  // time. Empty text means that the server has no record.
  const std::string record = FromJson<JSONSagaServer>(Json::Parse(text)).returnData;
  return record.empty() ? std::nullopt : std::optional(FromJson<JSONSaga>(Json::Parse(record)));
}

}  // namespace

void WWWManager::OnAwake() { Node().KeepAcrossScenes(); }

void WWWManager::LoadWWWAsync(std::string wwwPath, Callback eventLoaded, bool allowFile) {
  // The list, m_active and the running Load share the request, so it stays alive when Clear drops
  // it from the list.
  m_listLoading.push_back(std::make_shared<WWWObject>(
      WWWObject{.path = std::move(wwwPath), .eventLoaded = std::move(eventLoaded), .allowFile = allowFile}));
  StartDownload();
}

// After a time-out www is empty, which counts as a failure here.
bool WWWManager::IsSuccess(const WWWObject& obj) { return obj.www && obj.www->IsDone() && obj.www->Response().Ok(); }

void WWWManager::Clear(const std::string& wwwPath) {
  if (wwwPath.empty()) return;
  Debug::Log("DownloadClear");
  // Searches from the back, where Deliver puts a retry, so an earlier request for the same path
  // stays. The base of the following reverse iterator points at the found element itself.
  const auto last = std::ranges::find(m_listLoading.rbegin(), m_listLoading.rend(), wwwPath, &WWWObject::path);
  if (last != m_listLoading.rend()) m_listLoading.erase(std::next(last).base());
}

bool WWWManager::IsExist(const std::string& wwwPath) const {
  // m_finished covers the frame in which a request has left the list but has not been delivered.
  return (m_finished && m_finished->path == wwwPath) ||
         std::ranges::count(m_listLoading, wwwPath, &WWWObject::path) > 0;
}

void WWWManager::ClearAll() {
  m_listLoading.clear();
  m_active = nullptr;
  m_finished = nullptr;
  StopSequence(kLoading);
}

void WWWManager::StartDownload() {
  if (m_active || m_listLoading.empty()) return;
  Debug::Log("StartDownload");
  // The request stays at the front of the list while it loads; m_active is what keeps a second one
  // from starting.
  m_active = m_listLoading.front();
  StartSequence(kLoading, Load(m_active));
}

Sequence WWWManager::Load(Request request) {
  HttpRequest get = HttpRequest::Get(IsAbsolute(request->path) ? request->path : m_baseWebPath + request->path);
  get.allowFile = request->allowFile;
  Debug::Log("StartLoadAsync From Path : " + get.url);
  request->www.emplace(std::move(get));

  const auto report = [this](float rate) { Engine::Guarded("eventProgress", [&] { eventProgress(rate); }); };
  // Adds up frame times, so the wait ends at the first frame that reaches TIMEOUT_TIME.
  for (float waited = 0; !request->www->IsDone() && waited < TIMEOUT_TIME; waited += Time::Delta()) {
    report(request->www->Progress());
    co_await NextFrame();
  }
  if (request->www->IsDone()) {
    report(1);
    Debug::Log("StartLoadAsync End");
  } else {
    Debug::LogError("Time Out >>>" + request->path);
    // Dropping the transfer is how a time-out is passed on: IsSuccess is then false and Deliver
    // takes its null branch.
    request->www.reset();
  }
  if (request != m_active) co_return;  // a listener cleared the queue

  // Removed before delivery, so a retry is in the list once and waits behind the other requests.
  std::erase(m_listLoading, request);
  m_finished = request;
  co_await NextFrame();
  Deliver(request);
}

void WWWManager::Deliver(const Request& request) {
  m_finished = nullptr;
  if (!IsSuccess(*request)) {
    if (request->www) {
      Debug::Log(request->www->Url() + " : " + request->www->Response().error);
    } else {
      Debug::LogWarning("www = null !!!");
    }
    // Nobody could ever stop the retries of a request that has no path, or whose owner is gone.
    if (request->eventLoaded && !request->path.empty()) m_listLoading.push_back(request);
  }

  // The retry is queued before this call so that the owner can remove it with Clear from inside,
  // as VersionManager does when it gives up.
  Engine::Guarded(request->path, [&] { request->eventLoaded(*request); });
  // Released after the callback, which may still read the body. A retry gets a new transfer in
  // Load.
  request->www.reset();
  // The callback may have called ClearAll and started another request, which must then stay
  // active. If it merely queued one, the StartDownload below picks it up.
  if (request == m_active) m_active = nullptr;
  StartDownload();
}

void WWWManager::RequestUpdateSaga(int64_t sessionId, JSONSaga sagaData) {
  // Nothing is sent in offline mode or without a session.
  if (GlobalData::Instance().game_mode == CommonDefines::GameMode::Offline || sessionId == 0) return;
  sagaData.pid = sessionId;
  sagaData.version = Format("{0}_aos", VersionValues::BuildVersion);
  const std::string body = TS_APIEncryptor::Encrypt(ToJson(sagaData).ToString());
  StartSequence(SendToSagaServer(Format("sagaInsert.aspx?pid={0}&data={1}", sessionId, body)));
}

void WWWManager::RequestUpdateSagaLog(const Json& data) {
  StartSequence(SendToSagaServer("sendLog.aspx?data=" + TS_APIEncryptor::Encrypt(data.ToString())));
}

// The query is taken by value because the sequence outlives the caller's temporary string. Nothing
// looks at the answer.
Sequence WWWManager::SendToSagaServer(std::string query) {
  const HttpTransfer transfer(HttpRequest::Get(UrlData::GetSagaServer() + query));
  while (!transfer.IsDone()) co_await NextFrame();
}

void WWWManager::RequestSagaInfo(int64_t, Delegate<void()> callback) {
  SagaCallback = std::move(callback);
  // Sends no request; the callback runs before this method returns.
  GlobalData::Instance().sagadata_download_complete = true;
  SagaCallback();
}

void WWWManager::CancelSagaCallback(const Delegate<void()>&) { SagaCallback = nullptr; }

Sequence WWWManager::DownloadSaga(int64_t sessionId, Delegate<void()> callback) {
  SagaCallback = std::move(callback);
  const HttpTransfer transfer(
      HttpRequest::Get(Format("{0}sagaCheck.aspx?pid={1}", UrlData::GetSagaServer(), sessionId)));
  // The delay overlaps the transfer: an answer after half a second is used after 2, and one that
  // takes 5 is used after about 5, not 7.
  co_await Seconds(kSagaDownloadDelay);
  while (!transfer.IsDone()) co_await NextFrame();

  if (transfer.Response().Ok()) {
    try {
      const std::optional<JSONSaga> remote = ReadSagaAnswer(transfer.Response().body);
      Engine::Guarded("DownloadSaga", [&] { Reconcile(remote); });
    } catch (const std::exception& exception) {
      // An unreadable answer must neither replace the local record nor leave the heart shop waiting for it.
      Debug::LogError(
          Format("DownloadSaga: the saga answer could not be read, the local record stays ({0})", exception.what()));
      GlobalData::Instance().sagadata_download_complete = true;
    }
  }
  SagaCallback();
}

void WWWManager::Reconcile(const std::optional<JSONSaga>& remote) {
  GlobalData& global = GlobalData::Instance();
  const std::optional<JSONSaga> local = global.GetSagaDataInLocal();
  // The local record wins when the server has none, or when both have the same pid and the local
  // time is later: local 200 against remote 150 is sent to the server. With equal times or
  // different pids the remote one is stored, and with no record on either side a new one is made.
  if (local && (!remote || (remote->pid == local->pid && remote->time < local->time))) {
    RequestUpdateSaga(UserManager::LocalPlayer()->SessionID, *local);
  } else if (remote) {
    global.SaveSagaDataInLocal(*remote);
  } else {
    global.CreateSagaDataInLocal();
  }
  // Set last, so whoever waits for this flag finds the record already in place.
  global.sagadata_download_complete = true;
}
