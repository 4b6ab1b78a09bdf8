/*
 * Looks panels up by name in a map that is rebuilt when the active scene changes, and makes
 * missing ones from templates under the 2D root. Reasons for holding off input are bits of one
 * mask, which outlives Clear, so that ShowDefense can raise the overlay again in a new scene.
 * Connection reports go to two notices, which are told about each other before they are placed.
 */
#include "shell/ui/PopupUI.h"

#include "core/Debug.h"
#include "engine/archives/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/widgets/UIRoot.h"
#include "online/session/Authenticator.h"
#include "shell/ui/LoadingUI.h"
#include "shell/ui/PanelPopupFloating.h"
#include "shell/ui/UIPopupPanelManager.h"

UIPopupPanel* PopupUI::GetPanel(std::string_view panelName) {
  if (panelName.empty()) return nullptr;
  InitData();
  const auto known = m_dictPanel.find(panelName);
  // An entry whose reference is empty counts as unknown, and CreatePanel fills it again.
  return known != m_dictPanel.end() && known->second ? known->second.Get() : CreatePanel(panelName);
}

UIPopupPanel* PopupUI::CreatePanel(std::string_view panelName) {
  const std::shared_ptr<Template> layout = Resources::Load<Template>(MakeResourcesPath(panelName));
  // Tested on the template, so that a wrong one leaves no copy in the scene.
  if (!layout || !layout->Root().GetComponent<UIPopupPanel>()) return nullptr;
  SceneObject& copy = layout->Instantiate(m_uiRoot2D);
  UIPopupPanel* panel = copy.GetComponent<UIPopupPanel>();
  m_dictPanel[std::string(panelName)] = panel;
  copy.SetActive(false);
  return panel;
}

std::string PopupUI::MakeResourcesPath(std::string_view panelName) { return Format("UI/{0}", panelName); }

void PopupUI::InitData() {
  const std::string& sceneName = Scenes::ActiveName();
  if (mIsAwaken && (sceneName.empty() || (sceneName == mSceneName && m_uiRoot2D))) return;
  Clear();
  mIsAwaken = true;
  mSceneName = sceneName;
  m_uiRoot2D = nullptr;
  for (const UIRoot* root : Scenes::FindComponents<UIRoot>()) {
    for (UIPopupPanel* panel : root->Node().GetComponentsInChildren<UIPopupPanel>(Include::Inactive)) {
      const std::string& name = panel->Node().name;
      // Of two panels with one name, the one found later replaces the earlier.
      if (!m_dictPanel.insert_or_assign(name, panel).second)
        Debug::LogError("'" + name + "' is already in the PopupUI");
    }
    if (root->GetCamera().orthographic) m_uiRoot2D = root->Node();
  }
  if (!m_uiRoot2D) Debug::LogError("No 2D widget root was found");
}

void PopupUI::Clear() {
  m_dictPanel.clear();
  mIsAwaken = false;
  mSceneName.clear();
  m_panelTouchDefense = nullptr;
}

void PopupUI::PlayTouchDefence(TOUCH_DEFENCE_TYPE type) {
  const Authenticator* authenticator = Authenticator::Instance_noneCreate();
  if (type == ALL || (authenticator && authenticator->DoNotReconnect)) return;
  m_defence_type |= static_cast<int>(type);
  ShowDefense();
}

void PopupUI::StopTouchDefence(TOUCH_DEFENCE_TYPE type) {
  // With PACKET and CONNECTION held the mask is 6; releasing PACKET leaves 4, so the overlay
  // stays.
  m_defence_type = type == ALL ? 0 : m_defence_type & ~static_cast<int>(type);
  if (!IsTouchDefended() && m_panelTouchDefense && m_panelTouchDefense->IsIn()) m_panelTouchDefense->OutNow();
}

void PopupUI::ShowDefense() {
  if (!m_panelTouchDefense) m_panelTouchDefense = GetPanel<LoadingUI>("PanelLoading");
  if (IsTouchDefended()) UIPopupPanelManager::PlayTopPopup(m_panelTouchDefense, UIPopupPanelManager::kTopLoading);
}

void PopupUI::ClearNetworkStates() {
  NetworkOnline(true);
  NetworkOnline(false);
}

void PopupUI::ShowNotice(bool isMine, bool isOnline) {
  auto* notice = GetPanel<PanelPopupFloating>(isMine ? "PanelPopUpFloating" : "PanelPopUpfloatingIngame");
  if (!notice) return;
  notice->SetData(isOnline);
  auto* own = isMine ? notice : GetPanel<PanelPopupFloating>("PanelPopUpFloating");
  auto* rival = isMine ? GetPanel<PanelPopupFloating>("PanelPopUpfloatingIngame") : notice;
  if (rival && own) {
    // The reported notice shows its old state until Play runs, so its side is judged by isOnline
    // and the other's by IsShowing. Both are set before Play, which places the notice by them.
    rival->SetAlone(isMine ? isOnline : !own->IsShowing());
    own->SetAlone(isMine ? !rival->IsShowing() : isOnline);
  }
  // PlayTopPopup would not run OnIn again for an open panel, so Play is called directly.
  if (notice->IsIn()) return notice->Play();
  UIPopupPanelManager::PlayTopPopup(notice,
                                    isMine ? UIPopupPanelManager::kTopOwnNotice : UIPopupPanelManager::kTopRivalNotice);
}
