// The rules by which Player reads and refills the hearts of the saga record.
#include "base/PerRun.h"
#include "core/GlobalData.h"
#include "core/account/HeartRules.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/ports/SagaServerPort.h"

bool Player::IsHeartMax() const {
  const auto saga = GlobalData::Instance().GetSagaDataInLocal();
  // Without a saga record the hearts count as full, but with a record and no rules they do not.
  if (!saga) return true;
  const auto rules = HeartRules::Find();
  return rules && saga->stamina >= rules->maximum;
}

bool Player::NeedHeartUpdate() const {
  const auto saga = GlobalData::Instance().GetSagaDataInLocal();
  const auto rules = HeartRules::Find();
  return saga && rules && rules->IsHeartDue(*saga);
}

void Player::UpdateHeart() {
  auto saga = GlobalData::Instance().GetSagaDataInLocal();
  const auto rules = HeartRules::Find();
  if (!saga || !rules) return;

  // Each heart moves recovertime on by one cycle, not to the present, so leftover time counts
  // towards the next. With a 30-minute cycle, 70 minutes gone and two hearts missing or more, two
  // are added and 10 minutes remain. IsHeartDue ends the loop early at the maximum.
  for (int pass = 0; pass < rules->maximum && rules->IsHeartDue(*saga); ++pass) {
    ++saga->stamina;
    saga->recovertime += rules->cycle.Ticks();
  }
  // A recovertime of 0 means that no heart is on its way; Wait then gives none.
  if (saga->stamina == rules->maximum) saga->recovertime = 0;
  // The save and the upload happen even if no heart was due, so NeedHeartUpdate is the test to
  // make first.
  GlobalData::Instance().SaveSagaDataInLocal(*saga);
  PerRun<SagaServerPort>().RequestUpdateSaga(UserManager::LocalPlayer()->SessionID, *saga);
}

void Player::AddHeart() {
  GlobalData& session = GlobalData::Instance();
  auto saga = session.GetSagaDataInLocal();
  const auto rules = HeartRules::Find();
  if (!saga || !rules) return;

  saga->stamina = rules->maximum;
  saga->recovertime = 0;
  session.addheart_and_start = false;
  // Unlike UpdateHeart, this requests no upload of the record.
  session.SaveSagaDataInLocal(*saga);
}

int Player::GetStage() const { return GlobalData::Instance().GetLv(); }
