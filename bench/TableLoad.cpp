#include <benchmark/benchmark.h>

#include "Budget.h"
#include "DataFolder.h"
#include "base/Settings.h"
#include "core/tables/TableManager.h"
#include "core/tables/pack/TableSheet.h"
#include "support/base/TemporaryHome.h"

namespace {

// From the bytes of the pack to the derived lookups, as at start-up.
void TableLoad(benchmark::State& state) {
  const TemporaryHome home;
  const std::string pack = BuildTablePack(TableSheet::ReadAll(std::filesystem::path(kDataFolder) / "tables"),
                                          Settings::Get("table_pack_password"));
  for (auto _ : state) {
    TableManager::Clear();
    if (!TableManager::LoadTables(pack)) state.SkipWithError("The pack did not open");
  }
  Budget::Milliseconds(state, 30);
}
BENCHMARK(TableLoad)->Unit(benchmark::kMillisecond);

}  // namespace
