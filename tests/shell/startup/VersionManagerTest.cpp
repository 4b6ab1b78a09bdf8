/*
 * Drives VersionManager end to end against an HTTPS loopback server that plays the content host.
 * The fixture publishes a newer table pack (918), an asset list (912) with one archive, and a
 * localisation pack, then points the settings at that server. Tests start a load through
 * LoadShipped or LoadNewer, pump the game until the callback reports, and judge the result by
 * table values, cache files, LocalData keys, logged errors and the server's request record. A test
 * that needs a failure replaces an answer or plants a cache file before it loads.
 */
#include "shell/startup/VersionManager.h"

#include <gmock/gmock.h>

#include "base/Files.h"
#include "base/Paths.h"
#include "base/Settings.h"
#include "core/LocalData.h"
#include "core/tables/AllRows.h"
#include "core/tables/TableManager.h"
#include "core/tables/pack/Encryption.h"
#include "engine/archives/Resources.h"
#include "engine/render/Texture.h"
#include "engine/widgets/Localization.h"
#include "shell/assets/ResourceManager.h"
#include "shell/startup/LocalizationVersionChecker.h"
#include "support/base/LoopbackServer.h"
#include "support/game/ArchiveDriver.h"

namespace {

class VersionManagerTest : public ArchiveDriver {
 protected:
  // The base class and the server member are ready before this body runs, so the 918 pack can be
  // built from the shipped one. The last field of the asset list line is the path under which the
  // archive itself is answered.
  VersionManagerTest() {
    server.Answer("/Table/918.res", PackWithMotto("fresh"));
    server.Answer("/Asset/912.av", "912,news.zip,Asset/AOS/912/news.zip\n");
    server.Answer("/Asset/AOS/912/news.zip", Zip::Pack({{"Headline.txt", "Extra!"}}));
    server.Answer("/version.html", "900\n");
    server.Answer("/Localization/900.zip", Zip::Pack({{"terms.csv", "Key,English\nProbe,Patched\n"}}));
    PointAtServer();
  }

  // The shipped tables, with one more row in CommonConfig.
  static std::string PackWithMotto(const std::string& motto) {
    // Appends one "key;value;" pair, so for "fresh" the table ends in "Motto;fresh;" and
    // GetConfigValue finds it under Motto.
    return ShippedPackWith([&](Encryption::Tables& tables) { tables.at("CommonConfig") += "Motto;" + motto + ";"; });
  }

  // Decrypts the shipped pack of the current revision, lets `change` edit the table texts by name
  // and packs them again under the same password. The result differs from the shipped tables only
  // where `change` touched them.
  static std::string ShippedPackWith(const std::function<void(Encryption::Tables&)>& change) {
    const std::string password = Settings::Get("table_pack_password");
    const std::string revision = VersionManager::Instance().GetResourceVersion();
    auto tables =
        Encryption::ProcessDecryptionOfFile(Paths::Content() / "streaming/aos" / (revision + ".res"), password);
    change(tables.value());
    std::vector<Zip::Entry> entries;
    // The map's names come without the extension, so it is put back for the pack.
    for (const auto& [name, text] : *tables) entries.push_back({name + Encryption::kTableExtension, text});
    return Encryption::BuildPack(entries, password);
  }

  void PointAtServer() {
    Settings::Set("extra_ca_file", server.CertificateFile());
    Settings::Set("pages_url", server.Url());
    Settings::Set("content_url", server.Url());
  }

  // Sets the addresses again, so that no test depends on settings surviving a restart. The server
  // belongs to the fixture and keeps its request record across restarts.
  void StartAgain() {
    Restart();
    PointAtServer();
  }

  // Turns a load that reports by callback into a plain bool. The optional tells "not called yet"
  // from "called with false"; if the wait gives up, the test is marked as failed and the outcome
  // counts as false.
  bool Outcome(const std::function<void(Delegate<void(bool)>)>& start) {
    std::optional<bool> outcome;
    start([&](bool isSuccess) { outcome = isSuccess; });
    EXPECT_TRUE(Await([&] { return outcome.has_value(); }));
    return outcome.value_or(false);
  }
  bool LoadShipped() {
    return Outcome([](auto end) { VersionManager::Instance().LoadLocalResourceData(end); });
  }
  bool LoadNewer() {
    return Outcome([&](auto end) {
      // The text after the comma is not part of the requested path: the server sees /Asset/912.av.
      VersionManager::Instance().LoadResourceData(server.Url("/Table/918.res"), server.Url("/Asset/912.av,ios"), end);
    });
  }

