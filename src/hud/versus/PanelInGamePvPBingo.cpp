/*
 * Runs the bingo match's panel from the card intro to the result. OnRoundStart plays the intro
 * with the player's blocks, and the match begins once the rival's blocks arrive, with m_isStarted
 * letting that happen a single time until Init or Clear resets it. Each turn then refreshes the
 * turn mark, arrow count, heartbeat and target hints, and each score goes to the board first,
 * whose answer picks the applause. The heartbeat lowers the total sound volume, so whatever stops
 * it must also set the volume back to 1.
 */
#include "hud/versus/PanelInGamePvPBingo.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Preferences.h"
#include "core/Debug.h"
#include "core/ScoreSounds.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/MatchRecords.h"
#include "core/messages/RmiID.h"
#include "core/tables/SocialRows.h"
#include "core/tables/TableManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "hud/items/UIObjectIngame.h"
#include "hud/turn/UIObjectTurn.h"
#include "hud/versus/UIObjectBingoGameResult.h"
#include "hud/versus/UIObjectBingoIntroEff.h"
#include "hud/versus/UIObjectBingoScoreBoard.h"
#include "hud/versus/UIObjectBingoScoreEff.h"
#include "hud/versus/UIObjectBingoScoreProfile.h"
#include "hud/versus/UIObjectEmoticon.h"
#include "online/session/MessageBindings.h"
#include "play/field/FieldManager.h"
#include "play/match/InGameManager.h"
#include "play/match/ScoreUpdateData.h"
#include "play/rules/RulesBingo.h"
#include "shell/sound/SoundManager.h"

using Sound = AttachedSoundData;

