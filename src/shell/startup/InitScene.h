#pragma once

#include <string>

#include "core/messages/ErrCode.h"
#include "engine/scene/Component.h"
#include "online/session/MessageListener.h"
#include "shell/startup/WWWManager.h"

class TitleScript;
struct Pack_ErrCode;
struct Pack_FrontServerRegistResult;
struct Pack_PrivacyPolicyUpdateResult;

// Leads from the title into the main scene. The live road is CheckMaintanence, CheckVersion, Terms, SocialLogin, Login,
// CheckDevice, NextScene. The other states belong to the socket login, in InitSceneSocketRoad.cpp.
class InitScene final : public Component, public IMessageListener {
 public:
  NESTED_ENUM(State, None, CheckMaintanence, CheckVersion, Connect, CheckPatch, Patch, PatchEnd, Terms, SocialLogin,
              Login, CheckDevice, PrivacyPolicy, Load, CheckInApps, ProcessInAppItems, End, NextScene);

  // After the delay, runs whichever state was set last.
  void SetState(State next, float delay);
  void SetMaintenanceState(bool offline);
  void SetConnectState(bool is_review_version);
  static void InitLoginData();

  void BindMessages(MessageBindings& bind) const override;
  void InitListener() { Listener().Initialize(*this); }
  void ReleaseListener();

  // The socket login
  void MakeServerSelectPopup();
  static void ReleaseServerSelectPopup();
  static void OnServerSelected(const std::string& url);
  static void RetryFacebookLoginWhenError306(const std::string& errorCode);

  // Store purchases that were paid but never consumed
  bool CheckExistProductsToConsume(Delegate<void()> action);
  void SetConsumeProcess(ErrCode error_code);
  void SetNextInappProduct(const std::string& product_id);
  void OnInvenCheckComplete(bool result) { SetState(result ? State::ProcessInAppItems : State::End, 0); }
  void OnRePurchaseProcessEnd() { SetState(State::End, 0); }

  // For the answers of the maintenance page and of the review-check page.
  void OnResCheckMaintenance(const WWWManager::WWWObject& answer);
  void OnResCheckVServer(const WWWManager::WWWObject& answer);

 private:
  static constexpr int TRY_MAX_COUNT = 0;
  static constexpr float kStepPause = 1;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void Init();
  Sequence RunStateAfter(float delay);
  void RunState();

  void CheckVersion();
  void LeaveTitle();
  void OnLocalResourcesLoaded(bool isSuccess, bool isOffline);
  void ShowTerms();
  void OnSignedIn(bool isSignedIn);
  void OnLoggedIn(bool isLoggedIn);
  void CheckDevice();
  void OnDeviceChanged(bool isChanged);
  void OfferOffline();
  void GoOffline(SceneObject& button);

  void OnIgnoredMessage() {}
  void OnRegistResult(const Pack_FrontServerRegistResult& packet);
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet);
  void OnRestorePurchaseItemResult(const Pack_ErrCode& packet);
  Sequence AwaitLogin();
  void Load();
  void CheckPrivacyPolicy();
  void CheckInApps();
  Sequence RestorePurchases(Delegate<void()> onEnd);
  bool CheckWebAnswer(const WWWManager::WWWObject& answer, std::string_view failureCode);

  Ref<TitleScript> scriptTitle;
  State m_nextState = State::None;
  int m_check_vserver_count = 0;
  bool m_isRePurchaseProcessing = false;

  COMPONENT(InitScene, Component, scriptTitle);
};
