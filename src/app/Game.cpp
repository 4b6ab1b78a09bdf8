#include "app/Game.h"

#include <algorithm>
#include <filesystem>
#include <set>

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
#include "core/tables/CellText.h"
#include "core/tables/FieldRows.h"
#include "core/tables/ItemRows.h"
#include "core/tables/TableManager.h"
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
#include "shell/assets/AssetName.h"
#include "shell/assets/ResourceManager.h"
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

void CheckArchives();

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
  VersionManager::Instance().tablesLoaded += &CheckArchives;
}

// The game's own boxes are made of the very files that may be damaged, so the player is told in a box of the system's
// own, and the game ends.
void SayCannotStart(const std::vector<std::string>& needed) {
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
}

// A shipped archive, such as "streaming/aos/bow_practice.zip" for the archive "bow_practice".
std::optional<std::string> ArchiveOf(const std::string& file) {
  const std::filesystem::path path = file;
  if (path.parent_path() != "streaming/aos" || path.extension() != ".zip") return std::nullopt;
  return Text::ToLower(path.stem().string());
}

void AddArchives(std::set<std::string>& archives, const std::string& names) {
  for (const std::string& name : Text::Split(names, ',')) {
    if (CommonDefines::IsEmptyString(name)) continue;
    if (const std::optional<AssetName> parsed = AssetName::Parse(name)) {
      archives.insert(parsed->archive);
      if (!parsed->base.empty()) archives.insert(parsed->base);
    }
  }
}

template <class Row>
void AddEquipment(std::set<std::string>& archives) {
  for (const auto& row : TableManager::GetRows<Row>()) {
    AddArchives(archives, row->ResourceName);
    AddArchives(archives, row->SkinName);
  }
}

// The archives whose loss the game plays on through: the equipment models and skins, for which the shipped default
// model stands in, and the effects and sounds of targets and fields, which are then neither shown nor heard. The
// fields, the target models, their moves and the team mark have no stand-in, and an archive that also holds one of
// them is needed.
std::set<std::string> ArchivesDoneWithout() {
  std::set<std::string> optional;
  AddEquipment<TableHeader_BowResource>(optional);
  AddEquipment<TableHeader_ArrowResource>(optional);
  AddEquipment<TableHeader_CrosshairResource>(optional);
  AddEquipment<TableHeader_ArmResource>(optional);
  for (const auto& effect : TableManager::GetRows<TableHeader_TargetEffectData>()) {
    for (const std::string* names :
         {&effect->ActivateEffName, &effect->ActivateSoundName, &effect->DeathEffName, &effect->DeathSoundName,
          &effect->HitEffName, &effect->HitBaseSoundName, &effect->HitSoundName}) {
      AddArchives(optional, *names);
    }
  }

  std::set<std::string> needed;
  AddArchives(needed, ResourceManager::TEAMEFFECT_RES_NAME);
  for (const auto& shape : TableManager::GetRows<TableHeader_FieldShapeData>()) {
    AddArchives(optional, shape->EnvSoundName);
    AddArchives(optional, shape->EnvParticleName);
    AddArchives(needed, shape->ResourceName);
  }
  for (const auto& shape : TableManager::GetRows<TableHeader_TargetShapeData>()) {
    AddArchives(needed, shape->ResourceName);
  }
  for (const auto& target : TableManager::GetRows<TableHeader_TargetData>()) {
    AddArchives(needed, target->CtrlAniFileName);
  }

  std::erase_if(optional, [&](const std::string& archive) { return needed.contains(archive); });
  return optional;
}

// A damaged file that the game cannot do without would leave it stuck somewhere, or blind. Which archives it can do
// without only the tables tell, so those wait for them (CheckArchives); the rest are told at once.
bool CanStart() {
  std::vector<std::string> needed;
  for (const std::string& file : ShippedFiles::Damaged()) {
    // The start-up has a box of its own for a table pack that it cannot load, which sends the player back to the
    // start: "Can't Load Local Resources".
    const bool isTablePack = file.ends_with(".res");
    if (!ShippedFiles::CanDoWithout(file) && !isTablePack && !ArchiveOf(file)) needed.push_back(file);
  }
  if (needed.empty()) return true;
  SayCannotStart(needed);
  return false;
}

// A damaged archive that the game does without is as good as missing: its download fails, and what waits for it keeps
// its default answer. Any other stops the game as soon as the tables are in, before anything waits for it.
void CheckArchives() {
  std::vector<std::string> needed;
  const std::set<std::string> doneWithout = ArchivesDoneWithout();
  for (const std::string& file : ShippedFiles::Damaged()) {
    const std::optional<std::string> archive = ArchiveOf(file);
    if (archive && !doneWithout.contains(*archive)) needed.push_back(file);
  }
  if (!needed.empty()) SayCannotStart(needed);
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
