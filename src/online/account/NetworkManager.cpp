// NetworkManager's login and its writes to the account server.
#include "online/account/NetworkManager.h"

#include "base/DeviceId.h"
#include "core/Debug.h"
#include "core/GlobalData.h"
#include "core/ServerAddresses.h"
#include "core/account/AccountManager.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/analytics/LogManager.h"
#include "core/analytics/UserLogManager.h"
#include "core/ports/SocialPort.h"
#include "online/account/AccountScreens.h"
#include "online/account/webapi/CUserLogWriter.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"
#include "shell/ui/UIPopupPanelManager.h"

using namespace AccountWebAPI;

namespace {

constexpr int kDefaultBow = 1;
constexpr int kDefaultArrow = 501;
constexpr int kDefaultScope = 1001;
constexpr int kDefaultGear = 1501;

bool IsOffline() { return GlobalData::Instance().game_mode2 == CommonDefines::GameMode::Offline; }

// Built anew for each request, because LoadProfile replaces the PID at login and a kept copy would
// go on naming the earlier account.
CUserLog Identity() {
  return {AccountManager::Instance().PID(), PerRun<SocialPort>().UserID(), NetworkManager::DeviceID()};
}

void LogAttempt(std::string_view what, const FormatArg& value) {
  Debug::Log(Format("Try Send {0} : DeviceID({1}), value({2})", what, NetworkManager::DeviceID(), value));
}

void LogRefusal(EUserLogType kind, EErrorCode code) {
  Debug::Log(Format("UserLog Fail : Type({0}), ErrorCode({1})", kind, code));
}

// Sends one request and waits for its answer. The response type follows from the request type, so
// an answer cannot be read as the wrong kind. An empty result means that no readable answer came;
// an error code inside a readable answer is left for the caller to judge.
template <class Request>
std::optional<typename Request::Response> Post(const Request& request) {
  std::string error;
  auto response = CUserLogWriter::WriteLog(request, error);
  if (!response) Debug::Log(Format("UserLog Fail : Type({0}), ErrorMessage({1})", request.UserLogType, error));
  return response;
}

void ShowBanNotice() {
  UIPopupPanel* notice = PopupUI::Instance().GetPanel("PanelPopupBan");
  // Several writes in a row can each meet the mismatch, so a notice that is already in is not
  // played again.
  if (notice && !notice->IsIn()) UIPopupPanelManager::PlayPopup(notice);
}

// Only an error code in the envelope is a refusal: without one, nothing tells whether the server carried it out.
using Outcome = NetworkManager::Outcome;

// Sorts the answer into one of three outcomes. The default for alsoAccepted is SUCCESS itself, so
// it admits no further code unless the caller names one. A device mismatch brings up the ban
// notice in place of a log line, but is still returned as Refused.
Outcome Attempt(const auto& request, EErrorCode alsoAccepted = EErrorCode::SUCCESS) {
  const std::optional<CResponse> response = Post(request);
  if (!response) return Outcome::Unanswered;

  const EErrorCode code = response->ErrorCode;
  if (code == EErrorCode::SUCCESS || code == alsoAccepted) return Outcome::Accepted;
  if (code == EErrorCode::MISMATCH_DEVICEID_ERROR) {
    ShowBanNotice();
  } else {
    LogRefusal(request.UserLogType, code);
  }
  return Outcome::Refused;
}

// Folds Refused and Unanswered into false and leaves m_lastWrite untouched. A settlement that has
// to tell the two apart goes through Noted(Attempt(...)) instead.
bool Write(const auto& request, EErrorCode alsoAccepted = EErrorCode::SUCCESS) {
  return Attempt(request, alsoAccepted) == Outcome::Accepted;
}

// With these codes the record is not the account, and its zeros would later be written back.
bool IsServerFault(EErrorCode code) {
  return code == EErrorCode::INVALID || code == EErrorCode::WEB_ERROR || code == EErrorCode::DATABASE_ERROR;
}

// Any code other than the three server faults yields a record, a device mismatch included, which
// LoadAccount then recognises by its code. An empty result means that nothing should be loaded.
std::optional<CResponseLogin> FetchAccount() {
  const CLogin request{Identity(), UserLogManager::ClientVersion()};
  Debug::Log(Format("Try Send Login UserLog : PID({0}), GoogleID({1}), DeviceID({2})", request.PID, request.GoogleID,
                    request.DeviceID));
  std::optional<CResponseLogin> account = Post(request);
  if (!account) return std::nullopt;
  if (IsServerFault(account->ErrorCode)) {
    LogRefusal(request.UserLogType, account->ErrorCode);
    return std::nullopt;
  }
  Debug::Log(Format(
      "UserLog Success : Type({0}), PID({1}), GoogleID({2}), DeviceID({3}), IsNewPlayer({4}), TutotrialStep({5})",
      request.UserLogType, account->PID, account->GoogleID, account->DeviceID, account->IsNewPIDUser,
      account->TutorialStep));
  return account;
}

void LoadProfile(const CResponseLogin& account) {
  AccountManager& identity = AccountManager::Instance();
  // LoadEquip runs after this and may write to the server, so the PID must be in place by then for
  // Identity to name the right account.
  identity.SetPID(account.PID);
  identity.LinkedDeviceID = account.DeviceID;
  identity.CurrentTutorialStep = account.TutorialStep;

  Player& player = *UserManager::LocalPlayer();
  player.SetChip(account.Chip);
  player.SetCash(account.Cash);
  GlobalData::Instance().IsSurvey = account.IsResearchReward;
  for (const auto& [id, count] : account.Items) player.AddItem(id, count);
}

}  // namespace

