/*
 * Drives the versus lobby, the stage carousel and the match result the way a player does, by taps
 * on named widgets, and checks what is shown, which phase is current and what reached the server.
 * Tests prepare tables, config values and global choices first, then open a screen and wait for
 * its panel or phase before they look at it. Where no tap can produce an event, such as a finished
 * ad or a late answer, it is sent straight to the panel or through the server's peer. The second
 * fixture adds a won match to the first, so that its tests begin at the result screen.
 */
#include <gmock/gmock.h>

#include <thread>

#include "base/Files.h"
#include "base/Paths.h"
#include "base/Preferences.h"
#include "base/Zip.h"
#include "core/messages/GenericRecords.h"
#include "core/messages/ItemRecords.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/Packable.h"
#include "core/messages/RankingRecords.h"
#include "core/tables/FieldRows.h"
#include "engine/audio/AudioSource.h"
#include "engine/widgets/Localization.h"
#include "lobby/versus/PanelModeSelect.h"
#include "lobby/versus/PanelPvPSelect.h"
#include "lobby/versus/VersusLobbyDriver.h"
#include "play/phases/PhaseManager.h"
#include "shell/assets/ResourceManager.h"
#include "shell/sound/SoundManager.h"
#include "shell/startup/VersionManager.h"
#include "support/base/LoopbackServer.h"

namespace {

using CommonDefines::GameMode;
using CommonDefines::Phase;
using testing::ElementsAre;

// Adds typed access to the stage selection panel and its cards, for checks that the text and
// visibility of widgets can't answer.
class VersusScreensTest : public VersusLobbyDriver {
 protected:
  // The panel is dereferenced unchecked, so a test opens it before calling this.
  static PanelPvPSelect& StageSelect() { return *PopupUI::Instance().GetPanel<PanelPvPSelect>("PanelPVPStageSelect"); }
  // Keeps the order of the panel's rows, so a test can check the sequence as well as which stages
  // are there.
  static std::vector<int> ListedStages() {
    std::vector<int> ids;
    for (const PanelPvPSelect::StageData& row : StageSelect().Rows()) ids.push_back(row.ID);
    return ids;
  }
  // Takes the path of the card itself, as CentredCard returns it, not that of a widget inside the
  // card.
  const UIObjectPvPStageItem& Card(const std::string& path) const {
    return *Shown(path).GetComponent<UIObjectPvPStageItem>();
  }
  // Back to the lobby and into it again, so that it reads its settings anew.
  void ReopenLobby() {
    // The detour through the single player hub makes the return to MainMenu a real change of
    // phase. The wait in between lets the first change finish before the second is asked for.
    Tap("PanelModeSelect/btnSingle");
    WaitForPhase(Phase::SingleSelect);
    PhaseManager::Required().ChangePhase(Phase::MainMenu);
    WaitFor("PanelModeSelect");
  }
};

// The config text holds one number for each slot, classic first: 2 shows the new tag, 1 and 3 show
// the hot tag, and 0 shows neither. So "2,1" marks classic as new and rush as hot, while an empty
// text marks nothing.
TEST_F(VersusScreensTest, TheConfiguredTagsShowNewOrHotOnEachModeSlot) {
  const struct {
    const char* config;
    bool classicNew, classicHot, rushNew, rushHot;
  } cases[] = {
      {"2,1", true, false, false, true},
      {"1,3", false, true, false, true},
      {"x,2", false, false, true, false},  // not a number counts as 0
      {"", false, false, false, false},
  };
  TestTables::Set<TableHeader_RandomStageData>({});  // no event stage: its tag would stand in for these
  for (const auto& [config, classicNew, classicHot, rushNew, rushHot] : cases) {
    TestTables::SetConfig("ModeNewTagVer2", config);
    ReopenLobby();
    EXPECT_EQ(IsShown("PanelModeSelect/objNewTag[0]"), classicNew) << config;
    EXPECT_EQ(IsShown("PanelModeSelect/objHotTag[0]"), classicHot) << config;
    EXPECT_EQ(IsShown("PanelModeSelect/objNewTag[1]"), rushNew) << config;
    EXPECT_EQ(IsShown("PanelModeSelect/objHotTag[1]"), rushHot) << config;
    EXPECT_FALSE(IsShown("PanelModeSelect/objEventTag[1]")) << config;
  }
  // A random classic stage that opens puts the event tag in place of the others within a second.
  TestTables::SetConfig("ModeNewTagVer2", "1,1");
  ReopenLobby();
  OfferEventStages();
  Run(1.1f);
  EXPECT_TRUE(IsShown("PanelModeSelect/objEventTag[0]"));
  // The config "1,1" alone would show the hot tag in this slot, so its absence proves that the
  // event tag replaced it rather than joined it.
  EXPECT_FALSE(IsShown("PanelModeSelect/objHotTag[0]"));
}

TEST_F(VersusScreensTest, TheLobbyCountsItsSetUpOnceAndShowsTheFriendsOnline) {
  // The fixture has already brought the lobby up by the time the body runs, hence a count of 1
  // before any step is taken here.
  EXPECT_EQ(Preferences::GetInt("Login_Count"), 1);
  ReopenLobby();
  EXPECT_EQ(Preferences::GetInt("Login_Count"), 1);  // shown again, not set up again
  Run(1.1f);
  EXPECT_EQ(TextOf("PanelModeSelect/BtnVsFriends/count"), "0 Online");
}

TEST_F(VersusScreensTest, ALockedModeTellsItsLevelAndKeepsTheRule) {
  TestTables::Set({TableHeader_ModeUnlockLevel_New2{.ID = 1, .GameMode = Enum_GameMode_Type::Rush, .LV = 99}});
  // Saga is neither the mode being tapped nor set by the tap, so a locked button that still wrote
  // its own mode would be noticed below.
  GlobalData::Instance().game_mode = GameMode::Saga;
  Tap("PanelModeSelect/btnRush");
  WaitFor("PanelPopupSagaLock");
  EXPECT_EQ(GlobalData::Instance().game_mode, GameMode::Saga);
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(Phase::MainMenu));
}

