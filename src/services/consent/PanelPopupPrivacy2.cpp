/*
 * Binds the text's links and the two answers, which both end in Answer.
 */
#include "services/consent/PanelPopupPrivacy2.h"

#include "core/GlobalData.h"
#include "engine/widgets/Label.h"

void PanelPopupPrivacy2::OnAwake() {
  Super::OnAwake();
  BindLinks(*btnText, *labelText);
  Bind(*btnNotTarget, {this, [this] { Answer(GlobalData::kConsentDeclined); }});
  Bind(*btnOK, {this, [this] { Answer(GlobalData::kConsentAccepted); }});
}

void PanelPopupPrivacy2::OnEventEscape() {
  // The back key declines, and only while the OK button is visible too.
  if (btnOK->IsActiveInHierarchy()) Press(*btnNotTarget);
}

void PanelPopupPrivacy2::Answer(int16_t consent) {
  GlobalData::Instance().show_policy_type = GlobalData::ShowPolicyType::Title;
  SendAndClose(consent);
}
