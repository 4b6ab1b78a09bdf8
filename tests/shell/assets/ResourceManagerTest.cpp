/*
 * Sends requests to the resource manager and notes which answers come back, in which order and
 * with what object. Requests are queued and served over the following frames, so a test asks,
 * steps some frames and then reads what its askers heard; an archive that is already resident
 * answers within the call. Save flags decide whether an archive stays and whether its objects go
 * to the pools. The last tests check the version list, which maps archive names to files, on its
 * own.
 */
#include "shell/assets/ResourceManager.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "engine/archives/Archive.h"
#include "engine/archives/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "shell/assets/AssetName.h"
#include "shell/assets/AssetVersionManager.h"
#include "shell/assets/ProcessData.h"
#include "support/game/ArchiveDriver.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Notes each answer as "<resource>", with "default:" before a default and "none:" before an empty answer.
struct Asker : Trackable {
  // The answer is stored before the follow-up runs, so the follow-up may ask again or clear the
  // manager. It is unset in most tests, where calling it does nothing.
  void OnObject(bool isDefault, SceneObject* object, const std::string& name) {
    last = object;
    heard.push_back(std::string(isDefault ? "default:" : "") + (object ? "" : "none:") + name);
    then();
  }
  // Delegates built from the same object and method compare equal, so a fresh one can withdraw a
  // request made with an earlier one.
  delegateSceneObjectLoading Callback() { return {this, &Asker::OnObject}; }

  std::vector<std::string> heard;
  Ref<SceneObject> last;
  Delegate<void()> then;
};

class ResourceManagerTest : public ArchiveDriver {
 protected:
  ResourceManagerTest() { Ship("props", {{"Oak.xml", R"(<Node at="1 2 3"/>)"}, {"Elm.xml", "<Node/>"}}); }

  static void Ask(Asker& asker, const std::string& name, int saveType = SaveFlag::None, bool isAsync = false) {
    Assets().LoadSceneObject(name, saveType, asker.Callback(), isAsync);
  }
  // A resident archive answers inside the call; otherwise the request is queued and the probe
  // hears nothing. The withdrawal keeps the question itself from loading the archive and from
  // reaching the probe after it is gone.
  bool IsResident() {
    Asker probe;
    Ask(probe, "Props#Elm");
    Assets().CancelReserve("Props#Elm", probe.Callback());
    return !probe.heard.empty();
  }

  Asker first;
  Asker second;
};

TEST(AssetNameTest, SplitsIntoArchiveResourceAndBase) {
  // The archive part is put in lower case and the resource keeps its case. With @ the whole name
  // is the archive and the part before it the base; a plain name serves as both archive and
  // resource.
  EXPECT_EQ(AssetName::Parse("Flag#KR"), (AssetName{"flag", "KR", ""}));
  EXPECT_EQ(AssetName::Parse("Forest@Scene"), (AssetName{"forest@scene", "Scene", "forest"}));
  EXPECT_EQ(AssetName::Parse("Icons"), (AssetName{"icons", "Icons", ""}));
  for (const char* invalid : {"", "#tex", "icons#", "forest@"}) EXPECT_FALSE(AssetName::Parse(invalid)) << invalid;
}

// The lines that tell which list was read, and a work that is handed a second archive.
TEST_F(ResourceManagerTest, ListsAndWorksReportInTheirOwnWords) {
  ExpectError("Load Failed : Attached Asset Version Data !");
  ExpectError("Load Failed : Asset Version Data !");
  ExpectError("??? duplicated load call !!!");
  // The plain list may have been read before the test body starts, so the increase is what counts.
  // The attached list's line has another word in the middle and does not match this text.
  const int loadedBefore = CountLogged("Loaded Asset Version Data");
  for (const bool isAttached : {true, false}) {
    EXPECT_TRUE(Assets().LoadAssetList(isAttached, "7,props.zip,props.zip\n"));
    // The version must be a number, so this list is refused and logs the error of its kind.
    EXPECT_FALSE(Assets().LoadAssetList(isAttached, "seven,props.zip\n"));
  }
  EXPECT_EQ(CountLogged("Loaded Attached Asset Version Data"), 1);
  EXPECT_EQ(CountLogged("Loaded Asset Version Data") - loadedBefore, 1);

  ProcessData work("props", "", false);
  const auto first = std::make_shared<Archive>(Zip::Pack({{"Oak.xml", "<Node/>"}}));
  const auto second = std::make_shared<Archive>(Zip::Pack({{"Elm.xml", "<Node/>"}}));
  work.SetData(first);
  // The second archive is reported as a duplicate and still takes the place of the first.
  work.SetData(second);
  EXPECT_EQ(work.archive, second);
}

