/*
 * Fills the message box, shows the layout that fits and reports the answer. SetData() goes through
 * SetMsg() to SetLayout(), which picks the objects to show, and then stores its callback. A click
 * closes the box first and runs the callbacks afterwards. m_hasStaleCallbacks ties the callbacks
 * to one showing: OnIn() and OnOut() raise it, and the next setup drops whatever is still stored.
 */
#include "shell/ui/boxes/PanelPopupMessage.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/TouchArea.h"
#include "shell/sound/SoundManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

constexpr size_t kOk = 0;
constexpr size_t kCancel = 1;
constexpr std::string_view kAutoClose = "AutoClose";

}  // namespace

void PanelPopupMessage::ShowOk(std::string_view title, std::string_view message, CallbackVoid callback) {
  auto* box = PopupUI::Instance().GetPanel<PanelPopupMessage>("PanelPopupMessage");
  if (title.empty()) {
    box->SetData(Type::OK, message, std::move(callback));
  } else {
    box->SetData(Type::OK, title, message, std::move(callback));
  }
  // Comes last, because OnIn() shows the layout set above and marks the callback as used by this
  // showing.
  UIPopupPanelManager::PlayPopup(box);
}

void PanelPopupMessage::SetData(Type type, std::string_view title, std::string_view message, Callback callback) {
  // Must come before the callback is stored, since SetLayout() may clear both callbacks.
  SetMsg(type, title, message);
  m_callback = std::move(callback);
}

void PanelPopupMessage::SetData(Type type, std::string_view message, Callback callback) {
  SetMsg(type, message);
  m_callback = std::move(callback);
}

void PanelPopupMessage::SetData(Type type, std::string_view title, std::string_view message, CallbackVoid callback) {
  SetMsg(type, title, message);
  m_voidcallback = std::move(callback);
}

void PanelPopupMessage::SetData(Type type, std::string_view message, CallbackVoid callback) {
  SetMsg(type, message);
  m_voidcallback = std::move(callback);
}

void PanelPopupMessage::SetData(Type type, std::string_view message) {
  // With no callback given, both old ones have to go, even if the box was not shown since they
  // were set.
  m_hasStaleCallbacks = true;
  SetMsg(type, message);
}

void PanelPopupMessage::SetMsg(Type type, std::string_view message) {
  labelTitleNoneMessage->SetText(message);
  SetLayout({type, false});
}

void PanelPopupMessage::SetMsg(Type type, std::string_view title, std::string_view message) {
  labelTitle->SetText(title);
  labelTitleMessage->SetText(message);
  SetLayout({type, true});
}

void PanelPopupMessage::Clear() {
  for (SceneObject* root :
       {objTitle, objTitleNone, objTitleOk, objTitleOkCancel, objTitleNoneOk, objTitleNoneOkCacnel}) {
    root->SetActive(false);
  }
}

// The time runs from this call, and running out closes the box without calling either callback.
void PanelPopupMessage::SetAutoClose(float time) { StartSequence(kAutoClose, AutoClose(time)); }

void PanelPopupMessage::OnClickBtn(SceneObject& obj) {
  SoundManager::Instance().PlayBtnSE(obj);
  const bool isOk = &obj == btnTitleOk || &obj == btnTitleNoneOk || &obj == btnTitleOkCancel[kOk] ||
                    &obj == btnTitleNoneOkCancel[kOk];
  // Any other object makes the click sound and nothing more.
  if (!isOk && &obj != btnTitleOkCancel[kCancel] && &obj != btnTitleNoneOkCancel[kCancel]) return;
  // Closing first lets a callback set up and show this same box again without having it closed
  // afterwards. The callbacks outlive OnOut(), which only marks them as stale.
  Out();
  ExecuteCallback(isOk);
}

void PanelPopupMessage::SetCancel() {
  // Cancel is looked for before OK, so the back key answers false in a box with both buttons. A
  // box with OK alone answers true.
  for (SceneObject* button : {btnTitleOkCancel[kCancel], btnTitleNoneOkCancel[kCancel], btnTitleNoneOk, btnTitleOk}) {
    if (button && button->IsActiveInHierarchy()) return OnClickBtn(*button);
  }
}

// Both are taken first, since either may set the box up again.
void PanelPopupMessage::ExecuteCallback(bool enabled) {
  const Callback callback = std::exchange(m_callback, nullptr);
  const CallbackVoid voidCallback = std::exchange(m_voidcallback, nullptr);
  callback(enabled);
  voidCallback();
}

void PanelPopupMessage::OnCreate() {
  // at() throws if a list holds fewer than two buttons, and the unchecked accesses by kOk and
  // kCancel elsewhere rely on that.
  for (SceneObject* button : {btnTitleOk, btnTitleOkCancel.at(kOk), btnTitleOkCancel.at(kCancel), btnTitleNoneOk,
                              btnTitleNoneOkCancel.at(kOk), btnTitleNoneOkCancel.at(kCancel)}) {
    TouchArea::Of(*button).onClick = {this, &PanelPopupMessage::OnClickBtn};
  }
}

void PanelPopupMessage::OnIn(bool isFirstCall) {
  Super::OnIn(isFirstCall);
  ApplyLayout();  // a box that was showing has just been closed, and cleared, by the manager
  m_hasStaleCallbacks = true;
}

void PanelPopupMessage::OnOut() {
  Super::OnOut();
  StopSequence(kAutoClose);
  Clear();
  m_hasStaleCallbacks = true;
}

void PanelPopupMessage::SetLayout(Layout layout) {
  // Two setups in a row before a showing keep the callback of the other kind, so both can then
  // run.
  if (std::exchange(m_hasStaleCallbacks, false)) {
    m_callback = nullptr;
    m_voidcallback = nullptr;
  }
  m_layout = layout;
  ApplyLayout();
}

void PanelPopupMessage::ApplyLayout() {
  Clear();
  // Before the first setup there is no layout, and everything stays hidden.
  if (!m_layout) return;
  const auto [type, hasTitle] = *m_layout;
  (hasTitle ? objTitle : objTitleNone)->SetActive(true);
  (hasTitle ? objTitleOk : objTitleNoneOk)->SetActive(type == Type::OK);
  (hasTitle ? objTitleOkCancel : objTitleNoneOkCacnel)->SetActive(type == Type::OKCANCEL);
}

Sequence PanelPopupMessage::AutoClose(float time) {
  co_await Seconds(time);
  Out();
}
