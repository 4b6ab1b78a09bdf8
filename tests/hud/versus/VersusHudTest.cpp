#include "base/Format.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/widgets/Localization.h"
#include "hud/common/UIEffectManager.h"
#include "play/match/InGameManager.h"
#include "support/game/VersusDriver.h"

namespace {

// The versus HUD in matches against the scripted server.
class VersusHudTest : public VersusDriver {
 protected:
  void StartClassic(int aiLevel = 1) {
    SignInAndReachLobby();
    OfferStages();
    server->rival.aiLevel = aiLevel;
    server->rivalPoints = {7};
    Play(CommonDefines::GameMode::PvP_Match, kClassic);
  }

  int Relays() const { return server->Count(C2GSProtocol::RelayRequest); }

  void PickEmoticon(int icon) {
    Tap("InGamePvPSet/btnActivate");
    Tap(Format("InGamePvPSet/icon{0}", icon));
  }
};

TEST_F(VersusHudTest, AClassicWinFliesThePointsToTheBoardAndEndsOnTheVictoryCard) {
  StartClassic();
  EXPECT_EQ(TextOf("InGamePvPSet/cardRival/name"), server->rival.nickName);
  EXPECT_EQ(TextOf("InGamePvPSet/labelRound"), "SET 1");
  Shoot(10);
  WaitFor("InGamePvPSet/scriptSetEndEff");
  EXPECT_EQ(TextOf("InGamePvPSet/mine/points"), "10");
  WaitFor("InGamePvPSet/barWin");
  EXPECT_FALSE(IsShown("InGamePvPSet/barLose"));
  EXPECT_EQ(TextOf("InGamePvPSet/setMe1"), "10");
  EXPECT_EQ(TextOf("InGamePvPSet/setRival1"), "7");
  EXPECT_EQ(TextOf("InGamePvPSet/setMe2"), "-");
  TakePicture("VersusClassicResult");
  WaitForResult();
}

TEST_F(VersusHudTest, TwentyEmoticonsAreSentAndTheTwentyFirstOnlySaysThatNoneAreLeft) {
  StartClassic(0);
  const int before = Relays();
  for (int i = 0; i < 20; ++i) PickEmoticon(i % 6);
  Run(0.5f);
  EXPECT_EQ(Relays() - before, 20);
  EXPECT_TRUE(IsShown("InGamePvPSet/balloonLeft/normal"));
  TakePicture("VersusEmoticon");

  PickEmoticon(0);
  Run(0.5f);
  EXPECT_EQ(Relays() - before, 20);
  EXPECT_TRUE(IsShown("InGamePvPSet/balloonLeft/limit"));
  EXPECT_FALSE(IsShown("InGamePvPSet/balloonLeft/normal"));
}

TEST_F(VersusHudTest, AMutedRivalsEmoticonShowsOnlyThatItIsMuted) {
  StartClassic(0);
  server->RivalEmoticon(static_cast<int>(Enum_Emoticon::Love));
  WaitFor("InGamePvPSet/balloonRight/normal");
  EXPECT_EQ(SpriteOf("InGamePvPSet/balloonRight/sprBase"), "EmoticonLove");

  Tap("InGamePvPSet/mute1");
  EXPECT_TRUE(IsShown("InGamePvPSet/check1"));
  server->RivalEmoticon(static_cast<int>(Enum_Emoticon::Angry));
  WaitFor("InGamePvPSet/balloonRight/blocked");
  EXPECT_FALSE(IsShown("InGamePvPSet/balloonRight/normal"));
}

// Values that no client sends, and a sender that the match does not know, change nothing.
TEST_F(VersusHudTest, AnImpossibleEmoticonIsIgnored) {
  StartClassic(0);
  for (const int value : {-1, 6, 99}) server->RivalEmoticon(value);
  server->peer.Send(GS2CProtocol::RelayResult, CommonDefines::RelayProtocol::OnNextShot, int64_t{12345}, 1);
  Run(1);
  EXPECT_FALSE(IsShown("InGamePvPSet/balloonRight"));
  EXPECT_FALSE(IsShown("InGamePvPSet/balloonLeft"));
  Shoot(10);
  WaitForResult();
}

TEST_F(VersusHudTest, ARivalWhoLeavesLosesOnTheShortCardThatSaysSo) {
  StartClassic(0);
  server->RivalLeaves();
  WaitFor("InGamePvPSet/barWin");
  EXPECT_EQ(TextOf("InGamePvPSet/subWin"), Localization::Get("IngameResult_Quit"));
  TakePicture("VersusRivalLeft");
  WaitForResult();
}

}  // namespace

