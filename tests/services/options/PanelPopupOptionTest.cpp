/*
 * Tests the options panel and the language and credits popups reached from it. Toggles are checked
 * in three places: the saved setting, the icon shown and, for those the server must know about,
 * the message a scripted peer receives. Links are checked with a publisher address or support mail
 * set and without one. The fixture goes online at once and keeps the last link opened as text.
 */
#include "services/options/PanelPopupOption.h"

#include <string>

#include "base/Settings.h"
#include "core/AppInfo.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "core/account/AccountManager.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/Packable.h"
#include "engine/input/Device.h"
#include "engine/widgets/Localization.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"

namespace {

using LocalData::DataType;

class PanelPopupOptionTest : public GameDriver {
 protected:
  PanelPopupOptionTest() {
    StartEmpty();
    peer.GoOnline();
    Device::Current().openLink += [this](std::string_view url) { opened = url; };
  }

  void Open(const std::string& name = "PanelPopupOption") {
    UIPopupPanelManager::PlayPopup(&Panel(name));
    Run(1);
  }

  // The links are below the toggles.
  void ScrollDown() {
    // Dragging the content up by 900 brings the lower part of the list into view, where the link
    // buttons can be tapped.
    Drag("PanelPopupOption/objHighQuality", Vec2(0, 900));
    Run(1);
  }

  // Plays the server's reply to a consent change. The two steps let the game receive it and
  // redraw.
  void Answer(std::int16_t consent) {
    peer.Send(GS2CProtocol::PrivacyPolicyUpdateResult, Pack_PrivacyPolicyUpdateResult{ErrCode::ErrorNone, consent});
    Step(2);
  }

