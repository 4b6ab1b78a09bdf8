/*
 * Builds a small shooting range out of inline scenes and table rows, so that field code can run
 * without the shipped assets. The constructor ships and loads the props, fills the tables that
 * refer to them and spawns the range last. After that, LoadField adds target and round rows, loads
 * the field from them and starts round 1. The remaining helpers look at targets or supply a
 * solver, a line of sight and an arrow that share one eye point.
 */
#include "support/game/FieldDriver.h"

#include "core/tables/ItemRows.h"
#include "play/match/EventManager.h"
#include "play/shooting/ArrowManager.h"
#include "shell/assets/ResourceManager.h"
#include "support/core/TestTables.h"

namespace {

constexpr float kScopeDistance = 3.3f;

// The rings share their borders without overlapping, so a hit at 0.7 from the centre meets
// collider 2 alone. The names "mover" and "face" are repeated in the shape row that the
// constructor sets.
constexpr char kDisc[] = R"(
<Node>
  <Node id="mover">
    <Node id="face">
      <Clip id="idle" length="1" wrap="Loop" scale="1"/>
      <Clip id="death" length="0.5" scale="1, 0.1"/>
      <MeshCollider name="1" tag="target"><Mesh><Ring radii="0 0.5" sides="32"/></Mesh></MeshCollider>
      <MeshCollider name="2" tag="target"><Mesh><Ring radii="0.5 1" sides="32"/></Mesh></MeshCollider>
      <MeshCollider name="3" tag="target"><Mesh><Ring radii="1 2" sides="32"/></Mesh></MeshCollider>
      <Node name="score"><Node name="1" active="false"/></Node>
    </Node>
  </Node>
</Node>)";

constexpr char kRange[] = R"(
<Node>
  <BoxCollider tag="ground" center="0 -1 0" size="400 2 400"/>
  <FieldManager animIntro="IntroCamera">
    <Node id="transTarget"/>
    <Node id="MainCamera"/>
    <Instance id="IntroCamera" of="Scenes/IntroCamera"/>
    <ColliderCtrl id="scriptCollider" trans="wall">
      <BoxCollider id="wall" tag="wood" center="0 40 1" size="240 100 2"/>
      <Node id="transCheckMiss"/>
    </ColliderCtrl>
  </FieldManager>
  <ArrowManager objArrow="Scenes/Arrow"/>
  <Node id="spark" active="false"/>
  <EffectManager objArrowFire="spark" objArrowLine="spark" objArrowTrail="spark" objArrowHit="spark"/>
</Node>)";

}  // namespace

FieldDriver::FieldDriver() {
  Ship("props", {{"Disc.xml", kDisc},
                 {"Stick.xml", R"(<Node><Node id="head" at="0 0 0.9"/></Node>)"},
                 {"Slide.clip", R"(<Clip length="10" at="0 0 0, 10 0 0"/>)"}});
  // Counts the callbacks of two scene objects and one clip, hence the 3 awaited below. The archive
  // arrives only after some frames, so the wait has to step the engine.
  int loaded = 0;
  for (const char* name : {"props#Disc", "props#Stick"}) {
    Assets().LoadSceneObject(name, SaveFlag::Ingame, [&](bool, SceneObject* copy, const std::string&) {
      // Only the loading matters here; the copy handed over would otherwise stay in the scene.
      copy->Destroy();
      ++loaded;
    });
  }
  Assets().LoadAni("props#Slide", SaveFlag::Ingame, [&](auto, auto) { ++loaded; });
  EXPECT_TRUE(RunUntil([&] { return loaded == 3; }));

  TestTables::Set({TableHeader_TargetShapeData{1, "props#Disc", "none", "mover", "face", 4, 4}});
  TestTables::Set<TableHeader_TargetScoreAreaGroup>({{1, 1, 10}, {2, 1, 9}, {3, 1, 5}});
  TestTables::Set({TableHeader_FieldShapeData{.ID = 1}});
  TestTables::Set({TableHeader_ItemBase{
      .ID = kArrowItem, .ItemType = Enum_ItemType::Equipment, .EquipType = Enum_EquipType::Arrow, .ResourceID = 1}});
  TestTables::Set({TableHeader_ArrowResource{1, "props#Stick", "none", "head", "none"}});
  Spawn(kRange);
}

TableHeader_TargetData FieldDriver::Disc(int id, float z, int attrib) {
  return {.ID = id,
          .ShapeID = 1,
          .TargetScoreAreaGroupID = 1,
          .PosY = kEyeHeight,
          .PosZ = z,
          .CtrlAniFileName = "none",
          .Attrib = attrib};
}

int FieldDriver::LoadField(const std::vector<TableHeader_TargetData>& targets, std::vector<Round> rounds,
                           Enum_RoundFactorType counting) {
  // This must be noted before the default round is added, because the list is no longer empty
  // afterwards.
  const bool standTogether = rounds.empty();
  if (standTogether) rounds.emplace_back();
  for (const TableHeader_TargetData& target : targets) {
    TestTables::Put(target);
    if (standTogether) rounds.front().targets.push_back(target.ID);
  }
  int group = 0;
  // Member ids run on across rounds while the group restarts nothing: rounds with targets {5, 6}
  // and {7} give the rows (1, 1, 5), (2, 1, 6) and (3, 2, 7).
  int member = 0;
  for (const Round& round : rounds) {
    ++group;
    TestTables::Put(
        TableHeader_RoundFactorGroup{.ID = group, .GroupID = 1, .Round = round.number, .TargetGroupID = ToText(group)});
    for (const int id : round.targets) TestTables::Put(TableHeader_TargetGroup{++member, group, id});
  }
  const TableHeader_FieldData field{.RoundFactorGroupID = 1, .FactorApplyType = counting, .FieldShapeID = 1};
  // The rows have to be in the tables before this call, which gets only ids to find them by.
  const int highestScore = Field().Load(0, std::make_shared<TableHeader_FieldData>(field));
  Field().Init();
  StartRound(1);
  return highestScore;
}

void FieldDriver::StartRound(int number) {
  // Rounds count from 1 here and from 0 in the event, so round 1 sends 0. A number below 1 would
  // wrap round in the unsigned byte.
  EventManager::ExecuteEvent_RoundStart({.set_count = static_cast<uint8_t>(number - 1)});
}

bool FieldDriver::IsStanding(int id) { return Target(id).IsActivated() && Target(id).transCenter->IsActiveSelf(); }

ShotSolver FieldDriver::Solver(Vec3 wind) {
  return {.origin = {0, kEyeHeight, kScopeDistance},
          .wind = wind,
          .arrowSpeed = CommonDefines::ARROW_SPEED,
          .arrowLength = 1.8f,
          .headOffset = {0, 0, 1.8f}};
}

// The result is an offset from the solver's origin, always 3.3 long: for the point (0, 4, 53.3) it
// is (0, 0, 3.3). The point must not be the origin itself, which has no direction.
Vec3 FieldDriver::SightTo(Vec3 point) { return Math::Normalized(point - Solver().origin) * kScopeDistance; }

ArrowObject& FieldDriver::TakeArrow() {
  return *Ref<ArrowObject>(ArrowManager::Required().GetArrow(kArrowItem, false, false, {}));
}
