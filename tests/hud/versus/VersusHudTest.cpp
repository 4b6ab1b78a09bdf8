/*
 * Plays whole versus matches against a scripted server and checks what the HUD shows on the way:
 * points, turns, emoticons, bingo boards, notices and the closing cards. A test scripts the rival
 * through `server`, enters a mode, shoots, and then waits for named nodes, since answers and
 * animations take further frames. The fixtures build on one another: one starts a classic match,
 * the next signs in ahead of each test for the other modes, and the last deals the bingo boards.
 * Some tests skip the match flow and play a result card directly, to reach endings that a normal
 * match does not give.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "base/Base64.h"
#include "base/Format.h"
#include "base/Preferences.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/MatchRecords.h"
#include "core/tables/StageRows.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "hud/common/UIEffectManager.h"
#include "hud/versus/PanelInGamePvP.h"
#include "hud/versus/UIObjectBingoGameResult.h"
#include "hud/versus/UIObjectBingoIntroEff.h"
#include "hud/versus/UIObjectGameResult.h"
#include "hud/versus/UIObjectMatchGameResult.h"
#include "hud/versus/UIObjectRushGameResult.h"
#include "play/field/FieldManager.h"
#include "play/field/TargetObject.h"
#include "play/match/EventManager.h"
#include "play/match/InGameManager.h"
#include "play/phases/PhaseManager.h"
#include "play/shooting/ShooterManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanel.h"
#include "support/base/LoopbackServer.h"
#include "support/core/TestTables.h"
#include "support/game/VersusDriver.h"

namespace {

// The versus HUD in matches against the scripted server.
class VersusHudTest : public VersusDriver {
 protected:
  // Signs in, offers the stages and starts a classic match in which the rival's shot is worth 7,
  // so a 10 wins the set. The tests about the computer opponent keep level 1; those that send the
  // rival's emoticons or his leaving by hand pass 0.
  void StartClassic(int aiLevel = 1) {
    SignInAndReachLobby();
    OfferStages();
    server->rival.aiLevel = aiLevel;
    server->rivalPoints = {7};
    Play(CommonDefines::GameMode::PvP_Match, kClassic);
  }

  // The total since the server started, so a test takes a reading first and compares the
  // difference.
  int Relays() const { return server->Count(C2GSProtocol::RelayRequest); }

  // Both connection notices at once, the player's and the rival's, stand clear of the target, over it or under it. The
  // player's low one keeps a finger's breadth, in the interface's units, from the button `beside` it on the left.
  void ExpectBothNoticesClearOfTheTarget(std::string_view picture, const char* beside = nullptr) {
    PopupUI::Instance().NetworkOffline(true);
    PopupUI::Instance().NetworkOffline(false);
    Run(1);
    const TargetObject& target = *FieldManager::Required().GetActivatedObject();
    const Camera& eye = ShooterManager::Required().GameCamera();
    // Half the target's height above and below its middle, projected to the screen, gives the band
    // that the notices have to keep out of.
    const Vec3 middle = target.transCenter->Position(), half(0, target.height / 2, 0);
    const float top = eye.WorldToScreen(middle + half).y, bottom = eye.WorldToScreen(middle - half).y;
    for (const char* path : {"PanelPopUpFloating/anim", "PanelPopUpfloatingIngame/anim"}) {
      const SceneObject& notice = Shown(path);
      const Rect rect = notice.GetComponent<Widget>()->LocalRect();
      const float low = UIRoot::LocalToScreen(notice, rect.Min()).y, high = UIRoot::LocalToScreen(notice, rect.Max()).y;
      // Screen y grows upwards. With a target from 400 to 800, a notice from 820 to 900 stands
      // above it and passes; one from 780 to 900 overlaps and fails both halves of the test.
      EXPECT_TRUE(low > top || high < bottom)
          << path << " from " << low << " to " << high << ", the target from " << bottom << " to " << top;
    }
    if (beside) {
      const SceneObject& notice = Shown("PanelPopUpFloating/anim");
      const SceneObject& button = Shown(beside);
      const float left = UIRoot::LocalToScreen(notice, notice.GetComponent<Widget>()->LocalRect().Min()).x;
      const float right = UIRoot::LocalToScreen(button, button.GetComponent<Widget>()->LocalRect().Max()).x;
      // The gap is measured in screen pixels and scaled to the interface's width. 40 pixels on a
      // screen 1080 wide, with an interface 720 wide, are about 26.7 units, which is enough.
      EXPECT_GT((left - right) * UIRoot::Of(notice)->Size().x / Screen::Size().x, 24);
    }
    TakePicture(picture);
    PopupUI::Instance().ClearNetworkStates();
  }

  // Opens the menu anew for each pick. Icons count from 0 to 5.
  void PickEmoticon(int icon) {
    Tap("InGamePvPSet/btnActivate");
    Tap(Format("InGamePvPSet/icon{0}", icon));
  }
};

// One set decides this match: the player's 10 against the scripted 7.
TEST_F(VersusHudTest, AClassicWinFliesThePointsToTheBoardAndEndsOnTheVictoryCard) {
  StartClassic();
  EXPECT_EQ(TextOf("InGamePvPSet/cardRival/name"), server->rival.nickName);
  EXPECT_EQ(TextOf("InGamePvPSet/labelRound"), "SET 1");
  Shoot(10);
  WaitFor("InGamePvPSet/scriptSetEndEff");
  EXPECT_EQ(TextOf("InGamePvPSet/mine/points"), "10");
  Run(0.5f);
  TakePicture("VersusSetEnd");
  WaitFor("InGamePvPSet/barWin");
  EXPECT_FALSE(IsShown("InGamePvPSet/barLose"));
  EXPECT_EQ(TextOf("InGamePvPSet/setMe1"), "10");
  EXPECT_EQ(TextOf("InGamePvPSet/setRival1"), "7");
  // A set that was not played shows a dash, not a zero.
  EXPECT_EQ(TextOf("InGamePvPSet/setMe2"), "-");
  Run(2);  // the sets' trophies are counted
  EXPECT_EQ(TextOf("InGamePvPSet/trophies0"), "1");
  EXPECT_EQ(TextOf("InGamePvPSet/trophies1"), "0");
  TakePicture("VersusClassicResult");
  WaitForResult();
}

TEST_F(VersusHudTest, TwentyEmoticonsAreSentAndTheTwentyFirstOnlySaysThatNoneAreLeft) {
  StartClassic(0);
  Tap("InGamePvPSet/btnActivate");
  EXPECT_TRUE(IsShown("InGamePvPSet/objMenu"));
  Run(0.5f);
  TakePicture("VersusEmoticonMenu");
  // PickEmoticon opens the menu itself, so the loop has to begin with it closed.
  Tap("InGamePvPSet/btnClose");
  const int before = Relays();
  // The remainder runs through the six icons again and again: pick 5 sends icon 5, pick 6 starts
  // over at 0.
  for (int i = 0; i < 20; ++i) PickEmoticon(i % 6);
  Run(0.5f);
  EXPECT_EQ(Relays() - before, 20);
  EXPECT_TRUE(IsShown("InGamePvPSet/balloonLeft/normal"));
  TakePicture("VersusEmoticon");

  PickEmoticon(0);
  Run(0.5f);
  // The count has not moved: the limit is applied before anything is sent, and the balloon changes
  // from its normal face to the limit one.
  EXPECT_EQ(Relays() - before, 20);
  EXPECT_TRUE(IsShown("InGamePvPSet/balloonLeft/limit"));
  EXPECT_FALSE(IsShown("InGamePvPSet/balloonLeft/normal"));
}

TEST_F(VersusHudTest, AMutedRivalsEmoticonShowsOnlyThatItIsMuted) {
  StartClassic(0);
  server->RivalEmoticon(static_cast<int>(Enum_Emoticon::Love));
  WaitFor("InGamePvPSet/balloonRight/normal");
  EXPECT_EQ(SpriteOf("InGamePvPSet/balloonRight/sprBase"), "EmoticonLove");

  // Muting does not drop the rival's emoticon without a trace: his balloon still opens, but with
  // the blocked face in place of the picture.
  Tap("InGamePvPSet/mute1");
  EXPECT_TRUE(IsShown("InGamePvPSet/check1"));
  server->RivalEmoticon(static_cast<int>(Enum_Emoticon::Angry));
  WaitFor("InGamePvPSet/balloonRight/blocked");
  EXPECT_FALSE(IsShown("InGamePvPSet/balloonRight/normal"));
}

// Values that no client sends, and a sender that the match does not know, change nothing.
TEST_F(VersusHudTest, AnImpossibleEmoticonIsIgnored) {
  StartClassic(0);
  // The valid icons are 0 to 5, so -1 and 6 lie just outside either end.
  for (const int value : {-1, 6, 99}) server->RivalEmoticon(value);
  // Well formed, but sent in the name of a session that belongs to neither player.
  server->peer.Send(GS2CProtocol::RelayResult, CommonDefines::RelayProtocol::OnNextShot, int64_t{12345}, 1);
  Run(1);
  EXPECT_FALSE(IsShown("InGamePvPSet/balloonRight"));
  EXPECT_FALSE(IsShown("InGamePvPSet/balloonLeft"));
  // Playing on to the result shows that the turn order survived the stray messages too.
  Shoot(10);
  WaitForResult();
}

TEST_F(VersusHudTest, ARivalWhoLeavesLosesOnTheShortCardThatSaysSo) {
  StartClassic(0);
  server->RivalLeaves();
  WaitFor("InGamePvPSet/barWin");
  EXPECT_EQ(TextOf("InGamePvPSet/subWin"), Localization::Get("IngameResult_Quit"));
  Run(1);  // the card has sprung in
  TakePicture("VersusRivalLeft");
  WaitForResult();
  server->RivalEmoticon(static_cast<int>(Enum_Emoticon::Cry));  // too late for a match that is over
  Run(1);
  // A late relay must not bring the closed HUD back.
  EXPECT_FALSE(IsShown("InGamePvPSet"));
}

}  // namespace

namespace {

// The rules before the first bingo match: however the player closes them, the entry goes on.
class BingoRulesTest : public VersusHudTest {
 protected:
  // Stops on the first page of the rules, before a request to enter has gone out, so each test can
  // close them in its own way.
  void EnterBingoForTheFirstTime() {
    SignInAndReachLobby();
    OfferStages();
    server->holdsEntry = true;
    Enter(CommonDefines::GameMode::PvP_Bingo, kBingo);
    WaitFor("PanelPopupBingoInfo/objStep1");
  }
  // Runs the game until the server has counted exactly one request. It is false if that count is
  // not seen in time.
  bool HasAskedToEnter() {
    return RunUntil([&] { return server->Count(C2GSProtocol::MatchEnterRequest) == 1; });
  }
};

TEST_F(BingoRulesTest, ReadingBothPagesGoesOnIntoMatchmaking) {
  EnterBingoForTheFirstTime();
  Run(1);  // the popup has come in
  TakePicture("BingoRules");
  Tap("PanelPopupBingoInfo/btnNext1");
  EXPECT_TRUE(IsShown("PanelPopupBingoInfo/objStep2"));
  EXPECT_FALSE(IsShown("PanelPopupBingoInfo/objStep1"));
  TakePicture("BingoRulesPage2");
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
  // The first press only turns the page. A request at this point would mean that the rules were
  // closed too early.
  EXPECT_EQ(server->Count(C2GSProtocol::MatchEnterRequest), 0);
  PressBack();
  EXPECT_TRUE(HasAskedToEnter());
}

}  // namespace

namespace {

// Signs in and offers the stages for each test, which then scripts the rival and enters its mode
// directly. StartClassic does its own sign-in, so the tests here do not use it.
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
  // The conversion throws on text that does not begin with a number, so an empty timer label fails
  // the test as well.
  const int shown = std::stoi(TextOf("IngamePvpRush/labelTimer"));
  EXPECT_TRUE(shown >= 0 && shown <= 20) << shown;  // whole seconds of either clock
  Shoot(10);
  WaitFor("IngamePvpRush/objRoundEndEff", 30);
  // The round end has reset the shared layer: a further set would aim with the panel's camera.
  ASSERT_NE(UIEffectManager::Instance(), nullptr);
  EXPECT_NE(UIEffectManager::Instance()->UICamera(), nullptr);
  WaitFor("IngamePvpRush/win0");
  // The card adds up the shots of the whole rush: 9 + 10 = 19 beats the rival's 16.
  EXPECT_EQ(TextOf("IngamePvpRush/total0"), "19");
  EXPECT_EQ(TextOf("IngamePvpRush/total1"), "16");
  EXPECT_TRUE(IsShown("IngamePvpRush/barWin"));
  Run(1);  // the card has sprung in
  TakePicture("VersusRushResult");
  WaitForResult();
}

TEST_F(VersusModesHudTest, ARandomFieldCountsTheFirstShootersShots) {
  server->rival.aiLevel = 1;
  // The rival's 10 + 10 = 20 beats the player's 9 + 9 = 18, so this match ends on the losing card.
  server->rivalPoints = {10, 10};
  Play(CommonDefines::GameMode::PvP_Match, kRandom);
  EXPECT_EQ(TextOf("IngamePvpRandom/labelMaxRound"), "2");
  EXPECT_EQ(TextOf("IngamePvpRandom/labelRound"), "1");  // the player shoots first
  Shoot(9);
  WaitForState(GameState::WaitForShot);
  // The state alone does not tell whose turn it is. The test therefore waits for the player's turn
  // first and then for the state again; otherwise the label could be read while the rival is still
  // shooting.
  ASSERT_TRUE(RunUntil([] { return Match().IsTurnPlayer(Me().SessionID); }));
  WaitForState(GameState::WaitForShot);
  EXPECT_EQ(TextOf("IngamePvpRandom/labelRound"), "2");
  Shoot(9);
  WaitFor("IngamePvpRandom/barLose");
  EXPECT_EQ(TextOf("IngamePvpRandom/total0"), "18");
  WaitFor("IngamePvpRandom/win1");  // the winner's trophy
  Run(1);
  TakePicture("VersusRandomResult");
  WaitForResult();
}

// A plain function with a global counter, so that the same pointer can be registered and later
// taken off again. The test sets the counter to 0 before it listens.
int g_cutSceneEnds = 0;
void CountCutSceneEnd() { ++g_cutSceneEnds; }

// A round end still waiting when the HUD is cleared ends no cut scene after the match has gone.
TEST_F(VersusModesHudTest, ARandomFieldsRoundEndWaitingWhenTheHudClearsEndsNoCutScene) {
  server->rivalPoints = {10, 10};
  Play(CommonDefines::GameMode::PvP_Match, kRandom);
  g_cutSceneEnds = 0;
  EventManager::SetRoundEndCSEndEvent(&CountCutSceneEnd, true);
  // Raises the round end directly, without a shot, so that the HUD can be cleared while the effect
  // is still on screen.
  EventManager::ExecuteEvent_RoundEnd(0, true, nullptr, false);
  EXPECT_TRUE(IsShown("IngamePvpRandom/objRoundEndEff"));
  Panel<PanelInGamePvP>("IngamePvpRandom").Clear();
  // Long enough for a round end that outlived the clearing to come due and be counted.
  Run(4);
  EXPECT_EQ(g_cutSceneEnds, 0);
  // The event is static and would otherwise keep the listener after this test.
  EventManager::SetRoundEndCSEndEvent(&CountCutSceneEnd, false);
}

TEST_F(VersusModesHudTest, AClassicShootoffAnnouncesItselfAndEndsOnTheShootoffCard) {
  server->rival.aiLevel = 1;
  // The rival ties the set at 9 to 9 and then misses, so the player's 10 in the shootoff wins.
  server->rivalPoints = {9, kMiss};
  Play(CommonDefines::GameMode::PvP_Match, kClassic);
  Shoot(9);
  WaitFor("InGamePvPSet/shootOff");
  TakePicture("VersusShootoff");
  WaitFor("InGamePvPSet/objShootOffDesc");
  EXPECT_TRUE(IsShown("InGamePvPSet/objShootoffState"));
  // The announcement comes before anybody's turn, so the shot waits until the bow is the player's.
  ASSERT_TRUE(RunUntil([] { return IsMyTurn(); }));
  TakePicture("VersusShootoffTurn");
  Shoot(10);
  WaitFor("InGamePvPSet/barWin");
  EXPECT_EQ(TextOf("InGamePvPSet/subWin"), Localization::Get("IngameResult_ShootOffWin"));
  WaitForResult();
}

TEST_F(VersusModesHudTest, AShootoffThatBothMissIsShownAsADraw) {
  server->rivalPoints = {9, kMiss};
  Play(CommonDefines::GameMode::PvP_Match, kClassic);
  Shoot(9);
  // The set count goes to 1 once the tied set is over. Waiting for it makes sure that the miss
  // below falls in the shootoff and not in the first set.
  ASSERT_TRUE(RunUntil([] { return Match().GetRoundInfo().set_count == 1; }));
  WaitForState(GameState::WaitForShot);
  Shoot(kMiss);
  WaitFor("InGamePvPSet/barDraw", 30);
  EXPECT_FALSE(IsShown("InGamePvPSet/barWin"));
  Run(1);
  TakePicture("VersusDraw");
  // A draw marks neither side as the winner.
  EXPECT_FALSE(IsShown("InGamePvPSet/win0"));
  EXPECT_FALSE(IsShown("InGamePvPSet/win1"));
  WaitForResult();
}

}  // namespace

namespace {

class BingoHudTest : public VersusModesHudTest {
 protected:
  static constexpr int kBingoField = 1002;  // the shipped field of the bingo face

  // Deals the usual boards, lets `change` replace any of them, and only then starts the match, so
  // a test's own boards and points are in place before play.
  void PlayBingo(const std::function<void()>& change = {}) {
    server->rival.aiLevel = 1;
    // The rival's board holds nothing but 9, a number that his scripted shots do not hit, so his
    // side stays unmarked unless a test says otherwise.
    server->rivalBoard.assign(16, 9);
    server->rivalPoints = {2, 4, 6, 8};
    board = {1, 2, 3, 4, 5, 6, 7, 8, 1, 2, 3, 4, 5, 6, 7, 8};  // four rows from eight numbers
    // The default is an empty function, and calling one throws.
    if (change) change();
    AllowError("An analytics event needs a category and an action");
    Play(CommonDefines::GameMode::PvP_Bingo, kBingo);
  }
  // Takes the player's next turn, however long the rival's shot lasts. If the turn does not come,
  // the assertion reports the number and leaves the helper before shooting.
  void ShootOnMyTurn(int number) {
    ASSERT_TRUE(RunUntil([] { return IsMyTurn(); })) << number;
    Shoot(number);
  }
};

// The shots alternate: the player's 1, 3 and 5 with the rival's 2, 4 and 6 between them. Numbers
// hit by either side count on the player's board, which is how three shots of his own are enough
// to win.
TEST_F(BingoHudTest, TheCardsCallEveryNumberDrawTheLinesAndEndOnTheLineMarks) {
  PlayBingo();
  EXPECT_EQ(server->ChosenBingoBoard(), 0);
  EXPECT_EQ(TextOf("InGamePvPBingo/boardMine/num0"), "1");
  EXPECT_EQ(TextOf("InGamePvPBingo/boardRival/num15"), "9");
  EXPECT_EQ(TextOf("InGamePvPBingo/labelFireCount"), "1 / 1");
  TakePicture("BingoPlay");

  // 1 stands at places 0 and 8 of the player's board, so the mark is expected at 8.
  ShootOnMyTurn(1);
  // A number that stands twice on a board, as on this one, is marked where it stands last.
  ASSERT_TRUE(RunUntil([&] { return IsShown("InGamePvPBingo/boardMine/called8"); }));
  // The called 1 is nowhere on a board full of 9s.
  for (int i = 0; i < 16; ++i) EXPECT_FALSE(IsShown(Format("InGamePvPBingo/boardRival/called{0}", i))) << i;
  ShootOnMyTurn(3);
  ShootOnMyTurn(5);
  WaitFor("InGamePvPBingo/barWin");
  for (const char* mark : {"mark00", "mark01", "mark02"}) EXPECT_TRUE(IsShown(Format("InGamePvPBingo/{0}", mark)));
  // The first digit is the side, so the rival has not earned even his first line mark.
  EXPECT_FALSE(IsShown("InGamePvPBingo/mark10"));
  EXPECT_TRUE(IsShown("InGamePvPBingo/resultBoard0/line0"));
  Run(1);  // the card has sprung in
  TakePicture("BingoResult");
  WaitForResult();
  // The rival's board once more, after the match: nothing is listening, and nothing starts.
  server->peer.Send(GS2CProtocol::NotifyOpponentBingoBlockInfo, Pack_NotifyOpponentBingoBlockInfo{1, board});
  Run(1);
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::PvPMatcting));
}

// With the numbers in order, place n holds n + 1. The rival's 2 falls between the player's 1 and
// 3, which leaves only place 3, the number 4, open in the first row.
TEST_F(BingoHudTest, TheNumberThatCompletesALineBlinksOnThePlayersTurn) {
  PlayBingo([this] {
    board = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    server->rivalPoints = {2, 10, 11, 12};
  });
  ShootOnMyTurn(1);
  ShootOnMyTurn(3);
  // 1, 2 and 3 are called on the first row: 4 completes it.
  ASSERT_TRUE(RunUntil([] { return IsMyTurn(); }));
  // A blinking hint may be off at any one step, so the test watches for up to two seconds.
  EXPECT_TRUE(RunUntil([&] { return IsShown("InGamePvPBingo/boardMine/hint3"); }, 2));
  EXPECT_FALSE(IsShown("InGamePvPBingo/boardRival/hint3"));
}

// A board that the server sends too long fills the card and no more; one sent twice changes nothing.
TEST_F(BingoHudTest, ARivalsBoardThatIsTooLongOrComesTwiceIsHarmless) {
  PlayBingo([this] {
    // Twenty numbers for sixteen places: the last place shows 21 + 15 = 36, and 37 to 40 are left
    // out.
    server->rivalBoard = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40};
  });
  EXPECT_EQ(TextOf("InGamePvPBingo/boardRival/num15"), "36");
  server->peer.Send(GS2CProtocol::NotifyOpponentBingoBlockInfo,
                    Pack_NotifyOpponentBingoBlockInfo{1, std::vector<uint16_t>(16, 77)});
  Run(1);
  // The second board is all 77, so a 21 in the first place proves that the first board stayed,
  // both on the card and in the rival's stored data.
  EXPECT_EQ(TextOf("InGamePvPBingo/boardRival/num0"), "21");
  EXPECT_EQ(UserManager::RivalPlayer()->GetBingoData().front(), 21);
}

// The log of the chosen board names the rows that it has, and no more.
TEST_F(BingoHudTest, AShortBoardIsLoggedOnlyAsFarAsItGoes) {
  board = {1, 2, 3, 4, 5, 6};
  server->rival.aiLevel = 1;
  server->ServeBingoBoards(board);
  Enter(CommonDefines::GameMode::PvP_Bingo, kBingo);
  Step();
  // The rules come up only while the player has not seen them, so both ways in are handled.
  if (IsShown("PanelPopupBingoInfo")) ReadTheBingoRules();
  ASSERT_TRUE(RunUntil([&] { return server->ChosenBingoBoard() == 0; }));
  // Six numbers make one full row of four and a rest of two. The full row is logged once and the
  // rest is not logged as a row, though the card still shows the 6 in its place.
  EXPECT_EQ(CountLogged("[1][2][3][4]"), 1);
  EXPECT_EQ(CountLogged("[5][6]"), 0);
  EXPECT_EQ(TextOf("InGamePvPBingo/boardMine/num5"), "6");
}

}  // namespace

namespace {

// The bingo face: sixteen rings, 16 in the middle, and an arrow stays in it.
TEST_F(BingoHudTest, TheBingoFaceCallsEachOfItsSixteenNumbers) {
  // The preset has to name the field before the match starts, since the target is built from it.
  TestTables::Edit<TableHeader_BingoStagePreset>(1, [](auto& preset) { preset.FieldID = kBingoField; });
  PlayBingo([this] { board = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}; });
  const TargetObject* face = FieldManager::Required().GetActivatedObject();
  ASSERT_NE(face, nullptr);
  EXPECT_TRUE(face->IsStopArrowMoving());
  // The board runs from 1 to 16 in order, so 13 is marked at place 12 and 16 at place 15.
  ShootOnMyTurn(13);
  ASSERT_TRUE(RunUntil([&] { return IsShown("InGamePvPBingo/boardMine/called12"); }));
  // On this face the ring's number is also the score that is recorded for the shot.
  EXPECT_EQ(Me().GetScoreAt(0), 13);
  ShootOnMyTurn(16);
  ASSERT_TRUE(RunUntil([&] { return IsShown("InGamePvPBingo/boardMine/called15"); }));
  TakePicture("BingoFace");
}

}  // namespace

namespace {

// Finds a component by panel and node name whether or not it is on screen, so cards of a mode that
// is not being played can be tested too. A missing panel, node or component throws, which fails
// the test at once. Inside the template, `Widget` is the type asked for and hides the engine's
// class of that name.
template <class Widget>
Widget& WidgetOn(std::string_view panel, std::string_view name) {
  UIPopupPanel* host = PopupUI::Instance().GetPanel(panel);
  if (!host) throw std::runtime_error("No panel");
  SceneObject* object = host->Node().FindDescendant(name);
  if (!object || !object->GetComponent<Widget>()) throw std::runtime_error("No widget");
  return *object->GetComponent<Widget>();
}

// A card chosen at once was never offered on screen, so nothing of the choice shows as play starts. A choice that shows
// ends in its order: the chosen card pulses first, and only once it has does the choice fade away.
TEST_F(BingoHudTest, TheChoiceFadesOnlyOnceTheChosenCardHasPulsed) {
  server->rival.aiLevel = 1;
  server->rivalBoard.assign(16, 9);
  AllowError("An analytics event needs a category and an action");
  server->ServeBingoBoards(board);
  Enter(CommonDefines::GameMode::PvP_Bingo, kBingo);
  Step();
  if (IsShown("PanelPopupBingoInfo")) ReadTheBingoRules();
  bool isChoiceShown = false;
  ASSERT_TRUE(RunUntil([&] {
    // Collected on every step: a choice that flashed up and went away before the first turn would
    // escape a single look at the end.
    isChoiceShown |= IsShown("InGamePvPBingo/scriptIntroEff");
    return IsMyTurn();
  }));
  Run(1);
  EXPECT_FALSE(isChoiceShown || IsShown("InGamePvPBingo/scriptIntroEff"));

  auto& intro = WidgetOn<UIObjectBingoIntroEff>("InGamePvPBingo", "scriptIntroEff");
  auto& choice = WidgetOn<Animation>("InGamePvPBingo", "scriptIntroEff");
  auto& card = WidgetOn<Animation>("InGamePvPBingo", "choice0");
  // Shows the choice by hand and ends it, since in this match it did not appear by itself.
  intro.Node().SetActive(true);
  intro.Finish();
  const float start = Time::Now();
  ASSERT_TRUE(RunUntil([&] { return choice.IsPlaying("BingoOutro"); }, 2));
  // The fade may not begin before the card's clip has run its full length; 0.02 s allows for the
  // steps in which time advances.
  EXPECT_GE(Time::Now() - start, card.State()->Length() - 0.02f);
  WaitUntilGone("InGamePvPBingo/scriptIntroEff", 2);
}

// A match end whose winner is neither player, or a draw, singles out nobody.
TEST_F(VersusHudTest, AResultWithoutAWinnerIsShownAsADrawOnEveryScreen) {
  StartClassic(0);
  auto stranger = std::make_shared<Player>();
  // Neither player has this session, so the card cannot match the winner to a side.
  stranger->SessionID = 999;
  using EndType = CommonDefines::MatchEndType;

  WidgetOn<UIObjectMatchGameResult>("InGamePvPSet", "scriptResult").Play(EndType::HasWinner, stranger, nullptr, false);
  EXPECT_TRUE(IsShown("InGamePvPSet/barDraw"));
  EXPECT_FALSE(IsShown("InGamePvPSet/win0"));
  EXPECT_FALSE(IsShown("InGamePvPSet/win1"));

  auto& rush = WidgetOn<UIObjectRushGameResult>("IngamePvpRush", "scriptResult");
  rush.Play(EndType::Draw, UserManager::RivalPlayer(), UserManager::LocalPlayer());
  // Asks for the winner's photo to grow, which after a draw must move neither photo.
  rush.PlayPhotoScaleAni();
  EXPECT_FALSE(WidgetOn<Animation>("IngamePvpRush", "photoScale1").IsPlaying());
  EXPECT_FALSE(WidgetOn<Animation>("IngamePvpRush", "photoScale0").IsPlaying());

  WidgetOn<UIObjectBingoGameResult>("InGamePvPBingo", "scriptBingoResult").Play(EndType::HasWinner, nullptr, nullptr);
  auto& bingo = *PopupUI::Instance().GetPanel("InGamePvPBingo");
  // The bingo panel is not on screen in a classic match, so the nodes' own flags are read here
  // instead of asking whether they are shown.
  EXPECT_TRUE(bingo.Node().FindDescendant("barDraw")->IsActiveSelf());
  EXPECT_FALSE(bingo.Node().FindDescendant("barWin")->IsActiveSelf());
  EXPECT_EQ(bingo.Node().FindDescendant("subDraw")->GetComponent<Label>()->GetText(),
            "Both of you have used all opportunities.");
}

// A computer opponent's photo that comes after the set result was cleared stays off its hidden card.
TEST_F(VersusHudTest, ClearingTheSetResultDropsAPhotoStillOnItsWay) {
  LoopbackServer photos;
  photos.Handle("/rival.png", [](const LoopbackServer::Request&) {
    // The delay keeps the photo on its way while the test plays the result and clears it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return LoopbackServer::Reply{
        Base64::Decode("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8DwHwAFBQIAX"
                       "8jx0gAAAABJRU5ErkJggg==")};
  });
  StartClassic();
  const std::shared_ptr<Player> rival = UserManager::RivalPlayer();
  // The photo's address has to be in place before Play, which starts the download.
  rival->FBUserID = photos.Url("/rival.png");
  auto& result = WidgetOn<UIObjectMatchGameResult>("InGamePvPSet", "scriptResult");
  result.Play(CommonDefines::MatchEndType::HasWinner, UserManager::LocalPlayer(), rival, false);
  const Picture& card = *WidgetOn<Widget>("InGamePvPSet", Format("photo{0}", rival->TeamIndex))
                             .Node()
                             .FindDescendant("picture")
                             ->GetComponent<Picture>();
  // The picture before the answer arrives, kept to compare with at the end.
  const std::shared_ptr<Texture> shown = card.GetTexture();
  result.Clear();
  // The photo server sleeps on the system clock, not on game time, so this wait is measured in
  // real time as well, with room to spare.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);  // the answer takes 0.2 s
  (void)RunUntil([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    return std::chrono::steady_clock::now() > until;
  });
  // Without this the test could pass for the wrong reason: a photo that was never requested would
  // leave the picture unchanged too.
  ASSERT_EQ(photos.Requests().size(), 1u);
  EXPECT_EQ(card.GetTexture().get(), shown.get());
}

// The simpler result card: a draw names nobody, so its trophies are the player's and the rival's.
TEST_F(VersusHudTest, TheSimpleResultCardShowsADrawFromBothPlayersAndAStrangerAsADraw) {
  StartClassic(0);
  // A card with only the nodes that the test reads: two names, three trophies a side and four draw
  // displays.
  SceneObject& root = Spawn(R"(
    <Widget component="UIObjectGameResult" objSelf="self" aniCtrl="none" objDrawDisplay="quit noPlay won lost">
      <Widget id="quit"/><Widget id="noPlay"/><Widget id="won"/><Widget id="lost"/>
      <Label id="me"/><Label id="rival"/>
      <Widget id="m1"/><Widget id="m2"/><Widget id="m3"/><Widget id="r1"/><Widget id="r2"/><Widget id="r3"/>
      <playerData labelName="me" objTrophy="m1 m2 m3"/>
      <playerData labelName="rival" objTrophy="r1 r2 r3"/>
    </Widget>)");
  auto& card = *root.GetComponent<UIObjectGameResult>();
  // Counts the lit trophies of one side, `m` for the player and `r` for the rival.
  const auto shown = [&root](std::string_view side) {
    int count = 0;
    for (int i = 1; i <= 3; ++i) count += root.FindDescendant(Format("{0}{1}", side, i))->IsActiveSelf() ? 1 : 0;
    return count;
  };
  // Totals of 2 and 1 should light two trophies and one. Play is given no players, so the card has
  // to look both of them up.
  Me().SetTotalScore(2);
  UserManager::RivalPlayer()->SetTotalScore(1);
  card.Clear();
  card.Play(CommonDefines::MatchEndType::Draw, nullptr, nullptr);
  EXPECT_EQ(shown("m"), 2);
  EXPECT_EQ(shown("r"), 1);
  EXPECT_EQ(root.FindDescendant("rival")->GetComponent<Label>()->GetText(), server->rival.nickName);

  auto stranger = std::make_shared<Player>();
  stranger->SessionID = 999;
  // Clearing first means that the trophies counted below come from the second Play and are not
  // left over from the draw.
  card.Clear();
  card.Play(CommonDefines::MatchEndType::HasWinner, stranger, nullptr);
  EXPECT_EQ(shown("m"), 2);  // read as the draw, not as a lost match's full row for the rival
  EXPECT_EQ(shown("r"), 1);
}

// After the socket login an item is the local player's, and the versus panel hears that it was spent.
TEST_F(VersusHudTest, AnItemUsedInAVersusMatchIsMarkedUsedOnItsButton) {
  constexpr int kWindBreak = 2001;
  SignInAndReachLobby();
  OfferStages();
  server->rival.aiLevel = 1;
  server->rivalPoints = {7};
  // Given after the sign-in, when the local player exists, and before play, so that the match
  // opens with the item on its button. Using one of the two leaves one.
  Me().AddItem(kWindBreak, 2);
  Play(CommonDefines::GameMode::PvP_Match, kClassic);
  ASSERT_TRUE(IsShown("InGamePvPSet/btnItem1"));
  Tap("InGamePvPSet/btnItem1");
  EXPECT_FALSE(IsShown("InGamePvPSet/btnItem1"));  // used for this turn
  EXPECT_EQ(Me().GetCount(kWindBreak), 1);
}

TEST_F(VersusHudTest, TheComputerAnswersAnEmoticonAMomentLater) {
  SignInAndReachLobby();
  OfferStages();
  TestTables::SetConfig("ReturnEmoticon", 100);
  server->rival.aiLevel = 1;
  server->rivalPoints = {7};
  Play(CommonDefines::GameMode::PvP_Match, kClassic);
  PickEmoticon(0);
  // Read straight after the pick: the answer must not come in the same moment, but within the next
  // 3.5 seconds.
  EXPECT_FALSE(IsShown("InGamePvPSet/balloonRight"));
  EXPECT_TRUE(RunUntil([&] { return IsShown("InGamePvPSet/balloonRight/normal"); }, 3.5f));
}

}  // namespace

namespace {

// The server's clock runs out on the player: the time-out shows where the points would, and the rival's turn follows.
TEST_F(VersusHudTest, ATimeOutIsShownAndTheRivalTakesTheBow) {
  StartClassic(1);
  // Replaces the 7 from StartClassic while the player still holds the bow. The rival then scores 6
  // against the 0 of the missed turn and wins the set.
  server->rivalPoints = {6};
  Run(3);
  server->TimeOut();
  // pop0 is the player's place for points, and the time-out has to appear there before the turn
  // passes on.
  ASSERT_TRUE(RunUntil([&] { return IsShown("InGamePvPSet/pop0"); }, 5));
  ASSERT_TRUE(RunUntil([&] { return IsShown("InGamePvPSet/turnRival"); }, 5));
  WaitFor("InGamePvPSet/barLose");
  EXPECT_EQ(TextOf("InGamePvPSet/setMe1"), "0");
  EXPECT_EQ(TextOf("InGamePvPSet/setRival1"), "6");
  WaitForResult();
}

}  // namespace

namespace {

TEST_F(VersusHudTest, BothConnectionNoticesStandClearOfTheTargetInASet) {
  StartClassic();
  // The classic HUD has an item button to the left of the low notice, so the gap between the two
  // is measured as well. Bingo below names no neighbour and checks only the target.
  ExpectBothNoticesClearOfTheTarget("VersusBothNotices", "InGamePvPSet/item2");
}

TEST_F(BingoHudTest, BothConnectionNoticesStandClearOfTheTargetInBingo) {
  PlayBingo();
  ExpectBothNoticesClearOfTheTarget("BingoBothNotices");
}

// From the pause popup the rules only inform: reading them to the end runs nothing and leaves the pause open.
TEST_F(BingoHudTest, TheRulesFromThePausePopupCloseWithoutACallback) {
  // Opens the rules from inside a running match, where no entry is waiting for them to close.
  PlayBingo();
  Tap("InGamePvPBingo/btnPause");
  Tap("PanelPopupPause/btnBingoInfo");
  Tap("PanelPopupBingoInfo/btnNext1");
  Tap("PanelPopupBingoInfo/btnNext2");
  WaitUntilGone("PanelPopupBingoInfo");
  EXPECT_TRUE(IsShown("PanelPopupPause"));
  // Closing the rules must not set off a new entry, so the match is still in its play phase.
  EXPECT_TRUE(PhaseManager::Required().IsCurrentPhase(CommonDefines::Phase::Play));
  EXPECT_EQ(Preferences::GetInt("IngameBingoTutoPause"), 1);  // the guide does not show again
}

}  // namespace

namespace {

// The match waits a fixed time on each of these screens, so each clip has to fit, and to call what its screen needs.
TEST_F(VersusHudTest, EveryResultAndMarkClipFitsItsWaitAndCallsItsEvents) {
  StartClassic();
  // One clip to check: where it is found, the shortest and longest it may last, and the events it
  // has to call. Equal limits, as for SetResultNoTrophy, fix the length exactly.
  struct Case {
    const char* panel;
    const char* node;
    const char* clip;  // empty for the default clip
    float atLeast, atMost;
    std::vector<std::string> events;  // in order, each at least once
  };
  const std::string scores = "OnAniEvent_ScoreEffs";
  // The three set clips differ in what they count up: SetResult calls the score effects three
  // times, SetResult2 twice, and SetResultNoTrophy goes straight to the result text without scores
  // or trophies.
  const Case cases[] = {
      {"InGamePvPSet",
       "scriptResult",
       "SetResult",
       2,
       6.5f,
       {scores, scores, scores, "OnTrophyEvent", "OnAniEvent_ShowShootOffResult", "OnAniEvent_ShowResultText",
        "OnAniEvent_PhotoScale"}},
      {"InGamePvPSet",
       "scriptResult",
       "SetResult2",
       2,
       6.5f,
       {scores, scores, "OnTrophyEvent", "OnAniEvent_ShowShootOffResult", "OnAniEvent_ShowResultText",
        "OnAniEvent_PhotoScale"}},
      {"InGamePvPSet",
       "scriptResult",
       "SetResultNoTrophy",
       2,
       2,
       {"OnAniEvent_ShowShootOffResult", "OnAniEvent_ShowResultText", "OnAniEvent_PhotoScale"}},
      {"IngamePvpRush",
       "scriptResult",
       "RushResult",
       2,
       5.5f,
       {"OnAniEvent_Score", "OnAniEvent_WinnerEffect", "OnAniEvent_WinSnd", "OnAniEvent_ShowResultText",
        "OnAniEvent_PhotoScale"}},
      {"InGamePvPBingo",
       "scriptBingoResult",
       "BingoResult",
       2,
       4.2f,
       {scores, scores, scores, "OnAniEvent_ShowResultText", "OnAniEvent_PhotoScale"}},
      {"InGamePvPBingo",
       "scriptBingoResult",
       "SetResultNoTrophy",
       2,
       2,
       {"OnAniEvent_ShowResultText", "OnAniEvent_PhotoScale"}},
      {"InGamePvPSet", "turnMine", "TurnMark", 0, 1.7f, {}},
      {"IngamePvpRush", "objStartEff", "", 0, 2, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0}/{1} {2}", c.panel, c.node, c.clip));
    auto& animation = WidgetOn<Animation>(c.panel, c.node);
    // An empty name has a zero as its first character, which selects the default clip.
    const auto clip = *c.clip ? animation.State(c.clip)->clip : animation.DefaultClip();
    ASSERT_NE(clip, nullptr);
    EXPECT_GE(clip->length, c.atLeast);
    EXPECT_LE(clip->length, c.atMost);
    std::vector<std::string> called;
    for (const auto& cue : clip->events) {
      // An event placed after the end of its clip would not be reached in playback.
      EXPECT_LE(cue.time, clip->length) << cue.method;
      called.push_back(cue.method);
    }
    // Looks for the expected events as a subsequence: others may stand between them, but the order
    // must hold. For a, a, b the calls a, x, a, b pass and a, b, a fail.
    auto at = called.begin();
    for (const std::string& event : c.events) {
      at = std::find(at, called.end(), event);
      ASSERT_NE(at, called.end()) << event;
      // Steps past the match, so that one call cannot answer for two entries: three score effects
      // in the table need three in the clip.
      ++at;
    }
  }
}

}  // namespace