TEST_F(VersusScreensTest, TheSinglePlayerHubKeepsTheRuleButForgetsTheChoices) {
  GlobalData& global = GlobalData::Instance();
  global.game_mode = GameMode::Saga;
  // The two 3s only have to differ from 0, the value that stands for no choice, so that the reset
  // on the way to the hub can be seen.
  global.selected_pvp_id = 3;
  global.selected_free_stage_id = 3;
  Tap("PanelModeSelect/btnSingle");
  WaitForPhase(Phase::SingleSelect);
  EXPECT_EQ(global.game_mode, GameMode::Saga);
  EXPECT_EQ(global.selected_pvp_id, 0);
  EXPECT_EQ(global.selected_free_stage_id, 0);
}

TEST_F(VersusScreensTest, EachRuleListsItsOwnStagesWithEventStagesAfterTheirFixedTwins) {
  // DisplayOrder decides the place among the fixed stages: 1 puts 110 between kClassic and
  // kRandom, and 101 puts 111 between kRandom and kBingo. 112 differs from 110 in its HistoryType,
  // which moves it to the rush list, and the period of 113 is long over, so it belongs in neither
  // list.
  TestTables::Set(
      {TableHeader_RandomStageData{.ID = 110, .DisplayOrder = 1},
       TableHeader_RandomStageData{.ID = 111, .DisplayOrder = 101},
       TableHeader_RandomStageData{.ID = 112, .DisplayOrder = 1, .HistoryType = Enum_PlayHistoryType::Rush},
       TableHeader_RandomStageData{.ID = 113, .DisplayOrder = 1, .ExposureRule = "Period=2001-01-01~2001-01-02"}});
  Tap("PanelModeSelect/btnClassicPlay");
  WaitFor("PanelPVPStageSelect");
  EXPECT_THAT(ListedStages(), ElementsAre(kClassic, 110, kRandom, 111, kBingo));  // no rush, no closed window

  // The list depends on the mode button that opened the panel, so the rush stages are reached by
  // way of the lobby.
  Tap("PanelPVPStageSelect/ItemBarBottom/btnHome");
  WaitFor("PanelModeSelect");
  Tap("PanelModeSelect/btnRush");
  WaitFor("PanelPVPStageSelect");
  EXPECT_THAT(ListedStages(), ElementsAre(112, kRush));
}