TEST_F(ResourceManagerTest, TheDefaultComesAtOnceAndEachAskerGetsACopyLater) {
  // A default exists for bows and none for targets, so the second asker's immediate answer is
  // empty but still marked as a default.
  Resources::Add("Default/bow.xml", "<Node/>");
  Ship("shaderinfo", {{"shaderinfo.json", "{}"}});
  Assets().Initialize();

  Assets().GetSceneObject(ObjType::Bow, "Props#Oak", first.Callback());
  // Differs from the first name in the case of the archive part, so both requests share one
  // download.
  Assets().GetSceneObject(ObjType::Target, "props#Oak", second.Callback());
  EXPECT_EQ(first.last->name, "bow");
  Step(10);

  EXPECT_THAT(first.heard, ElementsAre("default:Oak", "Oak"));
  EXPECT_THAT(second.heard, ElementsAre("default:none:Oak", "Oak"));
  EXPECT_NE(first.last.Get(), second.last.Get());
  EXPECT_EQ(CountLogged("bundle downloaded  ==> props"), 1);
  // Without a save flag the archive is let go once its requests are served.
  EXPECT_FALSE(IsResident());
}

TEST_F(ResourceManagerTest, WhatIsMissingOrDamagedIsNeverAnsweredAndHoldsNothingUp) {
  // The archive itself can be read, but its resource holds an unknown element and cannot be built.
  Ship("broken", {{"Bad.xml", "<NoSuchThing/>"}});
  for (const char* text : {"Not Exact Bundle Format#", "Error Get Asset Revision : nowhere", "NoSuchThing",
                           "Not Exist Asset in AssetList >> nowhere", "Loaded Asset is Null : ", "gave up"}) {
    ExpectError(text);
  }
  // In turn: a name with no parts, an archive that is not listed, a resource missing from a good
  // archive, and one that cannot be built.
  for (const char* name : {"#", "Nowhere#Oak", "Props#Fir", "Broken#Bad"}) Ask(first, name);
  // The exception is logged and must not stop the queue: Oak, asked for after it, is still served.
  Assets().LoadSceneObject("Props#Elm", 0, [](auto&&...) { throw std::runtime_error("gave up"); });
  Ask(second, "Props#Oak");
  Step(10);

  EXPECT_THAT(first.heard, IsEmpty());
  EXPECT_THAT(second.heard, ElementsAre("Oak"));
}

TEST_F(ResourceManagerTest, AfterAFailedDownloadTheNextRequestServesBoth) {
  // Listed but not shipped, so the download fails while the request stays on record.
  List("late");
  ExpectError("bundle download >> ");
  Ask(first, "Late#Fir", SaveFlag::Ingame);
  Step(5);

  Ship("late", {{"Fir.xml", "<Node/>"}});
  Ask(second, "Late#Fir");
  Step(5);
  EXPECT_THAT(first.heard, ElementsAre("Fir"));
  EXPECT_THAT(second.heard, ElementsAre("Fir"));
  // The second request carried no flag, so the pooled object shows that the Ingame flag of the
  // first survived the failure.
  EXPECT_TRUE(Assets().GetPoolObject<SceneObject>("Fir"));
}

TEST_F(ResourceManagerTest, APreDownloadHasNoAssetUnlessAnotherRequestWantsIt) {
  Ask(first, "Props#Oak", SaveFlag::PreCaching);
  Step(5);
  // The archive is fetched but not opened, so the asker is told that the work is done and gets no
  // object.
  EXPECT_THAT(first.heard, ElementsAre("none:Oak"));

  Ask(first, "Props#Oak", SaveFlag::PreCaching);
  // A request that wants an object from the same archive makes the manager open it after all.
  Ask(second, "Props#Elm");
  Step(5);
  EXPECT_THAT(second.heard, ElementsAre("Elm"));
  EXPECT_FALSE(IsResident());
}

