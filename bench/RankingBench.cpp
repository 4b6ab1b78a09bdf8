#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Budget.h"
#include "base/Format.h"
#include "core/GlobalData.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "engine/archives/Resources.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/UIRoot.h"
#include "lobby/timerace/PanelPopupRankingChallenge.h"
#include "platform/desktop/Machine.h"
#include "social/ranking/PanelPopupRankingChip.h"
#include "social/ranking/RankingManager.h"
#include "support/core/TestTables.h"

namespace {

constexpr glm::ivec2 kFrame{720, 1280};
constexpr std::int64_t kMinute = 60LL * 10'000'000;
constexpr float kFlick = 47;  // units a frame: a brisk scroll

// With RAVELIN_SCREENS=<folder>, the frame that a row measures is kept there, named after the row.
void KeepPicture(const std::string& name) {
  const char* folder = std::getenv("RAVELIN_SCREENS");
  if (!folder) return;
  std::filesystem::create_directories(folder);
  Graphics::SavePng(std::filesystem::path(folder) / (name + ".png"));
}

// Rows of the type, with the local player in the middle.
void StoreRanking(Enum_RankingType type, int rows) {
  const std::int64_t now = GlobalData::Instance().GetServerTime().Ticks();
  RankingManager& rankings = RankingManager::Instance();
  rankings.SetRankProperty({RankProperty{
      .rankType = type, .endDateTicks = now + 60 * kMinute, .periodNumber = 1, .detailIdList = {1, 2, 3}}});
  std::vector<RankUserItem> list;
  for (int i = 0; i < rows; ++i) {
    RankUserItem row;
    row.SessionID = i == rows / 2 ? UserManager::LocalPlayer()->SessionID : 1000 + i;
    row.NickName = "Archer " + std::to_string(i);
    row.PeriodKey = 1;
    row.SubLeagueID = 1;
    row.Chip = 1'000'000 - i;
    row.SetStartTimeTicks(now - (i + 10) * kMinute);
    row.SetEndTimeTicks(now);
    list.push_back(row);
  }
  // The player's own row gives the league tab its tier; without one it shows its empty mark.
  rankings.SetMyItem(list[static_cast<size_t>(rows / 2)]);
  rankings.SetRankData(type, list);
}

// The list scrolls one way and back in every frame, so that rows are recycled and filled again all the time.
// A tab other than the first is opened by its button, as the player does.
template <class Panel>
void MeasureScrolling(benchmark::State& state, int rows, const char* layout, Enum_RankingType type, const char* view,
                      const char* tab = nullptr) {
  TestTables::LoadShipped();
  Screen::Resize(kFrame.x, kFrame.y);
  StoreRanking(type, rows);
  SceneObject& root = SceneObject::Create("UIRoot").AddComponent<UIRoot>().Node();
  SceneObject& popup = Resources::Load<Template>(layout)->Instantiate(&root);
  // Asked a moment ago: the popup draws the cached rows at once, as it does within a minute of the last request.
  RankingManager::Instance().RequestRankRecord(type);
  popup.GetComponent<Panel>()->In();
  if (tab) {
    SceneObject& button = *popup.FindDescendant(tab);
    TouchArea::Of(button).onClick(button);
  }
  auto& list = *popup.FindDescendant(view)->GetComponent<ScrollView>();
  if (!list.Node().IsActiveInHierarchy()) return state.SkipWithError("the ranking's list is not shown");

  Machine::KeepHeapBetweenFrames();
  int frame = 0;
  const auto drawFrame = [&] {
    list.MoveRelative({0, (frame++ / 8) % 2 == 0 ? kFlick : -kFlick});
    Engine::Step();
    Graphics::DrawFrame();
    Graphics::WaitUntilDrawn();
  };
  // The first frames lay the popup out, draw its glyphs and upload its pictures.
  for (int warmUp = 0; warmUp < 60; ++warmUp) drawFrame();
  KeepPicture(Format("Ranking_{0}_{1}", view, rows));
  const Budget::CpuTime cpu;
  for (auto _ : state) drawFrame();
  cpu.Stop(state);
  Engine::Shutdown();
}

void TimeRaceRanking20(benchmark::State& state) {
  MeasureScrolling<PanelPopupRankingChallenge>(state, 20, "UI/PanelPopupRankingChallenge", Enum_RankingType::Challenge,
                                               "scrollView");
  Budget::TimesOf(state, 4, "Floor");
}

void TimeRaceRanking1000(benchmark::State& state) {
  MeasureScrolling<PanelPopupRankingChallenge>(state, 1000, "UI/PanelPopupRankingChallenge",
                                               Enum_RankingType::Challenge, "scrollView");
  Budget::TimesOf(state, 1.15, "TimeRaceRanking20");
}

// Every tab of the chip ranking: its rows, its list and its button.
struct ChipTab {
  Enum_RankingType type;
  const char* view;
  const char* button;
};
constexpr std::array kChipTabs{ChipTab{Enum_RankingType::WinningChipsMyLeague, "scrollLeague", nullptr},
                               ChipTab{Enum_RankingType::WinningChipsFriend, "scrollFriends", "btnFriends"},
                               ChipTab{Enum_RankingType::WinningChipsNational, "scrollNational", "btnNational"},
                               ChipTab{Enum_RankingType::WinningChipsGlobal, "scrollGlobal", "btnGlobal"}};

void ChipRanking(benchmark::State& state, int rows) {
  const ChipTab& tab = kChipTabs.at(static_cast<size_t>(state.range(0)));
  MeasureScrolling<PanelPopupRankingChip>(state, rows, "UI/PanelPopupRankingChip", tab.type, tab.view, tab.button);
}

void ChipRanking20(benchmark::State& state) {
  ChipRanking(state, 20);
  Budget::TimesOf(state, 4, "Floor");
}

void ChipRanking1000(benchmark::State& state) {
  ChipRanking(state, 1000);
  Budget::TimesOf(state, 1.15, Format("ChipRanking20/{0}", state.range(0)));
}

BENCHMARK(Budget::Floor)->Name("Floor")->UseRealTime();
BENCHMARK(TimeRaceRanking20)->UseRealTime();
BENCHMARK(TimeRaceRanking1000)->UseRealTime();
BENCHMARK(ChipRanking20)->Arg(0)->UseRealTime();
BENCHMARK(ChipRanking1000)->Arg(0)->UseRealTime();
BENCHMARK(ChipRanking20)->Arg(1)->UseRealTime();
BENCHMARK(ChipRanking1000)->Arg(1)->UseRealTime();
BENCHMARK(ChipRanking20)->Arg(2)->UseRealTime();
BENCHMARK(ChipRanking1000)->Arg(2)->UseRealTime();
BENCHMARK(ChipRanking20)->Arg(3)->UseRealTime();
BENCHMARK(ChipRanking1000)->Arg(3)->UseRealTime();

}  // namespace
