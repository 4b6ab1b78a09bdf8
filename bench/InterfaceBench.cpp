#include <cmath>
#include <string>

#include "Budget.h"
#include "engine/input/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UIRoot.h"
#include "platform/desktop/Machine.h"

namespace {

// A page of so many cells, each a sliced sprite with a number on it, filling the screen.
SceneObject& OpenPage(int cells) {
  Screen::Resize(720, 1280);
  const int columns = static_cast<int>(std::ceil(std::sqrt(cells)));
  const int rows = (cells + columns - 1) / columns;
  const int width = 720 / columns, height = 1280 / rows;
  std::string xml = "<WidgetPanel><Grid columns=\"" + std::to_string(columns) + "\" cell=\"" + std::to_string(width) +
                    " " + std::to_string(height) + "\" anchor=\"Center\">";
  for (int cell = 0; cell < cells; ++cell) {
    xml += "<Sprite sprite=\"PillDark\" size=\"" + std::to_string(width) + " " + std::to_string(height) +
           "\"><Label text=\"" + std::to_string(cell % 10) + "\" fontSize=\"" +
           std::to_string(std::max(height / 2, 6)) + "\"/></Sprite>";
  }
  xml += "</Grid></WidgetPanel>";
  SceneObject& root = SceneObject::Create("UIRoot").AddComponent<UIRoot>().Node();
  Template::Parse("InterfacePage", xml)->Instantiate(&root);
  for (int frame = 0; frame < 3; ++frame) Engine::Step();
  return root;
}

// One label of the page changes in every frame: what the page costs should grow with its cells, not faster. Each
// size is held against the page of a quarter of its cells, at most 5 times (4 for the cells, and the noise).
void InterfacePage(benchmark::State& state) {
  const auto cells = static_cast<int>(state.range(0));
  Label& label = *OpenPage(cells).GetComponentInChildren<Label>();
  Machine::KeepHeapBetweenFrames();
  int count = 0;
  const auto frame = [&] {
    label.SetText(std::to_string(++count % 10));
    Engine::Step();
    Graphics::DrawFrame();
    Graphics::WaitUntilDrawn();
  };
  frame();
  for (auto _ : state) frame();
  Engine::Shutdown();
  if (cells > 100) Budget::TimesOf(state, 5, "InterfacePage/" + std::to_string(cells / 4));
}

BENCHMARK(InterfacePage)->Arg(100)->Arg(400)->Arg(1600)->Arg(6400)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