TEST_F(ResourceManagerTest, OnlyGlobalArchivesOutliveAMatch) {
  // Each round adds a second flag to an Ingame request. Global has to come last, because it leaves
  // the archive resident and would spoil the start of another round.
  for (const auto& [extra, stays] :
       {std::pair(SaveFlag::None, false), {SaveFlag::PreCaching, false}, {SaveFlag::Global, true}}) {
    Assets().LoadSceneObject("Props#Oak", SaveFlag::Ingame);
    Assets().LoadSceneObject("Props#Oak", extra);
    Step(5);
    ASSERT_TRUE(IsResident());
    Assets().ClearIngameAssets();
    EXPECT_EQ(IsResident(), stays) << extra;
  }
  // Drops the Global archives too, unlike the clearing between matches.
  Assets().ClearAssets();
  EXPECT_FALSE(IsResident());
}

TEST_F(ResourceManagerTest, AResidentArchiveFeedsThePoolsWhichReuseTheirCopies) {
  Assets().LoadSceneObject("Props#Oak", SaveFlag::Global);
  Step(5);
  // With the archive resident the pool is filled within the call, so no step is needed before the
  // object is taken. Full and short names lead to the same pool.
  Assets().LoadSceneObject("Props#Oak", SaveFlag::Ingame);

  const Ref<SceneObject> oak = Assets().GetPoolObject<SceneObject>("Props#Oak");
  ASSERT_TRUE(oak);
  oak->SetLocalPosition({9, 9, 9});
  Assets().FreeObject("Oak", oak);
  // Freeing twice must not put the object in the pool twice, or the two calls below would hand the
  // same copy to two users.
  Assets().FreeObject("Oak", oak);
  EXPECT_FALSE(oak->IsActiveSelf());

  EXPECT_EQ(Assets().GetPoolObject<SceneObject>("Oak"), oak.Get());
  // A reused copy gets back the position of its resource, not the 9, 9, 9 it was left at.
  EXPECT_EQ(oak->LocalPosition(), Vec3(1, 2, 3));
  EXPECT_NE(Assets().GetPoolObject<SceneObject>("Oak"), oak.Get());

  Assets().FreeObject("Oak", oak);
  Assets().ClearIngameAssets();
  // Clearing destroys the pooled copies, which shows after a frame.
  Step();
  EXPECT_FALSE(oak);
  ExpectError("Not Exist Pool Object >> Oak");
  EXPECT_FALSE(Assets().GetPoolObject<SceneObject>("Oak"));
}

TEST_F(ResourceManagerTest, AResourceThatWasJustServedIsServedAgain) {
  // Asks from inside the answer, while the manager is still busy with that resource; the new
  // request must not be removed along with the served one.
  first.then = [&] { Ask(second, "Props#Oak"); };
  Ask(first, "Props#Oak");
  Step(5);
  EXPECT_THAT(second.heard, ElementsAre("Oak"));
}

TEST_F(ResourceManagerTest, AWithdrawnRequestIsSilentAtEveryStageAndTheRestGoesOn) {
  Ship("more", {{"Fir.xml", "<Node/>"}});
  // The first round withdraws before a frame has passed, the second one frame into the
  // asynchronous load. The second asker must get its object in both.
  for (int frames = 0; frames < 2; ++frames) {
    Ask(first, "Props#Oak", SaveFlag::None, true);
    Ask(second, "More#Fir");
    Step(frames);
    Assets().CancelReserve("Props#Oak", first.Callback());
    Step(10);
  }
  EXPECT_THAT(first.heard, IsEmpty());
  EXPECT_THAT(second.heard, ElementsAre("Fir", "Fir"));
}

TEST_F(ResourceManagerTest, WithdrawingAnAnsweredRequestLeavesOthersAlone) {
  Ask(first, "Props#Oak");
  Step(5);
  Ask(second, "Props#Elm");
  // This request has already been answered, so withdrawing it finds nothing and must not touch the
  // pending one for the same archive.
  Assets().CancelReserve("Props#Oak", first.Callback());
  Step(5);
  EXPECT_THAT(second.heard, ElementsAre("Elm"));
}

