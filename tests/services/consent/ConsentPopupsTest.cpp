/*
 * Drives the terms, privacy and targeted-ad popups by tapping as a player would. It checks three
 * kinds of result: what is shown, which link the device is asked to open, and which consent value
 * reaches a scripted server. Links are caught by the fixture and kept as text, so an empty string
 * means that no page was opened.
 */
#include <tuple>

#include "base/Settings.h"
#include "core/GlobalData.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/Packable.h"
#include "engine/input/Device.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "services/consent/PanelPopupTargetedAd.h"
#include "services/consent/PanelPopupTerms.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"

namespace {

class ConsentPopupsTest : public GameDriver {
 protected:
  ConsentPopupsTest() {
    StartEmpty();
    Device::Current().openLink += [this](std::string_view url) { opened = url; };
  }

  void Open(const std::string& name) {
    UIPopupPanelManager::PlayPopup(&Panel(name));
    Run(1);
  }

  std::string opened;
};

TEST_F(ConsentPopupsTest, TheTermsNeedBothTicksAndCanBeRead) {
  // With a publisher site set, the reader offers a browser button, and the page's path is appended
  // to this address.
  Settings::Set("publisher_regional_url", "https://example.com");
  Open("PanelPopupTerms");
  Tap("_tosCheckButton");
  EXPECT_FALSE(IsShown("_enableOKButton"));
  Tap("_ppCheckButton");

  Tap("policy/btnRead");
  Run(1);
  Tap("btnBrowser");
  EXPECT_EQ(opened, "https://example.com/clause/privacy_policy");
  // Back closes only the reader. The terms are still there with both ticks kept, so OK can be
  // tapped.
  PressBack();
  Run(1);
  EXPECT_TRUE(CanTap("_enableOKButton"));
  TakePicture("TermsAccepted");
  // Taking one tick away hides OK again, so the button follows the ticks and does not stay on once
  // earned.
  Tap("_tosCheckButton");
  EXPECT_FALSE(IsShown("_enableOKButton"));
}

// Without the publisher's site, "Read" shows the game's own copy of each text, under its name.
TEST_F(ConsentPopupsTest, AsShippedTheTermsAreReadInTheGame) {
  Open("PanelPopupTerms");
  for (const auto& [row, title, text] : {std::tuple("tos", "Terms_Service", "Page_TermsText"),
                                         std::tuple("policy", "Terms_Privacy", "Page_PrivacyText")}) {
    Tap(std::string(row) + "/btnRead");
    WaitFor("PanelPopupMoreGame/labelCarried");
    EXPECT_EQ(TextOf("PanelPopupMoreGame/labelTitle"), Localization::Get(title));
    EXPECT_EQ(TextOf("PanelPopupMoreGame/labelCarried"), Localization::Get(text));
    EXPECT_FALSE(IsShown("PanelPopupMoreGame/objNoPage"));
    Run(1);
    TakePicture(std::string("TermsRead-") + row);
    PressBack();
    WaitUntilGone("PanelPopupMoreGame");
  }
  EXPECT_EQ(opened, "");
}

TEST_F(ConsentPopupsTest, EachAnswerSendsItsConsent) {
  using enum GlobalData::ShowPolicyType;
  // Agreeing sends 2 and declining sends 1. The back key is not the same everywhere: it accepts in
  // Privacy1, declines in Privacy2 and TargetedAd, and sends nothing in the gatekeeper.
  const struct {
    const char* popup;
    std::string button;  // empty for the back key
    int consent;         // 0 for none
    // Nothing in the loop resets the asker, so the gatekeeper row that sends nothing can still
    // find Offerwall from the row before it. Keep this in mind when reordering rows.
    GlobalData::ShowPolicyType asker;
  } cases[] = {{"PanelPopupPrivacy1", "", 2, Title},
               {"PanelPopupPrivacy2", "", 1, Title},
               {"PanelPopupPrivacy2", "btnOK", 2, Title},
               {"PanelPopupTargetedAd", "", 1, Offerwall},
               {"PanelPopupTargetedAd", "btnOK", 2, Offerwall},
               {"PanelPopupTargetedAdGateKeeper", "", 0, Offerwall},
               {"PanelPopupTargetedAdGateKeeper", "btnRevoke", 1, GateKeeper}};
  ScriptedPeer peer;
  peer.GoOnline();
  Pack_PrivacyPolicyUpdateRequest sent;
  peer.On(C2GSProtocol::PrivacyPolicyUpdateRequest, [&](Message& body) { Packable::SetMessage(sent, body); });

  for (const auto& [popup, button, consent, asker] : cases) {
    // Cleared for each row, so that 0 means nothing was sent and not that an old value was left
    // over.
    sent = {};
    Panel<PanelPopupTargetedAd>("PanelPopupTargetedAd").SetPopupContext("offerwall");
    Open(popup);
    button.empty() ? PressBack() : Tap(button);
    WaitUntilGone(popup);
    // Gives the request time to get to the peer before it is compared.
    Step(2);
    EXPECT_EQ(sent.updateOptionValue, consent) << popup << " " << button;
    EXPECT_EQ(GlobalData::Instance().show_policy_type, asker) << popup;
    // Lifts any touch block left by the popup or its request, which could swallow the taps of the
    // next row.
    PopupUI::Instance().StopTouchDefence(PopupUI::ALL);
  }
}

TEST_F(ConsentPopupsTest, OnlyTheLinkInATextOpensAPage) {
  Settings::Set("publisher_mobile_url", "https://example.com");
  Open("PanelPopupPrivacy2");
  // A tap on the label away from its link must do nothing.
  Tap("labelText");
  EXPECT_EQ(opened, "");

  const Label& label = *Shown("labelText").GetComponent<Label>();
  // Searches from 100 units right of the label's point, lowering y by one until a link is found,
  // so the test does not depend on the exact text layout. The tap then goes 5 units further,
  // inside the link and not on its edge. If no link is found, y ends at 0 and the check below
  // fails.
  Vec2 point = PointOf("labelText") + Vec2(100, 0);
  while (point.y > 0 && label.LinkAt(point).empty()) --point.y;
  TapAt(point - Vec2(0, 5));
  EXPECT_EQ(opened, "https://example.com/privacy");
}

}  // namespace
