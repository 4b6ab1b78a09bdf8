// The rules by which Player reads and refills the hearts of the saga record.
#include <optional>

#include "base/Clock.h"
#include "base/PerRun.h"
#include "core/ConfigValues.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/ports/ABTestPort.h"
#include "core/ports/SagaServerPort.h"

namespace {

struct HeartRules {
  int maximum;
  TimeSpan cycle;

  bool IsHeartDue(const JSONSaga& saga) const {
    return saga.recovertime > 0 && saga.stamina < maximum && Clock::UtcNow() - cycle >= DateTime(saga.recovertime);
  }
};

std::optional<HeartRules> FindHeartRules() {
  const int group = PerRun<ABTestPort>().GetChallengeHeartTestGroup();
  const bool hasSecondCycle = group == 1 || group == 3;
  const auto cycle = ConfigValues::FindSpan(hasSecondCycle ? "ChallengeSaga_Stamina_Cycle_Time_b"
                                                           : "ChallengeSaga_Stamina_Cycle_Time");
  const auto maximum = ConfigValues::FindInt("ChallengeSaga_Stamina_Max");
  if (!cycle || !maximum) return std::nullopt;
  return HeartRules{*maximum, *cycle};
}

}  // namespace

bool Player::IsHeartMax() const {
  const auto saga = GlobalData::Instance().GetSagaDataInLocal();
  if (!saga) return true;
  const auto rules = FindHeartRules();
  return rules && saga->stamina >= rules->maximum;
}

bool Player::NeedHeartUpdate() const {
  const auto saga = GlobalData::Instance().GetSagaDataInLocal();
  const auto rules = FindHeartRules();
  return saga && rules && rules->IsHeartDue(*saga);
}

void Player::UpdateHeart() {
  auto saga = GlobalData::Instance().GetSagaDataInLocal();
  const auto rules = FindHeartRules();
  if (!saga || !rules) return;

  for (int pass = 0; pass < rules->maximum && rules->IsHeartDue(*saga); ++pass) {
    ++saga->stamina;
    saga->recovertime += rules->cycle.Ticks();
  }
  if (saga->stamina == rules->maximum) saga->recovertime = 0;
  GlobalData::Instance().SaveSagaDataInLocal(*saga);
  PerRun<SagaServerPort>().RequestUpdateSaga(UserManager::LocalPlayer()->SessionID, *saga);
}

void Player::AddHeart() {
  GlobalData& session = GlobalData::Instance();
  auto saga = session.GetSagaDataInLocal();
  const auto rules = FindHeartRules();
  if (!saga || !rules) return;

  saga->stamina = rules->maximum;
  saga->recovertime = 0;
  session.addheart_and_start = false;
  session.SaveSagaDataInLocal(*saga);
}

int Player::GetStage() const { return GlobalData::Instance().GetLv(); }