TEST_F(VersusScreensTest, TheMiddleCardIsFullSizeAndTheArrowsTurnTheCarousel) {
  // The checks below count on the carousel opening with kClassic in the middle.
  TestTables::SetConfig("TutorialPvPID", kClassic);
  // The text on the card comes through a chain: the stage's DisplayDataID picks the display row,
  // whose Desc1 is a localization key, and the imported table turns that key into English. A
  // broken link anywhere makes the check of labelDesc fail.
  TestTables::Edit<TableHeader_PvPStageInfo_New3>(kClassic, [](auto& stage) { stage.DisplayDataID = 1; });
  TestTables::Set({TableHeader_PvPStageDisplayData{.ID = 1, .Desc1 = "Stage_MeadowDesc"}});
  // The description contains a comma, so it is quoted to remain one CSV field.
  Localization::ImportCsv(
      "Key,English\nStage_MeadowDesc,\"A calm meadow, short of wind. Three sets of three arrows; "
      "the better set takes a point.\"\n");
  Tap("PanelModeSelect/btnClassicPlay");
  const std::string first = CentredCard();
  EXPECT_EQ(Card(first).GetID(), kClassic);
  EXPECT_FLOAT_EQ(Shown(first).LocalScale().x, 1);
  // kClassic is the first stage in the list. Nothing lies to its left, so that arrow stays hidden
  // until the carousel has moved on.
  EXPECT_FALSE(IsShown("PanelPVPStageSelect/btnLeft"));
  EXPECT_TRUE(IsShown("PanelPVPStageSelect/btnRight"));

  Tap(first + "/btnDetail");
  // Turning the card takes time, so the texts on its back are read only after half a second.
  Run(0.5f);
  EXPECT_EQ(TextOf(first + "/labelRentalFeeInfo"), "No bow rental on this stage.");
  EXPECT_THAT(TextOf(first + "/labelDesc"), testing::StartsWith("A calm meadow"));
  TakePicture("PvPStageCardInfo");
  Tap(first);  // a tap on the card turns it back rather than playing it
  Run(0.5f);
  EXPECT_TRUE(IsShown(first + "/objFront"));
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(Phase::PvPSelect));

  Tap("PanelPVPStageSelect/btnRight");
  Run(1);
  const std::string second = CentredCard();
  EXPECT_NE(second, first);
  EXPECT_EQ(Card(second).GetID(), kRandom);
  EXPECT_FLOAT_EQ(Shown(first).LocalScale().x, 0.75f);  // 355 from the middle
  EXPECT_TRUE(IsShown("PanelPVPStageSelect/btnLeft"));
  EXPECT_EQ(TextOf(second + "/labelPrize"), "0");
}

// The field of the middle card is not on the device: the card shows the download, and the stage starts when it ends.
TEST_F(VersusScreensTest, AStageWhoseFieldMustBeFetchedStartsOnceItHasArrived) {
  LoopbackServer cdn{LoopbackServer::Scheme::Https};
  AllowError("Not Exist Version data!");
  VersionManager::Instance().LoadResourceData("", cdn.Url("/Asset/1.av"), {});
  const std::string shipped = Files::Read(Paths::Content() / "streaming/aos/1.av");
  // The shipped list is kept whole and one line is added to it, so the assets of the other fields
  // stay listed.
  ResourceManager::Instance().LoadAssetList(false, shipped + "7,far.zip,far.zip\n");
  // The names have to agree: the added line lists far.zip, the archive holds Far.xml, and the
  // shape edited below asks for the resource "Far".
  cdn.Answer("/far.zip", Zip::Pack({{"Far.xml", "<Scene/>"}}));
  const int field = TableManager::GetData<TableHeader_PvPStageInfo_New3>(kClassic)->FieldDataID;
  // The way from stage to scene is FieldDataID, then FieldShapeID, then ResourceName. The edit
  // changes the shape's row, so any other field that uses this shape would ask for "Far" too.
  TestTables::Edit<TableHeader_FieldShapeData>(TableManager::GetData<TableHeader_FieldData>(field)->FieldShapeID,
                                               [](auto& shape) { shape.ResourceName = "Far"; });

  ChooseStage("btnClassicPlay", kClassic);  // the carousel has not moved since it opened
  EXPECT_TRUE(IsShown(CentredCard() + "/objLoading/gauge"));
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(Phase::PvPSelect));
  // The limit ends the wait, and the result is checked afterwards, so a download that never
  // arrives fails the test instead of hanging it.
  const bool started = RunUntil(
      [] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // the download takes real time
        return PhaseManager::Required().IsCurrentPhase(Phase::PvPMatcting);
      },
      60);
  EXPECT_TRUE(started);
  // One request means that showing the progress and starting the stage share a single download.
  EXPECT_EQ(cdn.Requests().size(), 1u);
}

