/*
 * Notes which screen asked, then sends the chosen answer through SendAndClose.
 */
#include "services/consent/PanelPopupTargetedAd.h"

#include "core/GlobalData.h"
#include "engine/widgets/Label.h"

void PanelPopupTargetedAd::SetPopupContext(std::string_view context) {
  using enum GlobalData::ShowPolicyType;
  GlobalData::ShowPolicyType& asker = GlobalData::Instance().show_policy_type;
  // An unknown context changes nothing, so the value from an earlier popup stays. Call this before
  // the player can answer.
  if (context == "video_ad") asker = Ad;
  if (context == "offerwall") asker = Offerwall;
  if (context == "interstitial") asker = Interstitial;
}

void PanelPopupTargetedAd::OnAwake() {
  Super::OnAwake();
  BindLinks(*btnText, *labelText);
  Bind(*btnNotTarget, {this, [this] { SendAndClose(GlobalData::kConsentDeclined); }});
  Bind(*btnOK, {this, [this] { SendAndClose(GlobalData::kConsentAccepted); }});
}
