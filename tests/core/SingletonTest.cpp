/*
 * Checks when the two singleton bases create, keep and release their component. ComponentSingleton
 * makes one on demand and keeps the first, whereas VolatileComponentSingleton hands out the latest
 * copy spawned. The log lines written by the hooks show how often each hook ran.
 */
#include "core/ComponentSingleton.h"
#include "core/VolatileComponentSingleton.h"
#include "support/engine/Driver.h"

class Groundskeeper : public ComponentSingleton<Groundskeeper> {
 private:
  void OnAwake() override { Log::Info("keeper awake"); }

  COMPONENT(Groundskeeper, ComponentSingleton);
};

class Marshal : public VolatileComponentSingleton<Marshal> {
 private:
  void OnDestroyed() override { Log::Info("marshal gone"); }

  COMPONENT(Marshal, VolatileComponentSingleton);
};

namespace {

class Singletons : public Driver {};

TEST_F(Singletons, AComponentIsMadeOnceAndASecondCopyDestroysItself) {
  EXPECT_FALSE(Groundskeeper::Instance_noneCreate());
  Groundskeeper& keeper = Groundskeeper::Instance();
  EXPECT_EQ(keeper.Node().name, "_Groundskeeper");
  EXPECT_FALSE(Ref(Spawn("<Groundskeeper/>")));
  EXPECT_EQ(&Groundskeeper::Instance(), &keeper);
  EXPECT_EQ(CountLogged("keeper awake"), 1);

  keeper.Node().DestroyNow();
  EXPECT_TRUE(Groundskeeper::Instance().IsAlive());
}

TEST_F(Singletons, AnyVolatileCopyEmptiesTheSlotButQuittingRunsNoHook) {
  SceneObject& older = Spawn("<Marshal/>");
  SceneObject& newer = Spawn("<Marshal/>");
  EXPECT_EQ(&Marshal::Required().Node(), &newer);
  // The slot holds the newer copy, yet destroying the older one empties it.
  older.DestroyNow();
  EXPECT_FALSE(Marshal::Instance_noneCreate());
  // The newer copy goes with the restart without its hook, leaving the count at 1.
  Restart();
  EXPECT_EQ(CountLogged("marshal gone"), 1);
}

}  // namespace
