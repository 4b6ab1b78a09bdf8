#include "app/Game.h"

#include "core/CommonDefines.h"
#include "core/JSONSaga.h"
#include "core/ports/ReportPort.h"
#include "core/ports/SagaServerPort.h"
#include "core/ports/SocialPort.h"
#include "engine/scene/Scenes.h"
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

}  // namespace

void PlugPorts() { PlugShell(); }

void Start() {
  PlugPorts();
  Scenes::Load(EnumName(CommonDefines::Scenes::PreSplash));
}

}  // namespace Game
