/*
 * Times drawn frames of a scene and of a menu, the building of that scene, and menu steps without
 * drawing. It also defines the floor, a bare clear and quad drawn straight through the device,
 * which the frame rows name as their reference. Those rows and the floor share one loop that draws
 * a frame before timing starts. The floor is registered first, so it runs before the rows that
 * refer to it.
 */
#include "Budget.h"
#include "engine/archives/Resources.h"
#include "engine/input/Device.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/UIRoot.h"
#include "platform/desktop/Machine.h"

namespace {

constexpr glm::ivec2 kFrame{720, 1280};

Mesh FullScreenQuad() {
  MeshData quad;
  // Texture coordinates 0 to 1 become positions -1 to 1, so (1, 0) lands at (1, -1). Under the
  // identity matrices that Floor passes, the quad covers the whole frame.
  for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    quad.vertices.push_back({.position = Vec3(uv * 2.f - 1.f, 0), .uv = uv});
  }
  quad.JoinGrid(1, 1);
  return Mesh(std::move(quad));
}

// The first frame compiles shaders and uploads meshes, so it is left out.
void MeasureFrames(benchmark::State& state, const std::function<void()>& drawFrame) {
  Machine::KeepHeapBetweenFrames();
  drawFrame();
  for (auto _ : state) drawFrame();
}

void MeasureMeadow(benchmark::State& state, bool smoothsEdges) {
  Screen::Resize(kFrame.x, kFrame.y);
  Device::Current().isHighQuality = smoothsEdges;
  Scenes::Load("Showcase");
  Engine::Step();
  SceneObject& eye = SceneObject::Create("Camera");
  eye.SetPosition({0, 4, 0});
  eye.AddComponent<Camera>().fieldOfView = 50;
  MeasureFrames(state, [] {
    Engine::Step();
    Graphics::DrawFrame();
    // Drawing calls may return before the card has finished; without this wait the figure could
    // miss its work.
    Graphics::WaitUntilDrawn();
  });
  Engine::Shutdown();
}

void MeadowFrame(benchmark::State& state) {
  MeasureMeadow(state, false);
  // The limit scales with the machine: a floor of 1.5 ms allows 9 ms here, and 18 ms for the
  // smoothed row.
  Budget::TimesOf(state, 6, "Floor");
}

void MeadowFrameSmoothed(benchmark::State& state) {
  MeasureMeadow(state, true);
  Budget::TimesOf(state, 12, "Floor");
}

void MeadowBuild(benchmark::State& state) {
  for (auto _ : state) {
    Scenes::Load("Showcase");
    Engine::Step();
    // Inside the loop, so the teardown counts towards the 100 ms along with the loading and the
    // first step.
    Engine::Shutdown();
  }
  Budget::Milliseconds(state, 100);
}

SceneObject& OpenMenu() {
  Screen::Resize(kFrame.x, kFrame.y);
  SceneObject& root = SceneObject::Create("UIRoot").AddComponent<UIRoot>().Node();
  Resources::Load<Template>("UI/GalleryWidgets")->Instantiate(&root);
  for (int frame = 0; frame < 60; ++frame) Engine::Step();
  return root;
}

// A full menu at its worst: a text changes in every frame, so all of it is laid out and batched again.
void MenuFrame(benchmark::State& state) {
  Label& counter = *OpenMenu().FindDescendant("hearts")->GetComponentInChildren<Label>();
  int count = 0;
  MeasureFrames(state, [&] {
    // Neighbouring values differ even at the wrap from 99 to 0, so no frame repeats the text
    // before it.
    counter.SetText(std::to_string(++count % 100));
    Engine::Step();
    Graphics::DrawFrame();
    Graphics::WaitUntilDrawn();
  });
  Engine::Shutdown();
  Budget::TimesOf(state, 4, "Floor");
}

// What the same menu costs a run without a window.
void MenuStep(benchmark::State& state) {
  OpenMenu();
  for (auto _ : state) Engine::Step();
  Engine::Shutdown();
  Budget::Milliseconds(state, 0.02);
}

BENCHMARK(Budget::Floor)->Name("Floor")->UseRealTime();
BENCHMARK(MeadowFrame)->UseRealTime();
BENCHMARK(MeadowFrameSmoothed)->UseRealTime();
BENCHMARK(MeadowBuild)->UseRealTime();
BENCHMARK(MenuFrame)->UseRealTime();
BENCHMARK(MenuStep)->UseRealTime();

}  // namespace

// A clear and one full-screen textured quad.
void Budget::Floor(benchmark::State& state) {
  // Declared first because the device and the quad need a current context; locals die in reverse
  // order, so it also outlives them.
  const OffscreenContext context;
  GlDevice device;
  const Mesh quad = FullScreenQuad();
  Material material("Unlit");
  material.texture = Texture::Blank(kFrame.x, kFrame.y);
  MeasureFrames(state, [&] {
    device.BeginFrame(kFrame);
    device.BeginPass({.view = View(Mat4(1), Mat4(1)), .clear = Color()});
    device.Draw({.mesh = &quad, .material = &material, .testsDepth = false});
    device.WaitUntilDrawn();
  });
}
