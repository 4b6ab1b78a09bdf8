#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "base/Event.h"
#include "base/HttpTransfer.h"
#include "core/ComponentSingleton.h"

class Json;
struct JSONSaga;

// Runs web requests strictly one at a time. One that fails is queued again before its callback runs, and goes on
// being retried until the callback calls Clear with its path. It also talks to the saga web API, beside the queue.
class WWWManager final : public ComponentSingleton<WWWManager> {
 public:
  struct WWWObject {
    // Of a successful request, during its callback.
    const std::string& Body() const { return www.value().Response().body; }

    std::optional<HttpTransfer> www;  // none after a time-out
    std::string path;
    Delegate<void(const WWWObject&)> eventLoaded;
    bool allowFile = false;
  };
  using Callback = Delegate<void(const WWWObject&)>;

  static constexpr float TIMEOUT_TIME = 180;

  // `allowFile` accepts a "file://" address: never set it for one that came from outside.
  void LoadWWWAsync(std::string wwwPath, Callback eventLoaded, bool allowFile = false);
  static bool IsSuccess(const WWWObject& obj);
  // Removes the last pending request with this path.
  void Clear(const std::string& wwwPath);
  bool IsExist(const std::string& wwwPath) const;
  void ClearAll();
  void SetBaseWebPath(std::string basePath) { m_baseWebPath = std::move(basePath); }

  // Uploads; nobody hears whether they arrived.
  void RequestUpdateSaga(int64_t sessionId, JSONSaga sagaData);
  void RequestUpdateSagaLog(const Json& data);
  // The local record is the one that counts, so this answers at once.
  void RequestSagaInfo(int64_t sessionId, Delegate<void()> callback);
  void CancelSagaCallback(const Delegate<void()>& callback = {});
  // Fetches the server's record and keeps the newer of the two on both sides.
  Sequence DownloadSaga(int64_t sessionId, Delegate<void()> callback);

  Event<void(float)> eventProgress;

 private:
  using Request = std::shared_ptr<WWWObject>;

  void OnAwake() override;
  void StartDownload();
  Sequence Load(Request request);
  void Deliver(const Request& request);
  Sequence SendToSagaServer(std::string query);
  void Reconcile(const std::optional<JSONSaga>& remote);

  std::string m_baseWebPath;
  std::deque<Request> m_listLoading;  // the first one runs
  Request m_active;                   // running, or finished and not yet delivered
  Request m_finished;
  Delegate<void()> SagaCallback;

  COMPONENT(WWWManager, Component);
};
