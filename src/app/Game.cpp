#include "app/Game.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "base/Text.h"

#include "core/CommonDefines.h"
#include "core/JSONSaga.h"
#include "core/ports/ABTestPort.h"
#include "core/ports/AccountPort.h"
#include "core/ports/AttributionPort.h"
#include "core/ports/ReportPort.h"
#include "core/ports/RewardPopupPort.h"
#include "core/ports/SagaServerPort.h"
#include "core/ports/SchedulePort.h"
#include "core/ports/SocialPort.h"
#include "core/ports/StorePort.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "economy/schedule/ExposureRule.h"
#include "economy/shop/PanelPopupGetItem.h"
#include "economy/shop/PanelPopupPaybackGift.h"
#include "economy/store/InAppManager.h"
#include "engine/archives/ShippedFiles.h"
#include "engine/input/Device.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "online/account/NetworkManager.h"
#include "services/abtest/VantisManager.h"
#include "services/analytics/AttributionManager.h"
#include "services/signin/SocialManager.h"
#include "shell/startup/UrlData.h"
#include "shell/startup/VersionManager.h"
#include "shell/startup/WWWManager.h"
#include "shell/ui/boxes/PanelPopupMessage.h"
#include "social/network/FacebookInterface.h"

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

void PlugRewardPopups() {
  RewardPopupPort& port = PerRun<RewardPopupPort>();
  port.ShowMessage = [](const std::string& title, const std::string& text, Delegate<void()> onOk) {
    PanelPopupMessage::ShowOk(title, text, std::move(onOk));
  };
  port.ShowStat = [](const std::string& title, CommonDefines::EPlayerStat stat, int amount) {
    PanelPopupGetItem::Show(title, stat, amount);
  };
  port.ShowItem = [](const std::string& title, int itemId, int count) {
    PanelPopupGetItem::Show(title, itemId, count);
  };
  port.ShowPayback = [](const PaybackInfo& payback) {
    PanelPopupPaybackGift::Show("PanelPopupItemMax", {payback}, {}, {});
  };
  port.ShowList = [](const RewardPopupPort::Paybacks& paybacks, const RewardPopupPort::Items& items,
                     const RewardPopupPort::Stats& stats) {
    PanelPopupPaybackGift::Show("PanelPopupItemList", paybacks, items, stats);
  };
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

void PlugServices() {
  PerRun<ABTestPort>() = {
      .GetChallengeHeartTestGroup = [] { return VantisManager::Instance().GetChallengeHeartTestGroup(); },
      .IsChallengeLockTest = [] { return VantisManager::Instance().IsChallengeLockTest(); },
      .GetFirstPurchaseTestGroup = [] { return VantisManager::Instance().GetABTestValue(Enum_ABTest::FirstPurchase); }};
  PerRun<AttributionPort>() = {&AttributionManager::TutorialStart, &AttributionManager::Tutorial_Completed,
                               &AttributionManager::Stage_1_Completed, &AttributionManager::Stage_5_Completed,
                               &AttributionManager::Stage_10_Completed};
  PerRun<StorePort>().GetStoreProductFormatedPrice = [](const std::string& productId) {
    return InAppManager::Instance().GetStoreProductFormatedPrice(productId);
  };
  PerRun<SchedulePort>().LoadData = [](const std::string& key, const std::string& ruleText) {
    ExposureRule::Instance().LoadData(key, ruleText);
  };
  PerRun<SocialPort>().IsLoggedIn = &FacebookInterface::IsLoggedIn;
  VersionManager::Instance().tablesLoaded += {&PeriodRewardManager::Instance(), &PeriodRewardManager::Initialize};
}

// A damaged file that the game cannot do without would leave it stuck somewhere, or blind; the player is told at
// once, in a box of the system's own, since the game's own boxes are made of the very files that may be damaged.
bool CanStart() {
  std::vector<std::string> needed;
  for (const std::string& file : ShippedFiles::Damaged()) {
    // The start-up has a box of its own for a table pack that it cannot load, which sends the player back to the
    // start: "Can't Load Local Resources".
    const bool isTablePack = file.ends_with(".res");
    if (!ShippedFiles::CanDoWithout(file) && !isTablePack) needed.push_back(file);
  }
  if (needed.empty()) return true;

  Log::Error(Format("The game cannot start: {0} damaged", Text::Join(needed, ", ")));
  constexpr size_t kMostNamed = 5;
  std::string list;
  for (size_t index = 0; index < std::min(needed.size(), kMostNamed); ++index) list += "    " + needed[index] + "\n";
  if (needed.size() > kMostNamed) list += Format("    and {0} more\n", needed.size() - kMostNamed);
  Device::Current().alert(
      "Ravelin cannot start",
      Format("{0} of the game {1} damaged:\n\n{2}\nInstall the game again to mend it.",
             needed.size() == 1 ? "A file" : "Some files", needed.size() == 1 ? "is" : "are", list));
  Engine::Quit();
  return false;
}

}  // namespace

void PlugPorts() {
  PlugShell();
  PlugRewardPopups();
  PlugAccount();
  PlugServices();
}

void Start() {
  if (!CanStart()) return;
  PlugPorts();
  Scenes::Load(EnumName(CommonDefines::Scenes::PreSplash));
}

}  // namespace Game
