/*
 * Binds the policy link and the OK button, whose click sends the acceptance.
 */
#include "services/consent/PanelPopupPrivacy1.h"

#include "core/GlobalData.h"
#include "services/web/PanelPopupMoreGame.h"
#include "shell/startup/UrlData.h"

void PanelPopupPrivacy1::OnAwake() {
  Super::OnAwake();
  Bind(*btnPolicy, [] {
    const std::string address = UrlData::GetBrackwellPolicyUrl();
    // The carried page stands in only when no address is set; failing that, Open gets the empty
    // address.
    if (address.empty() && PanelPopupMoreGame::OpenCarried("/privacy")) return;
    PanelPopupMoreGame::Open(address);
  });
  Bind(*btnOK, {this, &PanelPopupPrivacy1::Accept});
}

void PanelPopupPrivacy1::Accept() {
  GlobalData::Instance().show_policy_type = GlobalData::ShowPolicyType::Title;
  SendAndClose(GlobalData::kConsentAccepted);
}