TEST_F(VersusScreensTest, AStageTheChipsDoNotCoverOpensTheShopUnlessItsOwnVideoPaidForIt) {
  // Entry costs 100 and the bow 25. The 120 chips set below cover either fee alone but not the 125
  // of both, so the refusal shows that the sum is what counts.
  SetFees(kClassic, 100, 25);
  Me().SetChip(120);
  GlobalData& global = GlobalData::Instance();
  global.selected_free_stage_id = kRandom;  // a video for a stage that never started
  ChooseStage("btnClassicPlay", kClassic);
  WaitFor("PanelShopBack");
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(Phase::PvPSelect));
  // Choosing another stage clears the old free choice, so a video watched for kRandom can't pay
  // for kClassic.
  EXPECT_EQ(global.selected_free_stage_id, 0);

  StageSelect().PlayGame(kClassic);  // still short
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(Phase::PvPSelect));
  // Only this value differs from the refused call above, so it alone is what lets the stage start
  // with too few chips.
  global.selected_free_stage_id = kClassic;
  StageSelect().PlayGame(kClassic);
  WaitForPhase(Phase::PvPMatcting);
  // Twice the sum of the fees: 2 x (100 + 25) = 250.
  EXPECT_EQ(global.reward_chip, 250);
  EXPECT_EQ(global.rent_fee, 25);
  EXPECT_EQ(global.entry_fee, 100);
  EXPECT_EQ(Me().Chip(), 120);  // the server takes the fees
}

TEST_F(VersusScreensTest, AWatchedVideoPaysTheEntryOfItsOwnFreeStageOnly) {
  SetFees(kClassic, 100, 25);
  // Without chips the entry can't be paid in the usual way, so a start can only come from the
  // video.
  Me().SetChip(0);
  TestTables::SetConfig("TutorialPvPID", kClassic);
  Tap("PanelModeSelect/btnClassicPlay");
  CentredCard();
  // No ad is played in the test; its outcome is handed to the panel's node as a message.
  SceneObject& screen = StageSelect().Node();
  using RewardType = PeriodRewardManager::RewardType;
  // The stage id is already the right one here, so the reward type alone makes the panel ignore
  // this outcome.
  screen.SendMessage("OnVideoComplete", PeriodRewardManager::VideoOutcome(RewardType::VideoAd_FreeSpin, kClassic));
  Run(0.5f);
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(Phase::PvPSelect));  // not a versus video
  screen.SendMessage("OnVideoComplete", PeriodRewardManager::VideoOutcome(RewardType::VideoAd_FreeClassic, kClassic));
  WaitForPhase(Phase::PvPMatcting);
  // The phase can change before the request has arrived, so the server's count gets its own wait.
  // Counting this command also tells an entry paid by video from one paid with chips.
  EXPECT_TRUE(RunUntil([&] { return server->Count(C2GSProtocol::MatchEnterRequestWithVideoAd) == 1; }));
  EXPECT_EQ(GlobalData::Instance().reward_chip, 250);
}

TEST_F(VersusScreensTest, RefusedConsentGivesTheMusicBackThatTheCardSilenced) {
  TestTables::SetConfig("TutorialPvPID", kClassic);
  Tap("PanelModeSelect/btnClassicPlay");
  WaitFor("PanelPVPStageSelect");
  SoundManager& sound = SoundManager::Instance();
  // Asserted rather than expected, because the lines below work on the source of the playing
  // music.
  ASSERT_TRUE(sound.IsPlayBGM());
  // Volume 0 puts the music in the state in which a card leaves it; the check at the end wants it
  // back at 1.
  sound.GetSourceBGM()->SetVolume(0);
  GlobalData& global = GlobalData::Instance();
  global.show_policy_type = GlobalData::ShowPolicyType::Ad;
  global.privacy_policy = 1;
  TestTables::SetConfig("ConsentTargetedVideoAdOfferWallAfterNo", 0);
  server->peer.Send(GS2CProtocol::PrivacyPolicyUpdateResult, Pack_PrivacyPolicyUpdateResult{});
  WaitFor("PanelPopupMessage");
  EXPECT_FLOAT_EQ(sound.GetSourceBGM()->Volume(), 1);
}

