/*
 * Runs the equipment, image and field loaders on small archives and checks what their callers
 * receive, also when a load is cleared halfway. The first fixture ships its archives locally; the
 * second lists them and lets a loopback server answer, so that requests can be counted. Table rows
 * lead from an item or a field to archive names, so rows and archives must be in place before a
 * loader is asked.
 */
#include <gmock/gmock.h>

#include "core/tables/FieldRows.h"
#include "core/tables/ItemRows.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Picture.h"
#include "shell/assets/AssetImageLoader.h"
#include "shell/assets/AssetLoaderEquip.h"
#include "shell/assets/IngameAssetsLoader.h"
#include "shell/assets/ResourceManager.h"
#include "shell/startup/VersionManager.h"
#include "support/base/LoopbackServer.h"
#include "support/core/TestTables.h"
#include "support/game/ArchiveDriver.h"

using testing::ElementsAre;

namespace {

class EquipLoaderTest : public ArchiveDriver {
 protected:
  EquipLoaderTest() {
    // Row 5 takes its model from the archive yew and its skin from Red in skins, so one request
    // depends on two archives.
    TestTables::Set<TableHeader_BowResource>({{.ID = 2}, {.ID = 5, .ResourceName = "Yew", .SkinName = "Skins#Red"}});
    Ship("yew", {{"Yew.xml", R"(<Node><Mesh><Box size="1 1 1"/></Mesh></Node>)"}});
    Ship("skins", {{"Red.png", Png()}, {"Blue.png", Png()}});
  }

  void LoadBow() {
    // One request calls back more than once. The ids are kept in order, while the object of the
    // latest call replaces the one before.
    loader.GetData(TableManager::GetData<TableHeader_BowResource>(5), [this](const auto& row, SceneObject* object) {
      rows.push_back(row->ID);
      model = object;
    });
  }

  AssetLoaderBow loader;
  std::vector<int> rows;
  // Turns false once the object is destroyed, which is how the tests see that Clear took the model
  // away.
  Ref<SceneObject> model;
};

TEST_F(EquipLoaderTest, AnswersOnceWithTheSkinOnWhicheverArrivesFirst) {
  for (const bool isSkinResident : {false, true}) {
    // In the first round neither archive is loaded. In the second the Global flag has kept the
    // skin resident, so it is there before the model.
    if (isSkinResident) Assets().LoadImage("Skins#Red", SaveFlag::Global);
    Step(5);
    rows.clear();
    LoadBow();
    Step(10);

    EXPECT_THAT(rows, ElementsAre(AssetLoaderBow::DEFAULT_RES_ID, 5));
    EXPECT_EQ(model->GetComponent<MeshRenderer>()->SharedMaterial()->texture->name, "Red");
    loader.Clear();
    // Lets the destruction take effect before the reference is tested.
    Step();
    EXPECT_FALSE(model);
  }
}

TEST_F(EquipLoaderTest, ClearingDestroysAModelThatWaitsForItsSkin) {
  LoadBow();
  // Stops at the moment when the model exists but its skin is still awaited. The callback has not
  // had it yet, so the loader alone can destroy it.
  ASSERT_TRUE(RunUntil([] { return Scenes::Find("Yew") != nullptr; }));
  loader.Clear();
  Step(10);
  EXPECT_FALSE(Scenes::Find("Yew"));
  EXPECT_THAT(rows, ElementsAre(AssetLoaderBow::DEFAULT_RES_ID));
}

TEST_F(EquipLoaderTest, AnImageHidesUntilTheLastNameThatItWasGivenArrives) {
  SceneObject& icon = Spawn(R"(<Picture component="AssetImageLoader"/>)");
  icon.GetComponent<AssetImageLoader>()->SetUIImage(ObjType::TargetIcon, "Skins#Red");
  // Replaces the pending name: the picture stays hidden, and Red must not show when its own answer
  // comes.
  icon.GetComponent<AssetImageLoader>()->SetUIImage(ObjType::TargetIcon, "Skins#Blue");
  EXPECT_FALSE(icon.IsActiveSelf());
  Step(5);
  EXPECT_TRUE(icon.IsActiveSelf());
  EXPECT_EQ(icon.GetComponent<Picture>()->GetTexture()->name, "Blue");
}

// A field whose archives are on a server: two targets that share a shape, a hit effect on a base archive, and a scene.
class IngameAssetsTest : public ArchiveDriver {
 protected:
  IngameAssetsTest() {
    AllowError("Not Exist Version data!");
    VersionManager::Instance().LoadResourceData("", server.Url("/Asset/"), [](bool) {});
    Serve("butt", {{"Butt.xml", "<Node/>"}});
    Serve("etc2", {{"X.xml", "<Node/>"}});
    Serve("fx", {{"readme.txt", ""}});
    Serve("fx@puff", {{"Puff.xml", "<Node/>"}});
    Serve("lawn", {{"Lawn.xml", R"(<Scene><Node id="grass"/></Scene>)"}});

    // The field leads to shape 1, the scene Lawn, and by way of its round factor group to targets
    // 1 and 2. Both targets use the shape Butt, and target 1 adds the effect Fx@Puff, which needs
    // the base archive fx as well.
    TestTables::Set<TableHeader_FieldShapeData>({{.ID = 1, .ResourceName = "Lawn", .EnvSoundName = "none"}});
    TestTables::Set<TableHeader_RoundFactorGroup>({{.ID = 1, .GroupID = 1, .TargetGroupID = "1"}});
    TestTables::Set<TableHeader_TargetGroup>({{1, 1, 1}, {2, 1, 2}});
    TestTables::Set<TableHeader_TargetData>({{.ID = 1, .ShapeID = 1, .TargetEffectID = 1}, {.ID = 2, .ShapeID = 1}});
    TestTables::Set<TableHeader_TargetShapeData>({{.ID = 1, .ResourceName = "Butt"}});
    TestTables::Set<TableHeader_TargetEffectData>({{.ID = 1, .HitEffName = "Fx@Puff"}});
  }

