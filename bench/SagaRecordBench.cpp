/*
 * Saves a saga record with 300 grades, then times three queries on the local player together, so
 * the 0.1 ms limit covers their sum.
 */
#include "Budget.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "support/base/TemporaryHome.h"
#include "support/core/TestTables.h"

namespace {

// What the saga map asks on every frame.
void SagaRecordReads(benchmark::State& state) {
  TemporaryHome home;
  TestTables::LoadShipped();
  JSONSaga record{.stamina = 2, .recovertime = 1};
  record.SetGrades(std::vector<int>(300, 3));
  // Saved before the loop, so that writing the record stays out of the figure.
  GlobalData::Instance().SaveSagaDataInLocal(record);

  const Player& player = *UserManager::LocalPlayer();
  for (auto _ : state) {
    benchmark::DoNotOptimize(player.NeedHeartUpdate());
    benchmark::DoNotOptimize(player.IsHeartMax());
    benchmark::DoNotOptimize(player.GetStage());
  }
  Budget::Milliseconds(state, 0.1);
}
BENCHMARK(SagaRecordReads);

}  // namespace
