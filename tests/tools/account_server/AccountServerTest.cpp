#include "account_server/AccountServer.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/Files.h"
#include "base/Http.h"
#include "base/Paths.h"
#include "support/base/TemporaryHome.h"

namespace {

class AccountServerTest : public testing::Test {
 protected:
  AccountServerTest() {
    std::filesystem::create_directories(file.parent_path());
    server.emplace(file);
  }

  HttpResponse Post(const std::string& kind, const std::string& body) {
    return Http::Send(HttpRequest::Post(server->Url() + "/" + kind, body, "application/json"));
  }

  // The request is that of the first account, apart from what `members` overrides.
  Json Ask(const std::string& kind, int number, const Json::Object& members = {}) {
    Json request = Json::Object{{"PID", 1}, {"GoogleID", "ann"}, {"DeviceID", "phone"}, {"UserLogType", number}};
    for (const auto& [name, value] : members) request.Set(name, value);
    return Json::Parse(Post(kind, request.ToString()).body);
  }

  int CodeOf(const std::string& kind, int number, const Json::Object& members = {}) {
    return Ask(kind, number, members)["ErrorCode"].AsInt();
  }

  Json Login(const std::string& signInId = "ann", const std::string& device = "phone") {
    const Json reply = Ask("Login", 1, {{"ClientVersion", "1"}, {"GoogleID", signInId}, {"DeviceID", device}});
    return Json::Parse(reply["ResponseData"].AsString());
  }

  TemporaryHome home;
  std::filesystem::path file = Paths::Data() / "accounts.db";
  std::optional<AccountServer> server;
};

TEST_F(AccountServerTest, AnAccountBelongsToItsSignInIdOrElseToItsDevice) {
  EXPECT_TRUE(Login()["IsNewPIDUser"].AsBool());
  EXPECT_FALSE(Login("ann", "tablet")["IsNewPIDUser"].AsBool());
  EXPECT_EQ(Login("ann' OR '1'='1")["PID"].AsInt(), 2);
  EXPECT_EQ(Login("", "phone")["PID"].AsInt(), 3);
  EXPECT_EQ(Login("", "tablet")["PID"].AsInt(), 4);
  EXPECT_EQ(Login("", "phone")["PID"].AsInt(), 3);
}

TEST_F(AccountServerTest, EveryWriteIsThereAfterARestart) {
  Login();
  Ask("ChangeDevice", 2, {{"IsChangeDevice", false}});
  Ask("ChangeTutorialStep", 3, {{"TutorialStep", 7}});
  Ask("BuyItem", 4, {{"ItemID", 502}, {"ItemCount", 9}});
  Ask("BuyItem", 4, {{"ItemID", 502}, {"ItemCount", 8}});
  Ask("UpdateChip", 5, {{"Chip", 5'000'000'000}});
  Ask("UpdateCash", 6, {{"Cash", 3}});
  Ask("UpdateResearchReward", 7, {{"IsResearchReward", true}});
  Ask("UpdateAdSeqCount", 8, {{"AdSeqCount", 2}, {"LastAdTime", 99}});
  Ask("EquipItem", 9, {{"EquipBow", 1}, {"EquipArrow", 502}, {"EquipScope", 1001}, {"EquipGear", 1501}});
  Ask("ClearStage", 10, {{"StageID", 6}});
  Ask("ClearStage", 10, {{"StageID", 4}});

  server.emplace(file);
  EXPECT_EQ(Login().ToString(),
            R"({"PID":1,"GoogleID":"ann","DeviceID":"phone","EquipBow":1,"EquipArrow":502,"EquipScope":1001,)"
            R"("EquipGear":1501,"TutorialStep":7,"Cash":3,"Chip":5000000000,"IsResearchReward":true,"AdSeqCount":2,)"
            R"("LastAdTime":99,"StageID":6,"Items":{"1":0,"501":0,"502":8,"1001":0,"1501":0},"IsNewPIDUser":false})");
}

TEST_F(AccountServerTest, OnlyTheLinkedDeviceMayWrite) {
  Login();
  Ask("ChangeDevice", 2, {{"IsChangeDevice", false}, {"DeviceID", "tablet"}});
  EXPECT_EQ(CodeOf("Login", 1, {{"ClientVersion", "1"}}), -96);
  EXPECT_EQ(CodeOf("UpdateChip", 5, {{"Chip", 1}}), -96);
  EXPECT_EQ(CodeOf("DeleteAccount", 11), -96);
  EXPECT_EQ(Login().ToString(), R"({"PID":1,"GoogleID":"ann","DeviceID":"tablet","IsNewPIDUser":false})")
      << "nothing of the account but whose it is";
  EXPECT_EQ(Login("ann", "tablet")["Chip"].AsInt(), AccountBook::kFirstChips);
  EXPECT_EQ(CodeOf("UpdateChip", 5, {{"Chip", 1}, {"DeviceID", "tablet"}}), 0);
}

TEST_F(AccountServerTest, ADeletedAccountLeavesNothingBehind) {
  Login();
  Ask("BuyItem", 4, {{"ItemID", 502}, {"ItemCount", 9}});
  EXPECT_EQ(CodeOf("DeleteAccount", 11), 0);
  EXPECT_EQ(CodeOf("DeleteAccount", 11), -98);
  EXPECT_TRUE(Database(file).Run("SELECT * FROM items").empty());
  EXPECT_EQ(Login()["PID"].AsInt(), 2);
}

TEST_F(AccountServerTest, ABadRequestGetsAnErrorAndChangesNothing) {
  Login();
  Login("bob");
  const Json before = Login();

  const std::vector<Json::Object> badMembers = {{},
                                                {{"Chip", -1}},
                                                {{"Chip", "5"}},
                                                {{"Chip", 1.5}},
                                                {{"Chip", 5}, {"PID", 2}},
                                                {{"Chip", 5}, {"GoogleID", "bob"}},
                                                {{"Chip", 5}, {"GoogleID", "nobody"}},
                                                {{"Chip", 5}, {"DeviceID", ""}},
                                                {{"Chip", 5}, {"UserLogType", 6}}};
  for (const Json::Object& members : badMembers) {
    EXPECT_EQ(CodeOf("UpdateChip", 5, members), -100) << Json(members).ToString();
  }
  EXPECT_EQ(CodeOf("UpdateHeart", 12), -100);
  for (const std::string& body : {std::string(), std::string("[]"), std::string("{\"Chip\""), std::string(4000, '[')}) {
    EXPECT_EQ(Json::Parse(Post("UpdateChip", body).body)["ErrorCode"].AsInt(), -100);
  }
  EXPECT_EQ(Post("UpdateChip", std::string(10'000, ' ')).status, 413);
  EXPECT_EQ(Http::Send(HttpRequest::Get(server->Url() + "/Login")).status, 404);
  EXPECT_EQ(Login(), before);
}

TEST_F(AccountServerTest, RefusesAFileThatIsNoDatabaseAndAPortInUse) {
  const std::filesystem::path letter = Paths::Data() / "letter.txt";
  const std::string text(500, 'x');
  Files::Write(letter, text);
  EXPECT_THROW(AccountServer{letter}, Database::Error);
  EXPECT_EQ(Files::TryRead(letter), text);

  const int port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
  EXPECT_THROW(AccountServer(file, port), std::runtime_error);
}

}  // namespace
