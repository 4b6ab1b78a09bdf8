// Shows a layout, a model, an effect or a field straight from its file, for whoever is making it.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "base/Files.h"
#include "engine/archives/Resources.h"
#include "engine/input/Device.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScreenAudit.h"
#include "engine/widgets/TouchArea.h"
#include "engine/widgets/UIRoot.h"
#include "engine/widgets/Widget.h"
#include "platform/desktop/Desktop.h"

namespace {

struct Options {
  // A PNG given last is moved out of here into picture before anything is read.
  std::vector<std::filesystem::path> files;
  std::filesystem::path picture;
  std::vector<float> from;
  std::vector<float> towards;
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  std::vector<std::string> tapped;
  std::array<int, 2> size{720, 1280};
  float fieldOfView = 50;
  // Spent once after loading and again after each tap, so 1 second with two taps runs 3 seconds in
  // all.
  float seconds = 1;
  bool isLowQuality = false;
};

// Needs three numbers; the command line's expected(3) sees to that, and callers test for an empty
// list first.
Vec3 ToPoint(const std::vector<float>& numbers) { return {numbers[0], numbers[1], numbers[2]}; }

Bounds BoundsOfAll() {
  Bounds bounds;
  for (const Renderer* renderer : Scenes::FindComponents<Renderer>()) bounds.Add(renderer->WorldBounds());
  return bounds;
}

// A field is seen from the stand; anything else from a little above and to its right, filling the picture.
void AddCamera(const Options& options, bool isScene) {
  SceneObject& node = SceneObject::Create("PreviewCamera");
  auto& camera = node.AddComponent<Camera>();
  camera.fieldOfView = options.fieldOfView;
  camera.background = Color::Rgb(0x8FB4D6);

  const Bounds bounds = BoundsOfAll();
  // This is half the width seen at distance 1. In a portrait view the width is the tighter side,
  // so the tangent shrinks with the aspect: 50 degrees at 0.5625 gives 0.466 * 0.5625 = 0.262.
  const float halfWidth = std::tan(glm::radians(options.fieldOfView) / 2) * std::min(camera.Aspect(), 1.f);
  // Half the diagonal of the bounds must fit in that half width: a diagonal of 10 gives 5 / 0.262,
  // about 19. The minimum of 1 keeps the camera off the centre it looks at when the bounds have no
  // size.
  const float distance = std::max(glm::length(bounds.Size()), 1.f) / 2 / halfWidth;
  const Vec3 from = isScene ? Vec3(0, 4, 0) : bounds.Center() + glm::normalize(Vec3(0.5f, 0.3f, -1)) * distance;
  node.SetPosition(options.from.empty() ? from : ToPoint(options.from));
  node.LookAt(!options.towards.empty() ? ToPoint(options.towards) : isScene ? Vec3(0, 4, 50) : bounds.Center());
}

// The extension decides: Panel.xml is parsed from disk under the name Panel, while UI/PanelX is
// looked up as a resource. A resource name with a dot in its last part would be taken for a file.
std::shared_ptr<Template> Read(const std::filesystem::path& file) {
  if (file.has_extension()) return Template::Parse(file.stem(), Files::Read(file), file.string());
  std::shared_ptr<Template> resource = Resources::Load<Template>(file.string());
  if (!resource) throw std::runtime_error("There is no resource " + file.string());
  return resource;
}

// Null unless the template is a layout, which needs a root to stand under.
SceneObject* ParentFor(const Template& source) {
  const SceneObject& tree = source.Root();
  // A layout that brings its own UIRoot needs no other. Inactive objects count too, as parts of a
  // layout may start hidden.
  if (!tree.GetComponentInChildren<Widget>(Include::Inactive) ||
      tree.GetComponentInChildren<UIRoot>(Include::Inactive)) {
    return nullptr;
  }
  // Reusing a root already there lets layouts shown together share it.
  const UIRoot* root = Scenes::FindComponent<UIRoot>();
  return &(root ? *root : SceneObject::Create("UIRoot").AddComponent<UIRoot>()).Node();
}

// Prefers an active object when several share the name, and falls back to inactive ones because
// --show must find those. An unknown name throws.
SceneObject& Named(const std::string& name) {
  SceneObject* object = Scenes::Find(name);
  if (!object) object = Scenes::Find(name, Include::Inactive);
  if (!object) throw std::runtime_error("There is no object " + name);
  return *object;
}

void Run(float seconds) {
  // Whole steps only, rounded up: with a step of 0.02, 0.05 seconds takes 3 steps. Zero seconds
  // takes none.
  for (float time = 0; time < seconds; time += Time::kStep) Engine::Step();
}

void Tap(SceneObject& object) {
  Input::Press(0, UIRoot::LocalToScreen(object, TouchArea::Of(object).LocalRect().Center()));
  Input::Release(0);
}

void Stage(const Options& options) {
  Device::Current().isHighQuality = !options.isLowQuality;
  bool isScene = false;
  for (const std::filesystem::path& file : options.files) {
    const std::shared_ptr<Template> source = Read(file);
    // One scene among the files is enough to choose the field's viewpoint for all of them.
    isScene |= source->IsScene();
    source->IsScene() ? Scenes::LoadAdditive(*source) : source->Instantiate(ParentFor(*source)).SetActive(true);
  }
  // Hiding comes first, so an object named in both lists ends up active. Both happen before time
  // runs, so the first step already sees the result.
  for (const std::string& name : options.hidden) Named(name).SetActive(false);
  for (const std::string& name : options.shown) Named(name).SetActive(true);
  Run(options.seconds);
  for (const std::string& name : options.tapped) {
    // Looked up only now, so a tap can reach an object that an earlier tap brought up.
    Tap(Named(name));
    Run(options.seconds);
  }
  // Takes each UIRoot to account for one camera; equal counts then mean that the content has none
  // of its own. A scene with its own camera keeps it, and --from, --towards and --fov do nothing.
  // This comes last so that the bounds show things where they ended up.
  if (Scenes::FindComponents<Camera>().size() == UIRoot::All().size()) AddCamera(options, isScene);
}

void TakePicture(const Options& options) {
  // Must precede Stage, which places the camera by the aspect and turns taps into screen
  // positions.
  Screen::Resize(options.size[0], options.size[1]);
  Stage(options);
  const Graphics::Cost cost = Graphics::DrawFrame();
  Graphics::SavePng(options.picture);
  fmt::print("{} triangles in {} draw calls\n", cost.triangles, cost.drawCalls);
  // The findings are gathered while the staged objects still exist, before the shutdown.
  for (const std::string& finding : ScreenAudit::Findings()) fmt::print("{}\n", finding);
  Engine::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App commandLine("Shows templates and scenes, in a window or as a picture.", "ravelin-preview");
  commandLine
      .add_option("files", options.files, "XML files or resources (UI/PanelX), shown together; then perhaps a PNG")
      ->required();
  commandLine.add_option("-o,--picture", options.picture, "Save a PNG and open no window");
  commandLine.add_option("--from", options.from, "Where the camera stands: x y z")->expected(3);
  commandLine.add_option("--towards", options.towards, "What it looks at: x y z")->expected(3);
  commandLine.add_option("--fov", options.fieldOfView, "Its vertical field of view");
  commandLine.add_option("--size", options.size, "The picture's width and height: 720x1280")->delimiter('x');
  commandLine.add_option("--show", options.shown, "Objects to activate: a,b")->delimiter(',');
  commandLine.add_option("--hide", options.hidden, "Objects to deactivate")->delimiter(',');
  commandLine.add_option("--tap", options.tapped, "Objects to tap, one after the other")->delimiter(',');
  commandLine.add_option("--seconds,--after", options.seconds, "Seconds to run first");
  commandLine.add_flag("--low", options.isLowQuality, "Leave edges unsmoothed");
  // Returns from main by itself on --help or bad arguments, so the code below sees at least one
  // entry in files.
  CLI11_PARSE(commandLine, argc, argv);
  // A trailing PNG wins over --picture, since it overwrites that path.
  if (options.files.back().extension() == ".png") {
    options.picture = options.files.back();
    options.files.pop_back();
  }

  try {
    if (!options.picture.empty()) {
      TakePicture(options);
    } else {
      Desktop::Run({.title = "Ravelin preview", .start = [&] { Stage(options); }});
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
  }
}
