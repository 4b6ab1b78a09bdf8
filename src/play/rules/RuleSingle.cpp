/*
 * Grades a solo stage. The goals are looked up once, when the game is set up, and the turn
 * player's total is measured against them after a shot or when a result is asked for. A subclass
 * supplies the goals through FindGoals; without them the grade is None, so only the time or the
 * arrows end the set.
 */
#include "play/rules/RuleSingle.h"

#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/tables/FieldRows.h"
#include "play/match/IngameData.h"

using CommonDefines::ScoreGrade;

void RuleSingle::SetGameEnv(const IngameData& data, const TableHeader_FieldData& field, Players players) {
  PlayRule::SetGameEnv(data, field, std::move(players));
  m_defaultPos = LoadPosition(field.DefaultPlayerPos);

  // A lesson has no goals: the selected stage is left over from other play, and reaching its gold would end the lesson.
  const bool isLesson = data.tuto_type != CommonDefines::TutorialType::None;
  m_goals = isLesson ? std::nullopt : FindGoals(GlobalData::Instance().selected_stage_index);
}

PlayRule::PlayStep RuleSingle::ProcessShotEnd(const Player& player, bool isRoundTimeout, bool /*isGameEnd*/) const {
  if (isRoundTimeout || GetResultScoreState() == ScoreGrade::Gold) return PlayStep::ChangeSet;
  // A limit of 0 or less means no limit on arrows. With a limit of 3, a fire count of 2 gives
  // NextShot and a count of 3 gives ChangeSet.
  const bool hasArrows = m_nMaxFireCount <= 0 || player.GetFireCount() < m_nMaxFireCount;
  return hasArrows ? PlayStep::NextShot : PlayStep::ChangeSet;
}

bool RuleSingle::IsLastItem() const {
  return GlobalData::Instance().IsNetPlay() && GetResultScoreState() == ScoreGrade::None;
}

ScoreGrade RuleSingle::GetResultScoreState() const {
  const PlayerPtr player = GetTurnPlayer();
  if (!m_goals || !player) return ScoreGrade::None;

  const int points = player->GetTotalScore();
  // The highest goal is tested first, because a total that reaches gold reaches the lower goals
  // too.
  if (points >= m_goals->gold) return ScoreGrade::Gold;
  if (points >= m_goals->silver) return ScoreGrade::Silver;
  return points >= m_goals->bronze ? ScoreGrade::Bronze : ScoreGrade::None;
}

std::optional<Enum_ConstraintType> RuleSingle::GetConstraintType() const {
  return m_goals ? std::optional(m_goals->constraint) : std::nullopt;
}