std::string NetworkManager::DeviceID() { return DeviceId::Unique(); }

// The address has to be set before FetchAccount posts. Loading finishes before the callback runs,
// so on true it finds the profile and equipment in place; on false nothing was loaded. The login
// event is logged either way.
void NetworkManager::Login(const Done& callback) {
  CUserLogWriter::SetApiURL(CommonDefines::ServerURL());
  const std::optional<CResponseLogin> account = FetchAccount();
  if (account) LoadAccount(*account);
  callback(account.has_value());
  LogManager::Login();
}

void NetworkManager::LoadAccount(const CResponseLogin& account) {
  // The account server tells another device no more than whose the account is; it comes whole once it is moved here.
  m_isAccountElsewhere = account.ErrorCode == EErrorCode::MISMATCH_DEVICEID_ERROR;
  // The items have to be loaded before LoadEquip looks for the worn pieces among them. The other
  // way round, a piece not yet known on the device would seem missing and be written to the server
  // with a count of 0.
  LoadProfile(account);
  LoadEquip(account.EquipBow, account.EquipArrow, account.EquipScope, account.EquipGear);
  GlobalData::Instance().ServerData(account.StageID);
  GetNextDate();
  // Tested only after GetNextDate, which may start a new day. The server's step would then belong
  // to the day before and undo the reset.
  if (!is_reward_reset) UpdateAdInfo(account.AdSeqCount, account.LastAdTime);
}

