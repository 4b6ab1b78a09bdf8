/*
 * Renders small scenes built from markup and reads back pixels, cameras and material queues, to
 * check that a mirror draws the right things and removes its camera when disabled, and that a
 * changed queue stays on the materials it was meant for.
 */
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "shell/visual/MirrorReflection.h"
#include "support/engine/Driver.h"
#include "support/engine/Pixels.h"

namespace {

using RenderHelpers = Driver;

TEST_F(RenderHelpers, MirrorsShowWhatIsAboveThemAndCleanUp) {
  Screen::Resize(90, 160);
  SceneObject& pond = Spawn(R"(
    <Node>
      <Camera at="0 2 0"/>
      <Node at="0 2 10"><Mesh shader="Unlit" color="#FF0000"><Quad size="2"/></Mesh></Node>
      <Node at="0 -1.5 8"><Mesh shader="Unlit" color="#00FF00"><Box size="30 1 30"/></Mesh></Node>
      <Repeat count="2">
        <MirrorReflection at="0 0 {i}0">
          <Mesh shader="Mirror" reflectivity="1"><Terrain area="-9 0, 9 10" cells="1"/></Mesh>
        </MirrorReflection>
      </Repeat>
    </Node>)");
  // The quad at height 2 is mirrored to -2 by the water at 0, so the camera at height 2 finds it 4
  // units down at a depth of 10.
  EXPECT_EQ(PixelAt(0.5f, 0.16f), "FF0000");
  EXPECT_EQ(PixelAt(0.1f, 0.16f), "000000") << "What lies under the water must not show in it";
  EXPECT_EQ(Scenes::FindComponents<Camera>().size(), 3u);

  for (MirrorReflection* mirror : pond.GetComponentsInChildren<MirrorReflection>()) mirror->SetEnabled(false);
  Step();
  EXPECT_EQ(Scenes::FindComponents<Camera>().size(), 1u);
  EXPECT_NE(PixelAt(0.5f, 0.16f), "FF0000");
}

TEST_F(RenderHelpers, AQueueReachesChildrenButNotGrandchildrenOrOtherCopies) {
  SceneObject& top = Spawn(R"(<Trail component="ChangeRenderQueue RefreshShader"><Trail><Trail/></Trail></Trail>)");
  // Taken before the step, because afterwards the renderer holds a material of its own and the
  // original could not be reached through it.
  const std::shared_ptr<Material> shared = top.GetComponent<Renderer>()->SharedMaterial();
  Step();
  std::vector<int> queues;
  for (const Renderer* each : top.GetComponentsInChildren<Renderer>())
    queues.push_back(each->SharedMaterial()->renderQueue);
  EXPECT_EQ(queues, (std::vector{3100, 3100, 3000}));
  EXPECT_EQ(shared->renderQueue, 3000);
}

}  // namespace