  // Listing makes the name known to the resource manager and the server gets the matching answer,
  // so a listed archive can be fetched.
  void Serve(const std::string& name, const std::vector<Zip::Entry>& files) {
    List(name);
    server.Answer("/" + name + ".zip", Zip::Pack(files));
  }

  bool PreDownload() {
    // True means that something has to be fetched and the callbacks will follow; once all is
    // cached the result is false.
    return loader.CheckExistPreDownloadData(
        0, field, [this](float rate) { progress.push_back(rate); }, [this] { ++ends; });
  }

  LoopbackServer server{LoopbackServer::Scheme::Https};
  const RowPtr<TableHeader_FieldData> field =
      std::make_shared<TableHeader_FieldData>(TableHeader_FieldData{.RoundFactorGroupID = 1, .FieldShapeID = 1});
  IngameAssetsLoader loader;
  std::vector<float> progress;
  int ends = 0;
};

TEST_F(IngameAssetsTest, APreDownloadFetchesEachArchiveOnceAndPlayNeedsNoMore) {
  ASSERT_TRUE(PreDownload());
  ASSERT_TRUE(Await([&] { return ends == 1; }));
  // Progress may repeat a value but must not fall back.
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  EXPECT_EQ(progress.back(), 1);
  // A pre-download stores the archives without opening the scene.
  EXPECT_FALSE(Scenes::IsLoaded("Lawn"));
  EXPECT_FALSE(PreDownload());

  std::string scene;
  ASSERT_TRUE(loader.LoadData(
      0, field, [&](const std::string& name) { scene = name; }, true));
  ASSERT_TRUE(RunUntil([&] { return scene == "Lawn"; }));
  EXPECT_TRUE(Scenes::Find("grass"));
  for (const char* name : {"Butt", "Etc2#X", "Fx@Puff"}) EXPECT_TRUE(Assets().GetPoolObject<SceneObject>(name));
  // The five are butt, etc2, fx, fx@puff and lawn. Butt counts once though two targets share it,
  // and LoadData has added none.
  EXPECT_EQ(server.Requests().size(), 5u);

  loader.Clear();
  Step();
  EXPECT_FALSE(Scenes::Find("grass"));
}

TEST_F(IngameAssetsTest, ClearWithdrawsWhatIsLeftEvenWhenAnswersCameOutOfOrder) {
  Assets().LoadSceneObject("Butt", SaveFlag::None);  // so the third request is the first to be answered
  ASSERT_TRUE(PreDownload());
  // One archive has arrived and others are outstanding, so Clear has to withdraw a part of the
  // batch.
  ASSERT_TRUE(Await([&] { return Assets().IsPreCached("butt"); }));
  loader.Clear();

  int frames = 0;
  // The condition counts its own calls, which gives late answers a hundred rounds to show up
  // before the checks.
  ASSERT_TRUE(Await([&] { return ++frames > 100; }));
  EXPECT_EQ(ends, 0);
  for (const char* archive : {"fx@puff", "etc2", "lawn"}) EXPECT_FALSE(Assets().IsPreCached(archive)) << archive;
}

TEST_F(IngameAssetsTest, AFieldThatIsClearedWhileLoadingNeverAppears) {
  // A call of this callback fails the test, since the load is cleared before the scene can be
  // ready.
  ASSERT_TRUE(loader.LoadData(0, field, [](const std::string&) { FAIL(); }));
  loader.Clear();
  // The request under way still completes and leaves its archive. That marks the point after which
  // lawn would follow if the load had gone on.
  ASSERT_TRUE(Await([&] { return Assets().IsPreCached("butt"); }));
  Step(10);
  EXPECT_FALSE(Scenes::IsLoaded("Lawn"));
  EXPECT_FALSE(Assets().IsPreCached("lawn"));
}

}  // namespace