  // Gives the text, or an empty string when the download is logged as failed. The wait ends on
  // either, and compares with an earlier count so that old failures in the log do not end it.
  std::string LoadHeadline() {
    std::string headline;
    Assets().LoadString("News#Headline", [&](const std::string&, const std::string& text) { headline = text; });
    const int failures = CountLogged("bundle download >> ");
    EXPECT_TRUE(Await([&] { return !headline.empty() || CountLogged("bundle download >> ") > failures; }));
    Assets().ClearAssets();
    return headline;
  }

  void CheckLocalization() {
    const Ref<SceneObject> checker = Spawn("<LocalizationVersionChecker/>");
    LocalizationVersionChecker::Required().CheckLocalizationVersion();
    // The checker's object goes away when its check is over, so the emptied Ref is the signal to
    // go on.
    EXPECT_TRUE(Await([&] { return !checker; }));
  }

  auto TimesAsked(const std::string& path) const {
    return std::ranges::count(server.Requests(), path, &LoopbackServer::Request::path);
  }

  LoopbackServer server{LoopbackServer::Scheme::Https};
};

TEST_F(VersionManagerTest, TheShippedRoadLoadsTablesListAndArchives) {
  int tableLoads = 0;
  VersionManager::Instance().tablesLoaded += [&] { ++tableLoads; };
  ASSERT_TRUE(LoadShipped());
  EXPECT_EQ(tableLoads, 1);
  EXPECT_TRUE(LocalData::HasKey(LocalData::DataType::UsingResourceRevision));
  // The asset list that ships with the game is not noted as a revision in use; only the table pack
  // is.
  EXPECT_FALSE(LocalData::HasKey(LocalData::DataType::UsingAssetRevision));

  Assets().Initialize();
  std::shared_ptr<Texture> flag;
  Assets().LoadImage(ResourceManager::GetFlagResName("KR"), 0, [&](bool, auto texture, auto&) { flag = texture; });
  ASSERT_TRUE(RunUntil([&] { return flag != nullptr; }));
  EXPECT_EQ(CountLogged("bundle loaded >> shaderinfo"), 1);
  EXPECT_TRUE(server.Requests().empty());
}

// Both passes must see the same content, while the counts after the loop allow one request per
// path over both. The second pass therefore has to live on the cache.
TEST_F(VersionManagerTest, NewerContentComesFromTheServerAndThenFromTheCache) {
  for (int run = 0; run < 2; ++run) {
    StartAgain();
    ASSERT_TRUE(LoadNewer());
    EXPECT_EQ(TableManager::GetConfigValue<std::string>("Motto"), "fresh");
    // The build version 1.3.246, followed by the table pack 918 and the asset list 912.
    EXPECT_EQ(VersionManager::Instance().GetFullVersion(), "1.3.246.918.912");
    EXPECT_EQ(LoadHeadline(), "Extra!");
    CheckLocalization();
    EXPECT_EQ(Localization::Get("Probe"), "Patched");
  }
  for (const char* path : {"/Table/918.res", "/Asset/912.av", "/Asset/AOS/912/news.zip", "/Localization/900.zip"}) {
    EXPECT_EQ(TimesAsked(path), 1) << path;
  }
}

TEST_F(VersionManagerTest, WithoutShippedRevisionsOrFilesTheLoadFails) {
  ExpectError("Not Exist Version data!");
  ExpectError("WWW Failed");
  // The first text holds no pair of revisions; the second is a well-formed pair for which no file
  // is shipped.
  for (const char* attached : {"nonsense", "77777,77777"}) {
    StartAgain();
    Resources::Add("attached.txt", attached);
    EXPECT_FALSE(LoadShipped()) << attached;
  }
}

TEST_F(VersionManagerTest, ARefusedPackIsTriedThreeTimes) {
  server.Answer("/Table/918.res", "", 503);
  ExpectError("WWW Failed");
  EXPECT_FALSE(LoadNewer());
  // Giving up must also take the request out of the queue, or it would be tried again.
  EXPECT_FALSE(WWWManager::Instance().IsExist(server.Url("/Table/918.res")));
  EXPECT_EQ(TimesAsked("/Table/918.res"), 3);
}

TEST_F(VersionManagerTest, ADamagedCachedPackFailsOnceAndIsThenFetchedAnew) {
  // Only the first 200 bytes of a good pack, under the name that the load looks up in the cache.
  Files::Write(Paths::Cache() / "918.res", PackWithMotto("cut").substr(0, 200));
  AllowError("");
  EXPECT_FALSE(LoadNewer());
  // A failed load must not note its revision as the one in use.
  EXPECT_FALSE(LocalData::HasKey(LocalData::DataType::UsingResourceRevision));

  StartAgain();
  EXPECT_TRUE(LoadNewer());
  EXPECT_EQ(TableManager::GetConfigValue<std::string>("Motto"), "fresh");
}

TEST_F(VersionManagerTest, APackThatBreaksHalfwayLeavesTheLoadedTablesWhole) {
  ASSERT_TRUE(LoadShipped());
  const size_t bingoStages = TableManager::GetRows<TableHeader_BingoStageData>().size();
  ASSERT_GT(bingoStages, 0);
  server.Answer("/Table/918.res", ShippedPackWith([](Encryption::Tables& tables) {
                  tables.at("CommonConfig") += "Motto;fresh;";
                  // The number table breaks while CommonConfig stays readable, so a load that took
                  // over table by table could leave Motto behind.
                  tables.at("BingoStageData").insert(0, "not a number;");
                }));
  // Subscribed after the shipped load, so only the broken one could raise the count.
  int tableLoads = 0;
  VersionManager::Instance().tablesLoaded += [&] { ++tableLoads; };
  AllowError("");
  ExpectError("The table pack 918 could not be read; the tables loaded before stay in use");

  EXPECT_FALSE(LoadNewer());
  EXPECT_EQ(tableLoads, 0);
  EXPECT_EQ(TableManager::GetConfigValue<std::string>("Motto"), "");
  EXPECT_EQ(TableManager::GetConfigValue<int>("ChallengeSaga_Stamina_Max"), 5);
  EXPECT_EQ(TableManager::GetRows<TableHeader_BingoStageData>().size(), bingoStages);
  EXPECT_FALSE(TableManager::GetStoreItems(Enum_ItemType::Equipment).empty());
  EXPECT_NE(VersionManager::Instance().GetResourceVersion(), "918");
  EXPECT_FALSE(std::filesystem::exists(Paths::Cache() / "918.res"));
}

TEST_F(VersionManagerTest, TheShippedListServesWhenTheNewerOneIsDamaged) {
  server.Answer("/Asset/912.av", "<html>");
  ExpectError("Load Failed : Asset Version Data !");
  // The load still succeeds, since the shipped list steps in, but neither the damaged file nor its
  // revision is kept.
  EXPECT_TRUE(LoadNewer());
  EXPECT_TRUE(Assets().IsPreCached("flag"));
  EXPECT_FALSE(std::filesystem::exists(Paths::Cache() / "912.av"));
  EXPECT_FALSE(LocalData::HasKey(LocalData::DataType::UsingAssetRevision));
}

TEST_F(VersionManagerTest, ACutArchiveIsNotCached) {
  // A ZIP entry header takes 30 bytes plus 12 for this name, so 40 bytes end inside the first
  // header.
  server.Answer("/Asset/AOS/912/news.zip", Zip::Pack({{"Headline.txt", "Extra!"}}).substr(0, 40));
  ExpectError("bundle download >> ");
  // The list itself is whole and the archive is fetched only on demand, so the failure shows up in
  // LoadHeadline.
  ASSERT_TRUE(LoadNewer());
  EXPECT_EQ(LoadHeadline(), "");
  EXPECT_FALSE(Assets().IsPreCached("news"));
}

TEST_F(VersionManagerTest, AnEmptyCachedLocalisationPackIsFetchedAgainAndAnOldOneNever) {
  Files::Write(Paths::Cache() / "900.zip", "");
  ExpectError("Error File Read : ");
  CheckLocalization();
  EXPECT_EQ(Localization::Get("Probe"), "Patched");

  // Version 0 is older than what is in use, so its pack must not even be asked for.
  server.Answer("/version.html", "0");
  CheckLocalization();
  EXPECT_EQ(TimesAsked("/Localization/0.zip"), 0);
}

// The build is 1.3.246: "1.3.9" passes because the third number is free, "1.4.246" fails on the
// second, and texts without a minor number are refused.
TEST(BuildVersionTest, FriendsNeedTheSameMajorAndMinor) {
  EXPECT_TRUE(VersionManager::IsBuildVersionOk("1.3.9"));
  for (const char* other : {"1.4.246", "1", ""}) EXPECT_FALSE(VersionManager::IsBuildVersionOk(other)) << other;
}

}  // namespace