void NetworkManager::LoadEquip(int bow, int arrow, int scope, int gear) {
  if (IsOffline()) return;

  // What is worn is always owned, so wear and repairs reach it, and the player can change back to it. The server
  // hears of a stored piece that it does not list; a plain one stands in for nothing stored, and the equipment write
  // below records it.
  const auto owned = [this](int storedId, int defaultId) {
    // For example, a stored bow of 0 becomes 1 and is added on the device only, while a stored 7
    // that is missing from the items is added with count 0 and written to the server too.
    const int id = storedId != 0 ? storedId : defaultId;
    if (!GetMyItem(id)) {
      UserManager::LocalPlayer()->AddItem(id, 0);
      if (storedId != 0) WriteItem(id, 0);
    }
    return GetMyItem(id);
  };
  const GameItemList worn{owned(bow, kDefaultBow), owned(arrow, kDefaultArrow), owned(scope, kDefaultScope),
                          owned(gear, kDefaultGear)};
  // The equipment write holds a full set, so one empty slot sends all four. With bow 7, arrow 0,
  // scope 1002 and gear 1502 stored, it records 7, 501, 1002 and 1502.
  if (bow == 0 || arrow == 0 || scope == 0 || gear == 0) {
    TrySendEquipItem(worn[0]->TableID, worn[1]->TableID, worn[2]->TableID, worn[3]->TableID, [](bool success) {
      if (success) Debug::Log("Recorded the default equipment");
    });
  }
  // Does not depend on the write above: if that fails, the player still wears the full set, and
  // the next login finds the slot empty and tries again.
  UserManager::LocalPlayer()->MakeEquipNew(worn);
}

void NetworkManager::ChangeDevice(const Done& callback) {
  Debug::Log(Format("Try Send ChangeDevice UserLog : DeviceID({0})", DeviceID()));
  const CChangeDevice request{Identity()};
  const std::optional<CResponseChangeDevice> answer = Post(request);
  if (!answer) return callback(false);
  // The flag outweighs the code: an error that comes with IsChangeDevice set counts as done.
  // SUCCESS without the flag also ends in callback(true), but leaves LinkedDeviceID as it was.
  if (answer->ErrorCode != EErrorCode::SUCCESS && !answer->IsChangeDevice) {
    LogRefusal(request.UserLogType, answer->ErrorCode);
    return callback(false);
  }

  Debug::Log(Format("UserLog Success : Type({0}), IsChangeDevice({1})", request.UserLogType, answer->IsChangeDevice));
  if (answer->IsChangeDevice) AccountManager::Instance().LinkedDeviceID = DeviceID();
  // The last login brought only the owner's identity, so the account is fetched again now that it
  // is linked here. Should that fetch fail, m_isAccountElsewhere stays set, and the callback still
  // reports true because the link itself was made.
  if (answer->IsChangeDevice && m_isAccountElsewhere) {
    if (const std::optional<CResponseLogin> account = FetchAccount()) LoadAccount(*account);
  }
  callback(true);
}

void NetworkManager::TrySendBuyItem(int id, int count, const Done& callback, bool isDelay) {
  if (!isDelay) return callback(WriteItem(id, count));

  // From here on, success means queued, not recorded; ProcessDelayItems sends the write later.
  LogAttempt("BuyItem", Format("{0},{1}", id, count));
  // One count is kept for each id. As counts are absolute, delaying 40 and then 25 for the same
  // item sends only 25.
  if (!IsOffline()) delayItems[id] = count;
  callback(true);
}

// Lets a write return a plain bool while its exact outcome stays readable through
// IsLastWriteUnanswered. Only the latest write is remembered, so a caller has to ask before it
// makes another one.
bool NetworkManager::Noted(Outcome outcome) {
  m_lastWrite = outcome;
  return outcome == Outcome::Accepted;
}

// When the write fails, a deferred count for the same item stays queued. The closing Noted is
// there for offline play, where no Attempt has set the outcome.
bool NetworkManager::WriteItem(int id, int count) {
  LogAttempt("BuyItem", Format("{0},{1}", id, count));
  if (!IsOffline() && !Noted(Attempt(CBuyItem{Identity(), id, count}))) return false;
  delayItems.erase(id);  // or the next flush would put the older count back
  return Noted(Outcome::Accepted);
}

void NetworkManager::TrySendEquipItem(int bow, int arrow, int scope, int gear, const Done& callback) {
  LogAttempt("EquipItem", Format("{0},{1},{2},{3}", bow, arrow, scope, gear));
  callback(IsOffline() || Write(CEquipItem{Identity(), bow, arrow, scope, gear}));
}

void NetworkManager::TrySendUpdateChip(std::int64_t chip, const Done& callback) { callback(WriteChip(chip)); }
void NetworkManager::TrySendUpdateCash(std::int64_t cash, const Done& callback) { callback(WriteCash(cash)); }