  ScriptedPeer peer;
  std::string opened;
};

TEST_F(PanelPopupOptionTest, EachOfTheEightTogglesKeepsItsOwnSetting) {
  // The row order is part of the test: index i is used as the enum value, as the argument of
  // SwitchOptionData and as the row here.
  const struct {
    const char* toggle;
    DataType key;
  } toggles[] = {{"sound", DataType::SoundVoiceEffects},    {"gameMusic", DataType::InGameMusic},
                 {"lobbyMusic", DataType::LobbyMusic},      {"vibration", DataType::Vibration},
                 {"objHighQuality", DataType::HighQuality}, {"friendOnline", DataType::NotiFriendOnline},
                 {"myOnline", DataType::ShowMyOnline},      {"objTargetedAd", DataType::TargetedAdvertisement}};
  Open();
  for (int i = 0; i < PanelPopupOption::kToggleCount; ++i) {
    EXPECT_EQ(PanelPopupOption::KeyOf(static_cast<PanelPopupOption::OptionDataType>(i)), toggles[i].key);
    Panel<PanelPopupOption>("PanelPopupOption").SwitchOptionData(i);
    // The fallback is true, so false can only come from a value that was really saved.
    EXPECT_FALSE(LocalData::LoadBool(toggles[i].key, true)) << toggles[i].toggle;
    EXPECT_TRUE(IsShown(std::string(toggles[i].toggle) + "/objInactivated")) << toggles[i].toggle;
    // Some switches bring up a message. It is closed at once so that it does not stay over the
    // panel during the next round.
    if (IsShown("PanelPopupMessage")) Panel("PanelPopupMessage").Out();
  }
  Panel("PanelPopupOption").Out();
  Run(1);
  Open();
  EXPECT_TRUE(IsShown("vibration/objInactivated")) << "read anew when it comes in";
}

TEST_F(PanelPopupOptionTest, TheFriendTogglesTellTheServer) {
  Pack_UpdateUserConfigInfo sent;
  peer.On(C2GSProtocol::NotifyUpdateUserConfig, [&](Message& body) { Packable::SetMessage(sent, body); });
  Open();
  // 6 is the toggle for showing the player's own online state, as in the row order of the test
  // above. Switching it off sends 0.
  Panel<PanelPopupOption>("PanelPopupOption").SwitchOptionData(6);
  Step(2);
  EXPECT_EQ(sent.eUserConfigType, CommonDefines::EUserConfigType::EnableNotifyMyOnlineState);
  EXPECT_EQ(sent.i32Value, 0);
}

TEST_F(PanelPopupOptionTest, TheAdsToggleFollowsTheConsent) {
  GlobalData& global = GlobalData::Instance();
  // With consent given, switching off takes a detour: the tap only opens the gatekeeper, and the
  // toggle stays on until the server has confirmed the revocation.
  global.privacy_policy = GlobalData::kConsentAccepted;
  Open();
  EXPECT_TRUE(IsShown("objTargetedAd/objActivated"));
  Tap("objTargetedAd/btnObj");
  WaitFor("PanelPopupTargetedAdGateKeeper");
  EXPECT_TRUE(IsShown("objTargetedAd/objActivated"));
  // Set by hand because the test sends the server's answer without pressing the gatekeeper's
  // button, which would have named the asker.
  global.show_policy_type = GlobalData::ShowPolicyType::GateKeeper;
  Answer(GlobalData::kConsentDeclined);
  EXPECT_TRUE(IsShown("objTargetedAd/objInactivated")) << "revoked";

  Pack_PrivacyPolicyUpdateRequest sent;
  peer.On(C2GSProtocol::PrivacyPolicyUpdateRequest, [&](Message& body) { Packable::SetMessage(sent, body); });
  // From declined, switching on asks no question: the acceptance is sent at once, and the toggle
  // shows on although the peer only records the request and never replies.
  global.privacy_policy = GlobalData::kConsentDeclined;
  Panel<PanelPopupOption>("PanelPopupOption").SwitchOptionData(7);
  Step(2);
  EXPECT_EQ(sent.updateOptionValue, GlobalData::kConsentAccepted);
  EXPECT_TRUE(IsShown("objTargetedAd/objActivated"));

  // Without any answer so far, the toggle simply flips the saved setting. It is compared with its
  // earlier value because the steps above may have left it either way.
  global.privacy_policy = GlobalData::kConsentUnanswered;
  const bool before = LocalData::LoadBool(DataType::TargetedAdvertisement, true);
  Panel<PanelPopupOption>("PanelPopupOption").SwitchOptionData(7);
  EXPECT_NE(LocalData::LoadBool(DataType::TargetedAdvertisement, true), before);
}

TEST_F(PanelPopupOptionTest, SupportMailNamesThePlatformVersionAndPlayer) {
  EXPECT_EQ(PanelPopupOption::MailSubject(), "[AOS][" + CommonDefines::GetVersionString() + "][" +
                                                 std::to_string(AccountManager::Instance().PID()) + "]");
  Settings::Set("support_mail", "help@example.com");
  Open();
  ScrollDown();
  Tap("btnSupport");
  // The subject's square brackets must be percent-encoded in the link, so [AOS] becomes %5BAOS%5D.
  EXPECT_TRUE(opened.starts_with("mailto:help@example.com?subject=%5BAOS%5D")) << opened;
}

// As shipped, no page of the publisher is set: the game shows its own terms, privacy notice and credits, and says
// plainly which pages and mail it cannot reach.
TEST_F(PanelPopupOptionTest, WithoutThePublishersSiteEachLinkSaysWhatItCan) {
  // Terms and privacy show the game's own text, more information leads to the credits, and the
  // last two say that there is nothing to open. The paths name the popup as well, so a text that
  // came up in the wrong popup would not pass.
  const struct {
    const char* button;
    const char* shows;  // the object that comes up
    const char* term;   // what it reads; none for the credits
  } cases[] = {
      {"btnTerms", "PanelPopupMoreGame/labelCarried", "Page_TermsText"},
      {"btnPrivacy", "PanelPopupMoreGame/labelCarried", "Page_PrivacyText"},
      {"btnMoreInfo", "PanelPopupCredit/goGrid", nullptr},
      {"btnMoreGames", "PanelPopupMoreGame/objNoPage", "Page_NotAvailable"},
      {"btnSupport", "PanelPopupMessage/labelTitleNoneMessage", "Option_SupportNone"},
  };
  for (const auto& each : cases) {
    Open();
    ScrollDown();
    Tap(each.button);
    WaitFor(each.shows);
    if (each.term) {
      EXPECT_EQ(TextOf(each.shows), Localization::Get(each.term)) << each.button;
    }
    // Checked for each button: showing something in the game must not also ask the device for a
    // page.
    EXPECT_EQ(opened, "") << each.button;
    // Every row starts from a newly opened panel, with nothing from the last link left on top.
    UIPopupPanelManager::CloseAll(true);
    Run(1);
  }
}

TEST_F(PanelPopupOptionTest, TheLanguageButtonOpensTheLanguages) {
  Open();
  ScrollDown();
  Tap("btnLanguage");
  WaitFor("PanelPopupLanguage");
}

TEST_F(PanelPopupOptionTest, EachLanguageButtonChoosesItsOwnLanguage) {
  // The buttons are numbered by column after the key: 0 English, 1 Deutsch, 2 Suomi. The
  // Release_Local row switches a language on or off, here Suomi off.
  ASSERT_TRUE(Localization::ImportCsv(
      "Key,English,Deutsch,Suomi\nOption_GameOption_CurrentLanguage,English,Deutsch,Suomi\nRelease_Local,on,on,off\n"));
  Open("PanelPopupLanguage");
  EXPECT_FALSE(IsShown("PanelPopupLanguage/2")) << "a language that is switched off has no button";
  Tap("PanelPopupLanguage/1");
  EXPECT_EQ(Localization::Language(), "English") << "only OK changes it";
  Tap("PanelPopupLanguage/btnOk");
  EXPECT_EQ(Localization::Language(), "Deutsch");
  // The language belongs to the whole program and not to this popup, so it is put back for
  // whatever runs next.
  Localization::SetLanguage("English");
}

TEST_F(PanelPopupOptionTest, TheCreditsNameWhatTheGameIsBuiltOn) {
  Open("PanelPopupCredit");
  EXPECT_TRUE(IsShown("PanelPopupCredit/goGrid"));
  Tap("PanelPopupCredit/btnClose");
  WaitUntilGone("PanelPopupCredit");
}

}  // namespace
