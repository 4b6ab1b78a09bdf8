/*
 * Loads the showcase scene, turns a camera from 20 degrees left to 20 right and checks the drawing
 * cost in each direction, then takes a picture straight ahead.
 */
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "support/engine/Driver.h"

namespace {

using MeadowTest = Driver;

TEST_F(MeadowTest, KeepsItsBudgetWhereverTheArcherLooks) {
  Scenes::Load("Showcase");
  Step();
  Camera& camera = *Spawn(R"(<Camera at="0 4 0" fieldOfView="50"/>)").GetComponent<Camera>();
  for (const float yaw : {-20, -10, 0, 10, 20}) {
    camera.Node().SetEulerAngles({0, yaw, 0});
    const Graphics::Cost cost = Graphics::DrawFrame();
    // An empty view would satisfy the limits below, so something must be drawn.
    EXPECT_GT(cost.triangles, 5'000);
    EXPECT_LE(cost.triangles, 20'000) << yaw;
    EXPECT_LE(cost.drawCalls, 60);
  }
  camera.Node().SetEulerAngles({0, 0, 0});
  Run(2);  // the flags and the leaves settle into the wind
  TakePicture("Meadow");
}

}  // namespace