namespace {

// The rules before the first bingo match: however the player closes them, the entry goes on.
class BingoRulesTest : public VersusHudTest {
 protected:
  void EnterBingoForTheFirstTime() {
    SignInAndReachLobby();
    OfferStages();
    server->holdsEntry = true;
    Enter(CommonDefines::GameMode::PvP_Bingo, kBingo);
    WaitFor("PanelPopupBingoInfo/objStep1");
  }
  bool HasAskedToEnter() {
    return RunUntil([&] { return server->Count(C2GSProtocol::MatchEnterRequest) == 1; });
  }
};

TEST_F(BingoRulesTest, ReadingBothPagesGoesOnIntoMatchmaking) {
  EnterBingoForTheFirstTime();
  TakePicture("BingoRules");
  Tap("PanelPopupBingoInfo/btnNext1");
  EXPECT_TRUE(IsShown("PanelPopupBingoInfo/objStep2"));
  EXPECT_FALSE(IsShown("PanelPopupBingoInfo/objStep1"));
  Tap("PanelPopupBingoInfo/btnNext2");
  EXPECT_TRUE(HasAskedToEnter());
}

TEST_F(BingoRulesTest, TheCloseButtonDoesNotLeaveTheEntryWaitingForEver) {
  EnterBingoForTheFirstTime();
  Tap("PanelPopupBingoInfo/btnClose");
  EXPECT_TRUE(HasAskedToEnter());
}

TEST_F(BingoRulesTest, TheBackKeyTurnsThePageAndThenCloses) {
  EnterBingoForTheFirstTime();
  PressBack();
  EXPECT_TRUE(IsShown("PanelPopupBingoInfo/objStep2"));
  EXPECT_EQ(server->Count(C2GSProtocol::MatchEnterRequest), 0);
  PressBack();
  EXPECT_TRUE(HasAskedToEnter());
}

}  // namespace

namespace {

class VersusModesHudTest : public VersusHudTest {
 protected:
  void SetUp() override {
    VersusHudTest::SetUp();
    SignInAndReachLobby();
    OfferStages();
  }
};

TEST_F(VersusModesHudTest, ARushCountsDownAndEndsOnBothTotals) {
  server->rivalPause = 5;
  Play(CommonDefines::GameMode::PvP_ShootingRace, kRush);
  Shoot(9);
  WaitForState(GameState::WaitForShot);
  EXPECT_EQ(TextOf("IngamePvpRush/mine/points"), "9");
  const int shown = std::stoi(TextOf("IngamePvpRush/labelTimer"));
  EXPECT_TRUE(shown >= 0 && shown <= 20) << shown;  // whole seconds of either clock
  Shoot(10);
  WaitFor("IngamePvpRush/objRoundEndEff", 30);
  // The round end has reset the shared layer: a further set would aim with the panel's camera.
  ASSERT_NE(UIEffectManager::Instance(), nullptr);
  EXPECT_NE(UIEffectManager::Instance()->UICamera(), nullptr);
  WaitFor("IngamePvpRush/win0");
  EXPECT_EQ(TextOf("IngamePvpRush/total0"), "19");
  EXPECT_EQ(TextOf("IngamePvpRush/total1"), "16");
  EXPECT_TRUE(IsShown("IngamePvpRush/barWin"));
  TakePicture("VersusRushResult");
  WaitForResult();
}

TEST_F(VersusModesHudTest, ARandomFieldCountsTheFirstShootersShots) {
  server->rival.aiLevel = 1;
  server->rivalPoints = {10, 10};
  Play(CommonDefines::GameMode::PvP_Match, kRandom);
  EXPECT_EQ(TextOf("IngamePvpRandom/labelMaxRound"), "2");
  EXPECT_EQ(TextOf("IngamePvpRandom/labelRound"), "1");  // the player shoots first
  Shoot(9);
  WaitForState(GameState::WaitForShot);
  ASSERT_TRUE(RunUntil([] { return Match().IsTurnPlayer(Me().SessionID); }));
  WaitForState(GameState::WaitForShot);
  EXPECT_EQ(TextOf("IngamePvpRandom/labelRound"), "2");
  Shoot(9);
  WaitFor("IngamePvpRandom/barLose");
  EXPECT_EQ(TextOf("IngamePvpRandom/total0"), "18");
  TakePicture("VersusRandomResult");
  WaitForResult();
}

TEST_F(VersusModesHudTest, AClassicShootoffAnnouncesItselfAndEndsOnTheShootoffCard) {
  server->rival.aiLevel = 1;
  server->rivalPoints = {9, kMiss};
  Play(CommonDefines::GameMode::PvP_Match, kClassic);
  Shoot(9);
  WaitFor("InGamePvPSet/shootOff");
  TakePicture("VersusShootoff");
  WaitFor("InGamePvPSet/objShootOffDesc");
  EXPECT_TRUE(IsShown("InGamePvPSet/objShootoffState"));
  ASSERT_TRUE(RunUntil([] { return IsMyTurn(); }));
  Shoot(10);
  WaitFor("InGamePvPSet/barWin");
  EXPECT_EQ(TextOf("InGamePvPSet/subWin"), Localization::Get("IngameResult_ShootOffWin"));
  WaitForResult();
}

TEST_F(VersusModesHudTest, AShootoffThatBothMissIsShownAsADraw) {
  server->rivalPoints = {9, kMiss};
  Play(CommonDefines::GameMode::PvP_Match, kClassic);
  Shoot(9);
  ASSERT_TRUE(RunUntil([] { return Match().GetRoundInfo().set_count == 1; }));
  WaitForState(GameState::WaitForShot);
  Shoot(kMiss);
  WaitFor("InGamePvPSet/barDraw", 30);
  EXPECT_FALSE(IsShown("InGamePvPSet/barWin"));
  EXPECT_FALSE(IsShown("InGamePvPSet/win0"));
  EXPECT_FALSE(IsShown("InGamePvPSet/win1"));
  WaitForResult();
}

}  // namespace
