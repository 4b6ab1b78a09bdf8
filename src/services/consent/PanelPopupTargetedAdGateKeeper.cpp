/*
 * Revoking sends a refusal to the server, while keeping only closes the popup and sends nothing.
 */
#include "services/consent/PanelPopupTargetedAdGateKeeper.h"

#include "base/Preferences.h"
#include "core/GlobalData.h"
#include "engine/widgets/Label.h"

void PanelPopupTargetedAdGateKeeper::OnAwake() {
  Super::OnAwake();
  BindLinks(*btnText, *labelText);
  Bind(*btnRevoke, {this, &PanelPopupTargetedAdGateKeeper::Revoke});
  Bind(*btnKeep, {this, [this] { Out(); }});
}

void PanelPopupTargetedAdGateKeeper::Revoke() {
  // Recorded before the request goes out, so it is in place when the answer arrives.
  GlobalData::Instance().show_policy_type = GlobalData::ShowPolicyType::GateKeeper;
  Preferences::SetInt("privacy_policy_limit_count", 0);  // so that later ads may ask again
  SendAndClose(GlobalData::kConsentDeclined);
}
