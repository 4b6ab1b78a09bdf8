/*
 * Runs small trees of Probe components through creation, activation, destruction, scene changes
 * and messages, and compares the journal of their hooks with the exact order expected. Actions set
 * with Probe::On act from inside a hook, so an action for a creation hook must be set before the
 * Spawn that runs it. Taking the journal also empties it, which parts one phase of a test from the
 * next. Step then lets the deferred work happen: starts, updates, destruction and scene loads.
 */
#include <gmock/gmock.h>

#include "Probe.h"
#include "engine/archives/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "support/engine/Driver.h"

namespace {

class Lifecycle : public Driver {};

// On failure it prints the first vector, so the value under test goes first.
testing::AssertionResult IsNear(Vec3 a, Vec3 b) {
  if (glm::distance(a, b) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << a.x << " " << a.y << " " << a.z;
}

TEST_F(Lifecycle, CreationHooksRunInsideTheCopyAndStartWaitsForActivity) {
  bool wasWired = false;
  // The link must hold both ways while a is still being created, though c comes later in the text
  // and is inactive.
  Probe::On("a.create", [&](Probe& a) { wasWired = a.other && a.other->other == &a; });
  SceneObject& a = Spawn(R"(<Probe id="a" name="a" other="c">
                              <Probe id="b" enabled="false"/><Probe id="c" active="false" other="a"/>
                            </Probe>)");
  EXPECT_TRUE(wasWired);
  // A disabled component is created but not enabled; one on an inactive object is not even
  // created.
  EXPECT_EQ(Probe::TakeJournal(), "a.create a.enable b.create ");

  a.SetActive(false);
  // c is now active itself but still hidden by its parent, so it gets no hook until a is shown.
  a.FindChild("c")->SetActive(true);
  Step();
  EXPECT_EQ(Probe::TakeJournal(), "a.disable ");
  EXPECT_TRUE(a.FindChild("c")->IsActiveSelf());

  a.SetActive(true);
  EXPECT_EQ(Probe::TakeJournal(), "a.enable c.create c.enable ");
  // The second frame shows that start runs once.
  Step(2);
  EXPECT_EQ(Probe::TakeJournal(), "a.start c.start ");
}

TEST_F(Lifecycle, AChildHiddenByItsParentsCreationHookIsCreatedWhenFirstShown) {
  Probe::On("a.create", [](Probe& a) { a.Node().Child(0).SetActive(false); });
  SceneObject& a = Spawn(R"(<Probe name="a"><Probe id="b"/></Probe>)");
  EXPECT_EQ(Probe::TakeJournal(), "a.create a.enable ");
  a.DestroyNow();
  // b was never created, so it gets no destroy hook either.
  EXPECT_EQ(Probe::TakeJournal(), "a.disable a.destroy ");
}

TEST_F(Lifecycle, DestructionWaitsForTheEndOfTheFrame) {
  const Ref<SceneObject> a = Spawn(R"(<Probe name="a" updates="true"><Probe id="b"/></Probe>)");
  const Ref<Probe> b = a->Child(0).GetComponent<Probe>();
  Probe::On("a.update", [](Probe& self) {
    self.Node().Destroy();
    // The repeated call must not bring a second round of hooks.
    self.Node().Destroy();
  });
  Probe::TakeJournal();
  Step();
  // b has updates off, so it starts but notes no frame hooks. Both disables come before the first
  // destroy.
  EXPECT_EQ(Probe::TakeJournal(), "a.start b.start a.update a.late a.disable b.disable a.destroy b.destroy ");
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_THROW(b->Ping(), std::logic_error);
}

TEST_F(Lifecycle, AnObjectMayDestroyItselfWhileItIsCreated) {
  Probe::On("a.create", [](Probe& self) { self.Node().DestroyNow(); });
  const Ref<SceneObject> a = Spawn(R"(<Probe name="a"><Probe id="b"/></Probe>)");
  Step();
  EXPECT_FALSE(a);
  // a was never enabled, so there is no a.disable, and its child gets no hooks at all.
  EXPECT_EQ(Probe::TakeJournal(), "a.create a.destroy ");
}

TEST_F(Lifecycle, ADestroyHookCanRescueAChild) {
  SceneObject& a = Spawn(R"(<Probe name="a"><Probe id="b"/></Probe>)");
  const Ref<SceneObject> b = a.Child(0);
  // Leaving the tree from inside the parent's destroy hook is early enough for b to stay alive.
  Probe::On("a.destroy", [b](Probe&) { b->SetParent(nullptr); });
  a.DestroyNow();
  Step();
  EXPECT_TRUE(b && b->IsActiveInHierarchy());
}

TEST_F(Lifecycle, AComponentCanGoWithoutItsObject) {
  SceneObject& a = SceneObject::Create("a");
  const Ref<Probe> probe = a.AddComponent<Probe>();
  probe->Invoke(&Probe::Ping, 1);
  // Destruction is deferred, so a.start still comes first; the pending Ping goes with the
  // component and leaves no a.ping.
  probe->DestroyComponent();
  Run(2);
  EXPECT_EQ(Probe::TakeJournal(), "a.create a.enable a.start a.disable a.destroy ");
  EXPECT_FALSE(probe || a.GetComponent<Probe>());
}

TEST_F(Lifecycle, AnExceptionCostsOnlyItsHook) {
  ExpectError("out of arrows");
  Spawn(R"(<Probe name="a" updates="true"><Probe id="b" updates="true"/></Probe>)");
  Probe::On("a.update", [](Probe&) { throw std::runtime_error("out of arrows"); });
  Step();
  // Probe notes an entry before it runs the action, so a.update is there despite the throw, and a
  // still gets its late update in that frame.
  EXPECT_THAT(Probe::TakeJournal(), testing::EndsWith("a.update b.update a.late b.late "));
}

TEST_F(Lifecycle, ScenesReplaceEachOtherAndSomeObjectsOutliveThem) {
  Resources::Add("Scenes/First.xml", R"(<Scene><Probe id="old"/><Probe id="kept"/></Scene>)");
  Resources::Add("Scenes/Second.xml", R"(<Scene><Probe id="x"/><Probe id="y" tag="mark"/></Scene>)");
  Probe::On("kept.create", [](Probe& kept) { kept.Node().KeepAcrossScenes(); });
  Scenes::Load("First");
  Step();
  Scenes::LoadAdditive(*Template::Parse("Extra", R"(<Scene><Node id="extra" active="false"/></Scene>)"));
  EXPECT_EQ(Scenes::ActiveName(), "First");
  EXPECT_FALSE(Scenes::Find("extra"));
  EXPECT_TRUE(Scenes::Find("extra", Include::Inactive));

  Probe::TakeJournal();
  Scenes::Load("Second");
  // Load only asks for the scene; the change comes with the next Step.
  EXPECT_EQ(Probe::TakeJournal(), "");
  Step();
  // The old scene is gone before the new one is created, and the new objects start in the same
  // step. The kept object gets no hook.
  EXPECT_EQ(Probe::TakeJournal(), "old.disable old.destroy x.create x.enable y.create y.enable x.start y.start ");
  EXPECT_FALSE(Scenes::IsLoaded("Extra"));
  EXPECT_TRUE(Scenes::Find("kept"));
  EXPECT_EQ(Scenes::FindWithTag("mark"), Scenes::Find("y"));

  // A scene that can't be found leaves the present one active.
  ExpectError("There is no scene Scenes/Nowhere");
  Scenes::Load("Nowhere");
  Step();
  EXPECT_EQ(Scenes::ActiveName(), "Second");
}

TEST_F(Lifecycle, AnAddedSceneIsUnloadedByName) {
  Scenes::LoadAdditive(*Template::Parse("Extra", R"(<Scene><Probe id="a"/></Scene>)"));
  Scenes::Unload("Extra");
  Step();
  EXPECT_FALSE(Scenes::Find("a", Include::Inactive));
}

TEST_F(Lifecycle, QuitComesBeforeEveryDestroyHook) {
  std::string journal;
  Spawn(R"(<Probe name="manager"/>)").KeepAcrossScenes();
  Spawn(R"(<Probe name="a"/>)");
  Probe::TakeJournal();
  // The local string carries the journal past Restart. The entry is written before its action
  // runs, so manager.destroy is in it.
  Probe::On("manager.destroy", [&](Probe&) { journal = Probe::TakeJournal(); });
  Restart();
  EXPECT_EQ(journal, "manager.quit a.quit a.disable a.destroy manager.disable manager.destroy ");
}

TEST_F(Lifecycle, MessagesGoByNameAndConvertText) {
  SceneObject& a = Spawn(R"(<Probe name="a"/>)");
  Probe::TakeJournal();
  EXPECT_TRUE(a.SendMessage("Ping", 5));
  EXPECT_TRUE(a.SendMessage("Count", 7));
  EXPECT_TRUE(a.SendMessage("Count", std::string("8")));
  // Pong is a method of Probe but is not in its MESSAGES list, so the name finds no receiver.
  EXPECT_FALSE(a.SendMessage("Pong"));
  EXPECT_EQ(Probe::TakeJournal(), "a.ping a.7 a.8 ");

  ExpectError("wrong kind");
  a.SendMessage("Count", "many");
}

TEST_F(Lifecycle, SpaceIsLeftHandedAndParentsCarryTheirChildren) {
  SceneObject& parent = Spawn(R"(<Node at="1 2 3" rotation="0 90 0" scale="2"/>)");
  SceneObject& child = SceneObject::Create("child", &parent);
  child.SetLocalPosition(kForward);
  // The yaw of 90 turns forward to +x and the scale doubles it: (1, 2, 3) + (2, 0, 0) = (3, 2, 3).
  // With the pitch below it becomes (0, -2, 0), which gives (1, 0, 3).
  EXPECT_TRUE(IsNear(child.Position(), {3, 2, 3}));
  parent.SetLocalEulerAngles({90, 0, 0});
  EXPECT_TRUE(IsNear(child.Position(), {1, 0, 3})) << "positive pitch looks down";

  child.SetParent(nullptr);
  // By default SetParent keeps the pose in the world, so the parent's scale of 2 passes into the
  // child. Keep::LocalPose keeps the local numbers instead.
  EXPECT_TRUE(IsNear(child.LocalPosition(), {1, 0, 3}));
  EXPECT_TRUE(IsNear(child.LocalScale(), Vec3(2)));
  child.SetParent(&parent, Keep::LocalPose);
  EXPECT_TRUE(IsNear(child.LocalPosition(), {1, 0, 3}));
  EXPECT_THROW(parent.SetParent(&child), std::logic_error);

  child.SetEulerAngles({-10, -20, 30});
  // Angles are read back from 0 up to 360, so -10 comes as 350 and -20 as 340.
  EXPECT_TRUE(IsNear(child.EulerAngles(), {350, 340, 30}));
  child.LookAt(child.Position() + Vec3(0, 1, -1));
  EXPECT_TRUE(IsNear(child.Forward(), glm::normalize(Vec3(0, 1, -1))));
}

}  // namespace