TEST_F(ResourceManagerTest, WithdrawingTheLastCallbackKeepsReservationsAndTheResidentArchive) {
  Ask(first, "Props#Elm", SaveFlag::None, true);
  Assets().LoadSceneObject("Props#Oak", SaveFlag::Ingame);
  Step();
  // Elm has no callback left, but the Ingame reservation for Oak needs the same archive, so the
  // archive must be kept and the pool filled.
  Assets().CancelReserve("Props#Elm", first.Callback());
  Step(5);
  EXPECT_TRUE(Assets().GetPoolObject<SceneObject>("Oak"));
  EXPECT_TRUE(IsResident());
}

TEST_F(ResourceManagerTest, ACallbackMayResetTheManager) {
  // Clears the manager in the middle of serving. The other pending request is dropped with it, and
  // the manager must take new ones afterwards.
  first.then = [] { Assets().ClearAssets(); };
  Ask(first, "Props#Oak");
  Ask(second, "Props#Elm");
  Step(5);
  EXPECT_THAT(second.heard, IsEmpty());

  Ask(second, "Props#Elm");
  Step(5);
  EXPECT_THAT(second.heard, ElementsAre("Elm"));
}

TEST_F(ResourceManagerTest, ABaseArchiveComesFirstAndShadersAreReplaced) {
  // For the archive wood@fir this gives the shader Unlit to the object named needles. The archive
  // has to be there before Initialize reads it.
  Ship("shaderinfo", {{"shaderinfo.json", R"({"data": {"wood@fir": {"Unlit": ["needles"]}}})"}});
  Ship("wood", {});
  Ship("wood@fir", {{"Fir.xml", R"(<Node><Node id="needles"><Mesh><Box size="1 1 1"/></Mesh></Node></Node>)"}});
  Assets().Initialize();
  Ask(first, "Wood@Fir");
  Step(10);

  ASSERT_THAT(first.heard, ElementsAre("Fir"));
  // The text is a prefix of the line for wood@fir as well, so 2 means one download of the base and
  // one of the archive itself.
  EXPECT_EQ(CountLogged("bundle downloaded  ==> wood"), 2);
  EXPECT_EQ(first.last->GetComponentInChildren<MeshRenderer>()->SharedMaterial()->shader->name, "Unlit");
}

TEST(AssetListTest, AMalformedOrEscapingLineSpoilsTheList) {
  // Further fields, blank lines and Windows line ends are accepted. The key is the file name
  // without folder and extension, so a/icons.zip is found as icons.
  const auto list = AssetVersionManager::Load("3,a/icons.zip,Asset/3/icons.zip,extra\r\n\r\n9,b/icons.zip,x\n");
  ASSERT_TRUE(list);
  EXPECT_EQ(list->at("icons").Serialize(), "3,a/icons.zip,Asset/3/icons.zip");

  // In turn: a version that is no number, a missing field, an absolute path, steps to a parent
  // folder with either slash, a lone carriage return, and a tab in a name.
  for (const char* line : {"x,a.zip,a", "1,a.zip", "1,/etc/a.zip,a", "1,../a.zip,a", "1,b\\..\\..\\a.zip,a",
                           "1,a.zip,Asset/a.zip\r2,b.zip,Asset/b.zip", "1,a\tb.zip,a"}) {
    EXPECT_FALSE(AssetVersionManager::Load(line)) << line;
  }
}

TEST(AssetListTest, APatchListKeepsTheEntriesThatDidNotChange) {
  const TemporaryHome home;
  // Icons has the same number, 2, in both files, so its line is copied. Bows went from 4 to 5, so
  // it is reported as patched and its path moves to the folder of the new version, 6.
  Files::Write(home.Path() / "asset_list.txt", "bows.zip,5\nicons.zip,2\n");
  Files::Write(home.Path() / "4.av", "2,icons.zip,Asset/AOS/2/icons.zip\n4,bows.zip,Asset/AOS/4/bows.zip\n");

  std::vector<std::string> patched;
  ASSERT_TRUE(AssetVersionManager::MakeAssetVersionData(AssetVersionManager::PlatformType::AOS, home.Path(),
                                                        home.Path(), 6, home.Path() / "4.av", patched));
  EXPECT_THAT(patched, ElementsAre("bows.zip"));
  EXPECT_EQ(Files::Read(home.Path() / "6.av"), "2,icons.zip,Asset/AOS/2/icons.zip\n5,bows.zip,Asset/AOS/6/bows.zip\n");
}

}  // namespace