bool NetworkManager::WriteChip(std::int64_t chip) {
  LogAttempt("UpdateChip", chip);
  // Offline play notes Accepted too; otherwise an Unanswered left by an earlier write would be
  // taken for the outcome of this one.
  return Noted(IsOffline() ? Outcome::Accepted : Attempt(CUpdateChip{Identity(), chip}));
}

bool NetworkManager::WriteCash(std::int64_t cash) {
  LogAttempt("UpdateCash", cash);
  return Noted(IsOffline() ? Outcome::Accepted : Attempt(CUpdateCash{Identity(), cash}));
}

// The API has no record for hearts, so there is nothing that could be accepted.
void NetworkManager::TrySendUpdateHeart(int heart, const Done& callback) {
  LogAttempt("UpdateHeart", heart);
  callback(IsOffline());
}

void NetworkManager::TrySendClearStage(int stage, const Done& callback) {
  LogAttempt("UpdateClearStage", stage);
  callback(IsOffline() || Write(CClearStage{Identity(), stage}));
}

void NetworkManager::TrySendDelete(const Done& callback) { callback(RequestDelete()); }

bool NetworkManager::RequestDelete() {
  const CDeleteAccount request{Identity()};
  Debug::Log(Format("Try Send Delete : PID({0}), DeviceID({1})", request.PID, request.DeviceID));
  // DATABASE_ERROR passes as accepted here, although FetchAccount treats the same code as a server
  // fault.
  return IsOffline() || Write(request, EErrorCode::DATABASE_ERROR);
}

void NetworkManager::TrySendSurveyReward(bool value, const Done& callback) {
  LogAttempt("SurveyReward", value);
  callback(Write(CUpdateResearchReward{Identity(), value}));
}

void NetworkManager::TrySendAdSeqCount(int count, DateTime lastAdTime, const Done& callback) {
  callback(WriteAdSeqCount(count, lastAdTime));
}

bool NetworkManager::WriteAdSeqCount(int count, DateTime lastAdTime) {
  LogAttempt("AdSeqCount", Format("{0},{1}", count, lastAdTime.ToString()));
  // The time travels as a file time, which is also the form in which UpdateAdInfo takes it back at
  // login.
  return Noted(Attempt(CUpdateAdSeqCount{Identity(), count, lastAdTime.ToFileTime()}));
}

void NetworkManager::ChangeTutorialStep(int tutorialStep, const Done& callback) {
  Debug::Log(
      Format("Try Send ChangeTutorialStep UserLog : DeviceID({0}), TutorialStep({1})", DeviceID(), tutorialStep));
  const CChangeTutorialStep request{Identity(), tutorialStep};
  if (!Write(request)) return callback(false);

  AccountManager::Instance().CurrentTutorialStep = tutorialStep;
  Debug::Log(Format("UserLog Success : Type({0}), ErrorCode({1})", request.UserLogType, EErrorCode::SUCCESS));
  callback(true);
}

// False also covers a write that got no answer. The server may then hold the new balance while the
// player still has the old one, so callers check IsLastWriteUnanswered before they undo anything.
bool NetworkManager::UpdateChip(std::int64_t value) {
  if (!WriteChip(value)) return false;
  UserManager::LocalPlayer()->SetChip(value);
  return true;
}

bool NetworkManager::UpdateCash(std::int64_t value) {
  if (!WriteCash(value)) return false;
  UserManager::LocalPlayer()->SetCash(value);
  return true;
}

void NetworkManager::ProcessDelayItems() {
  // The map is emptied before the loop, so the erase inside WriteItem does not touch the entries
  // being walked, and a count queued in the meantime waits for the next flush.
  for (const auto& [id, count] : std::exchange(delayItems, {})) WriteItem(id, count);
}

void NetworkManager::UpdateProfile() { AccountScreens::UpdateProfile(); }
