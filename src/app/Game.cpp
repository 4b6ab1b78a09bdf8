#include "app/Game.h"

#include "core/CommonDefines.h"
#include "core/JSONSaga.h"
#include "core/ports/AccountPort.h"
#include "core/ports/ReportPort.h"
#include "core/ports/SagaServerPort.h"
#include "core/ports/SocialPort.h"
#include "engine/scene/Scenes.h"
#include "online/account/NetworkManager.h"
#include "services/signin/SocialManager.h"
#include "shell/startup/UrlData.h"
#include "shell/startup/VersionManager.h"
#include "shell/startup/WWWManager.h"

namespace Game {
namespace {

void PlugShell() {
  PerRun<ReportPort>().GetExceptionServer = &UrlData::GetExceptionServer;
  PerRun<ReportPort>().GetFullVersion = [] {
    const VersionManager* versions = VersionManager::Instance_noneCreate();
    return versions ? std::optional(versions->GetFullVersion()) : std::nullopt;
  };
  PerRun<SagaServerPort>().RequestUpdateSaga = [](int64_t pid, const JSONSaga& record) {
    WWWManager::Instance().RequestUpdateSaga(pid, record);
  };
  PerRun<SocialPort>().UserID = [] { return SocialManager::Instance().UserID(); };
}

void PlugAccount() {
  AccountPort& port = PerRun<AccountPort>();
  port.TrySendBuyItem = [](int tableId, int count, const AccountPort::Done& done, bool isDelay) {
    NetworkManager::Instance().TrySendBuyItem(tableId, count, done, isDelay);
  };
  port.TrySendClearStage = [](int stage, const AccountPort::Done& done) {
    NetworkManager::Instance().TrySendClearStage(stage, done);
  };
  port.RequestItemAutoRecover = [](int tableId) { NetworkManager::Instance().RequestItemAutoRecover(tableId); };
  port.ProcessDelayItems = [] { NetworkManager::Instance().ProcessDelayItems(); };
  port.UpdateProfile = [] { NetworkManager::Instance().UpdateProfile(); };
}

}  // namespace

void PlugPorts() {
  PlugShell();
  PlugAccount();
}

void Start() {
  PlugPorts();
  Scenes::Load(EnumName(CommonDefines::Scenes::PreSplash));
}

}  // namespace Game