// Answers nobody asked for, answers twice over and a profile with impossible figures: each screen stays usable.
TEST_F(VersusScreensTest, UnaskedRepeatedOrImpossibleAnswersLeaveTheLobbyAndTheStagesUsable) {
  const auto sendOddAnswers = [&] {
    Player sound = *UserManager::LocalPlayer();
    // Both profiles carry the id by which the server knows the player, so they differ only in
    // level and chips.
    sound.SessionID = VersusServer::kPlayerId;
    Player odd = sound;
    odd.Level = -4;
    odd.SetChip(-900);
    for (int twice = 0; twice < 2; ++twice) {
      server->peer.SendBody(GS2CProtocol::PlayerData, Packable::GetMessage(odd));
      server->peer.Send(GS2CProtocol::RankPropertiesResult, Pack_RankProperty{.errCode = ErrCode::UnknownError});
      server->peer.Send(GS2CProtocol::RankPropertiesResult, Pack_RankProperty{.presetID = -1});
      server->peer.Send(GS2CProtocol::RecvFirstPurchaseRewardResult, Pack_RecvFirstPurchaseRewardResult{});
      server->peer.Send(GS2CProtocol::NotifyFirstPurchaseReward, Pack_Bool{});
      server->peer.Send(GS2CProtocol::PrivacyPolicyUpdateResult,
                        Pack_PrivacyPolicyUpdateResult{.updateOptionValue = -3});
    }
    Run(0.5f);
    // The sound profile has to come last, or the stage chosen at the end would be judged by -900
    // chips.
    server->peer.SendBody(GS2CProtocol::PlayerData, Packable::GetMessage(sound));  // and then the true one
    Run(0.2f);
  };
  TestTables::SetConfig("TutorialPvPID", kClassic);
  sendOddAnswers();
  Tap("PanelModeSelect/btnClassicPlay");
  WaitFor("PanelPVPStageSelect");
  // The same answers arrive a second time with the stage panel open, since the lobby and the panel
  // may each react to them.
  sendOddAnswers();
  Tap("PanelPVPStageSelect/ItemBarBottom/btnHome");
  WaitFor("PanelModeSelect");
  Tap("PanelModeSelect/btnClassicPlay");
  WaitFor("PanelPVPStageSelect");
  // Reaching the matching panel shows that the whole path from lobby to match still works after
  // both rounds.
  Tap(CentredCard());
  WaitFor("PanelVSMatching");
}

// Deriving borrows the helpers only: with TEST_F, the tests of the base fixture do not run again
// for this one.
class VersusResultTest : public VersusScreensTest {
 protected:
  // A classic match won against a person, whose result offers a rematch.
  void WinAClassic() {
    // Set before the match begins, so that the offer is in place when the result arrives.
    server->offersRematch = true;
    ChooseStage("btnClassicPlay", kClassic);
    PlayChosen(GameMode::PvP_Match);
    Shoot(10);
    WaitForPayout();
    CloseOffer();
  }
};

TEST_F(VersusResultTest, BackWhileARematchIsOpenWaitsForTheLeaveAnswerOnlyOnce) {
  WinAClassic();
  EXPECT_TRUE(IsShown("PanelVSResult/btnRematch"));
  Tap("PanelVSResult/btnBack");
  // Counted before waiting for the phase: the tap sends one request, and the screen stays until
  // the answer comes.
  EXPECT_EQ(server->Count(C2GSProtocol::MatchLeave), 1);
  WaitForPhase(Phase::PvPSelect);  // the server's answer closes the screen
  // The player is on the stage panel by now, so a second notice must neither bring the result back
  // nor lead anywhere else.
  server->peer.Send(GS2CProtocol::MatchPlayerLeave, Pack_Int64{VersusServer::kPlayerId});  // once more, late
  Run(0.5f);
  EXPECT_TRUE(IsShown("PanelPVPStageSelect"));
  EXPECT_FALSE(IsShown("PanelVSResult"));
}

TEST_F(VersusResultTest, ARivalWhoLeavesAfterTheEndTurnsTheRematchIntoASearch) {
  WinAClassic();
  server->RivalAsksRematch();
  server->RivalAsksRematch();  // twice
  // The same command as in the test above, but with the rival's id: the id tells whose departure
  // it is, and this one leaves the result open with a search in place of the rematch.
  server->peer.Send(GS2CProtocol::MatchPlayerLeave, Pack_Int64{server->rival.id});
  Run(0.2f);
  EXPECT_FALSE(IsShown("PanelVSResult/btnRematch"));
  EXPECT_TRUE(IsShown("PanelVSResult/btnSearch"));
  EXPECT_EQ(TextOf("PanelVSResult/objMessageBoxOther"), "I have to go. Good game!");
  Tap("PanelVSResult/btnBack");  // no rematch left to hold: at once
  WaitForPhase(Phase::PvPSelect);
  // With the rival gone there is no rematch to give up, so the way back sends no leave request and
  // waits for no answer.
  EXPECT_EQ(server->Count(C2GSProtocol::MatchLeave), 0);
}

}  // namespace