namespace {

constexpr const char* kGuideCountKey = "IngameBingoTutoCount";
constexpr const char* kGuidePausedKey = "IngameBingoTutoPause";
constexpr int kLinesForHeartbeat = 2;
constexpr float kHeartbeatVolume = 0.5f;

int GuideShows() {
  const auto text = TableManager::GetConfigValue<std::string>("BingoGuidePopUpNotiCnt");
  try {
    // An empty setting gives 0, and so does text that std::stoi rejects by throwing, which turns
    // the guide off. A value of 3 lets it appear while the stored count is 0, 1 or 2.
    return text.empty() ? 0 : std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void PanelInGamePvPBingo::Init(int maxRound) {
  PanelInGamePvPTurn::Init(maxRound);
  scriptScoreBoard->Clear();
  scriptBingoResult->Clear();
  // Also hides a guide that Clear cut short, since DelayedPlay then never reached its own hiding
  // step.
  objBingoTuto->SetActive(false);
  m_isStarted = false;
  if (Preferences::HasKey(kGuideCountKey)) m_tutoCnt = Preferences::GetInt(kGuideCountKey);
}

void PanelInGamePvPBingo::BindMessages(MessageBindings& bind) const {
  PanelInGamePvPTurn::BindMessages(bind);
  bind.On(GS2CProtocol::NotifyOpponentBingoBlockInfo, eMethodSequence::Second,
          &PanelInGamePvPBingo::OnNotifyOpponentBingoBlockInfo);
}

void PanelInGamePvPBingo::OnRoundStart(const RoundInfo& /*info*/) {
  scriptScoreBoard->Activate();
  scriptScoreBoard->Clear();
  scriptIntroEff->Node().SetActive(false);
  if (const auto* match = InGameManager::Instance_noneCreate()) scriptIntroEff->DirectPlay(match->GetBingoBlockList());
}

// The rival's card: play can start. A second notice, or one after the start, changes nothing.
void PanelInGamePvPBingo::OnNotifyOpponentBingoBlockInfo(const Pack_NotifyOpponentBingoBlockInfo& packet) {
  if (m_isStarted) return;
  // The blocks must be stored before StartGame, which hands both players to the score board.
  UserManager::RivalPlayer()->AddBingoData(packet.blockList);
  StartGame();
}

void PanelInGamePvPBingo::StartGame() {
  m_isStarted = true;
  scriptScoreBoard->SetData(UserManager::LocalPlayer(), UserManager::RivalPlayer());
  scriptScoreBoard->Activate();
  scriptIntroEff->Finish();
  if (auto* match = InGameManager::Instance_noneCreate()) match->PlayGameBingo();
  // The mere presence of the pause key turns the guide off; its value is not read.
  if (!Preferences::HasKey(kGuidePausedKey) && m_tutoCnt < GuideShows()) {
    objBingoTuto->SetActive(true);
    m_guide.Stop();
    m_guide = StartSequence(DelayedPlay(kGuideSeconds));
  }
}

Sequence PanelInGamePvPBingo::DelayedPlay(float value) {
  co_await Seconds(value);
  // Counted only after the full showing, so a guide stopped early by Clear does not use up one of
  // its appearances.
  Preferences::SetInt(kGuideCountKey, ++m_tutoCnt);
  objBingoTuto->SetActive(false);
}

void PanelInGamePvPBingo::ResetTeamData(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, int maxFire) {
  // Calls the versus base directly rather than PanelInGamePvPTurn; the turn mark is activated on
  // the next line instead. The base has just set m_bRoundStarted to false, and that is the value
  // the mark receives.
  PanelInGamePvP::ResetTeamData(roundInfo, nextPlayer, maxFire);
  ActivateTurnEff(roundInfo, nextPlayer, maxFire);
  scriptIngameItem->UpdateData(nextPlayer);
  sprTimer->SetFillAmount(1);
  // A count that the match has not reset yet shows no arrows left, never fewer.
  labelFireCount->SetText(Format("{0} / {1}", std::max(maxFire - nextPlayer->GetFireCount(), 0), maxFire));

  if (auto* field = FieldManager::Instance_noneCreate()) field->ClearRecommandScore();
  // Switched off first for every turn, so a heartbeat from the previous player does not carry
  // over; it returns only if the next player, either of the two, has two lines or more.
  PlaySpecial(false);
  if (RulesBingo::GetBingoCount(*nextPlayer) >= kLinesForHeartbeat) PlaySpecial(true);
  // Hints are for the player on this device. On the rival's turn the field's old hint has already
  // been cleared above and no new one is set.
  if (!UserManager::Instance().IsLocalPlayer(nextPlayer)) return;
  for (const auto line : UIObjectBingoScoreProfile::kLineOrder) {
    const int hint = RulesBingo::GetEmptyScore(line, *nextPlayer);
    // Zero or less means that this line offers no hint; the loop goes on, so several lines can
    // each pass one.
    if (hint <= 0) continue;
    Debug::LogWarning(Format("RecommandScore = {0}", hint));
    if (auto* field = FieldManager::Instance_noneCreate()) field->SetRecommandScore(hint);
    scriptScoreBoard->SetRecommandScore(nextPlayer, hint);
  }
}

void PanelInGamePvPBingo::ActivateTurnEff(const RoundInfo& /*roundInfo*/, const PlayerPtr& nextPlayer, int argument) {
  // ResetTeamData passes maxFire as the argument, so 3 with 1 fired leaves 2.
  int curr = argument - nextPlayer->GetFireCount();
  CheckCorrectArrowCount(curr, argument);
  if (UIObjectTurn* mark = MarkOf(nextPlayer)) mark->Activate(curr, argument, nextPlayer, m_bRoundStarted);
}

void PanelInGamePvPBingo::UpdateTime(float time, float rate, bool isTurn) {
  PanelInGamePvPTurn::UpdateTime(time, rate, isTurn);
  // The bar belongs to the running turn; outside one it keeps its last fill until ResetTeamData
  // fills it again.
  if (isTurn) sprTimer->SetFillAmount(rate);
}

void PanelInGamePvPBingo::Shoot(bool isMine) {
  const auto& shooter = isMine ? UserManager::LocalPlayer() : UserManager::RivalPlayer();
  // The same threshold that started the heartbeat ends it as the arrow leaves; below it the sound
  // is left alone.
  if (RulesBingo::GetBingoCount(*shooter) >= kLinesForHeartbeat) PlaySpecial(false);
}

// The heartbeat of a player one line short of the win, over everything else.
void PanelInGamePvPBingo::PlaySpecial(bool enable) {
  SoundManager& sounds = SoundManager::Instance();
  if (enable) {
    sounds.SetTotalVolume(kHeartbeatVolume);
    sounds.PlayLoopClip(Sound::SE_HEARTBINGO, 1);
  } else {
    sounds.StopLoopClip(Sound::SE_HEARTBINGO);
    sounds.SetTotalVolume(1);
  }
}

void PanelInGamePvPBingo::OnUpdateScore(const RoundInfo& info, const PlayerPtr& player, const ScoreUpdateData* data) {
  PanelInGamePvPTurn::OnUpdateScore(info, player, data);
  // Runs even when data is null, so the board stays current although PlayScoreEff then shows
  // nothing.
  const bool bingo = scriptScoreBoard->UpdateScore();
  PlayScoreEff(data, bingo);
}

void PanelInGamePvPBingo::PlayScoreEff(const ScoreUpdateData* data, bool bingo) {
  if (!data) return;
  SoundManager& sounds = SoundManager::Instance();
  const auto& voices = CommonDefines::SOUND_SCORE_SE;
  // The score is used as an index, so one outside the table skips the voices but still gets its
  // effect and applause.
  if (data->score >= 0 && data->score < std::ssize(voices)) {
    // Any voice still sounding is cut first, so that two scores in quick succession do not talk
    // over each other. This happens for a score with is_gained set too, though no new voice
    // follows.
    if (data->score > 0) sounds.StopClip(std::vector<Sound>(voices.begin(), voices.end()));
    if (!data->is_gained && data->score > 0) sounds.PlayClip(voices[data->score]);
  }
  scriptScoreEff->UpdateScore(*data);
  const bool isTimeOut = data->arg == CommonDefines::ScoreUpdateArgument::TimeOut;
  // A 7 without is_gained and not from a time-out gets the board sound, with the bigger applause
  // if it made a bingo. A time-out, a zero or a score with is_gained set gets the no-score sound.
  if (!isTimeOut && !data->is_gained && data->score != 0) {
    sounds.PlaySE(Sound::SE_BINGOBOARD);
    sounds.PlayClip(bingo ? Sound::SE_ClapMiddle : Sound::SE_ClapNormal);
  } else {
    sounds.PlaySE(Sound::SE_BingoNoscore);
    sounds.PlayClip(Sound::SE_ClapSmall);
  }
}

// In bingo the player's balloon is always the first, and the computer does not answer.
void PanelInGamePvPBingo::PlayEmoticon(int64_t srl, Enum_Emoticon type) {
  const auto row = TableManager::GetEmoticonData(type);
  if (!row || !UserManager::Instance().GetPlayerData(srl)) return;
  const bool isMine = UserManager::Instance().IsLocalPlayer(srl);
  if (UIObjectEmoticon* balloon = BalloonAt(isMine ? 0 : 1)) {
    balloon->Activate(UserManager::Instance().GetEmotionState(srl), row);
  }
}

void PanelInGamePvPBingo::ShowPlayResult(MatchEndType endType, const PlayerPtr& winner, const PlayerPtr& loser) {
  scriptBingoResult->Play(endType, winner, loser);
}

void PanelInGamePvPBingo::Clear() {
  PanelInGamePvPTurn::Clear();
  scriptScoreBoard->Clear();
  scriptBingoResult->Clear();
  // Stopped so that the waiting sequence cannot later raise the stored count for a match that is
  // gone.
  m_guide.Stop();
  m_isStarted = false;
  SoundManager& sounds = SoundManager::Instance();
  sounds.StopLoopClip(Sound::SE_HEARTBINGO);
  // The volume is shared by all sounds, so leaving during a heartbeat would otherwise keep
  // everything at half.
  sounds.SetTotalVolume(1);
}
