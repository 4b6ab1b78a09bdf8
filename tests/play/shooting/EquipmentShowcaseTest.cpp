/*
 * Goes through the equipment folder, builds each piece from its XML file and takes its picture as
 * a store page would show it. The start of the file's name picks the pose, which holds the turn of
 * the stand, the camera and the nodes that the piece must have. A new kind of piece therefore
 * needs a pose of its own, or the test stops at it.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "DataFolder.h"
#include "base/Files.h"
#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "support/engine/Driver.h"

namespace {

const std::filesystem::path kEquipment = std::filesystem::path(kDataFolder) / "equipment";

// How a store page shows each kind, and the nodes that the game seats the other pieces on.
struct Pose {
  std::string_view prefix;
  const char* turn;
  Vec3 from;
  Vec3 towards;
  float fieldOfView;
  std::vector<std::string_view> nodes;
};

const Pose kPoses[] = {
    {"Bow_", "0 0 0", {-4.8f, 0.7f, 5.1f}, {0.3f, -0.2f, 3.5f}, 46, {"CrosshairDummy", "ArrowNode", "sight"}},
    {"Arrow_", "-55 90 0", {0, 0, -3.4f}, {0, 0, 0}, 40, {"Head", "Center"}},
    {"Scope_", "0 0 0", {-0.3f, 0.15f, -1.7f}, {0.1f, 0, 0}, 40, {"Aim"}},
    {"Arm_", "0 0 0", {-2.2f, 0, 2.6f}, {0.4f, -0.7f, 3.6f}, 40, {"arm", "sight"}},
};

using EquipmentShowcaseTest = Driver;

TEST_F(EquipmentShowcaseTest, EveryPieceStandsReadyForTheStorePage) {
  int pieces = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kEquipment)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != ".xml") continue;
    const std::string name = file.stem().string();
    const auto pose = std::ranges::find_if(kPoses, [&](const Pose& each) { return name.starts_with(each.prefix); });
    // Has to stop the test, since the code below reads through pose, and the end of the array is
    // no pose.
    ASSERT_NE(pose, std::end(kPoses)) << name << " is no bow, arrow, scope or arm";
    SCOPED_TRACE(name);

    // The turn is set on a parent node, so the piece keeps the rotation from its own file.
    SceneObject& stand = Spawn(Format(R"(<Node rotation="{0}"/>)", pose->turn));
    Template::Parse(name, Files::Read(file), file.string())->Instantiate(&stand).SetActive(true);
    for (const std::string_view node : pose->nodes) EXPECT_NE(stand.FindDescendant(node), nullptr) << node;
    SceneObject& eye = Spawn(Format(R"(<Camera fieldOfView="{0}" background="#CFE3F2"/>)", pose->fieldOfView));
    eye.SetPosition(pose->from);
    eye.LookAt(pose->towards);
    Step();
    TakePicture("Equipment" + name);
    // Stand and camera go at once, so that the next picture shows one piece through one camera.
    stand.DestroyNow();
    eye.DestroyNow();
    ++pieces;
  }
  // An empty folder would skip the loop and pass without checking anything.
  EXPECT_GE(pieces, 20);
}

}  // namespace
