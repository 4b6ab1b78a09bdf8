/*
 * Runs a real AccountServer on a database file in a temporary home and talks to it over HTTP, or
 * over a bare socket where a request has to be slow or go in pieces. Ask fills in a valid request
 * of the first account, so a test states only what differs. The outcome is read from the reply's
 * ErrorCode or, through Login, from the account inside the reply. Accounts are numbered from 1 as
 * they are made, so a test that needs account 1 logs in first.
 */
#include "account_server/AccountServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>

#include "base/Files.h"
#include "base/Http.h"
#include "base/Paths.h"
#include "support/base/TemporaryHome.h"

namespace {

// A client that says what it likes, as slowly as it likes.
class RawClient {
 public:
  explicit RawClient(const std::string& url) : m_socket(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Only what follows the last colon counts, and stoi stops at the first character that is no
    // digit, so a path after the port does no harm.
    address.sin_port = htons(static_cast<uint16_t>(std::stoi(url.substr(url.rfind(':') + 1))));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Bounds each recv, not the whole answer. Without it a server that never closes would hang the
    // test.
    const timeval patience{.tv_sec = 20, .tv_usec = 0};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~RawClient() { close(m_socket); }

  // False once the server has closed.
  bool Send(std::string_view bytes) { return send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL) >= 0; }
  // All until the server closes, or none when it keeps the connection open for 20 s.
  std::optional<std::string> Receive() {
    std::string answer;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = recv(m_socket, buffer, sizeof buffer, 0)) > 0) answer.append(buffer, count);
    // recv gives 0 when the server closes in order, which leaves an answer, perhaps an empty one.
    // A negative count is a timeout or an error, and what had come until then is dropped.
    if (count < 0) return std::nullopt;
    return answer;
  }

 private:
  int m_socket;
};

class AccountServerTest : public testing::Test {
 protected:
  // The folder has to be there before the server opens its file.
  AccountServerTest() {
    std::filesystem::create_directories(file.parent_path());
    server.emplace(file);
  }

  HttpResponse Post(const std::string& kind, const std::string& body) {
    return Http::Send(HttpRequest::Post(server->Url() + "/" + kind, body, "application/json"));
  }

  // The request is that of the first account, apart from what `members` overrides.
  Json Ask(const std::string& kind, int number, const Json::Object& members = {}) {
    // UserLogType has to match the kind: UpdateChip goes with 5, and the same request with 6 is
    // refused.
    Json request = Json::Object{{"PID", 1}, {"GoogleID", "ann"}, {"DeviceID", "phone"}, {"UserLogType", number}};
    for (const auto& [name, value] : members) request.Set(name, value);
    return Json::Parse(Post(kind, request.ToString()).body);
  }

  int CodeOf(const std::string& kind, int number, const Json::Object& members = {}) {
    return Ask(kind, number, members)["ErrorCode"].AsInt();
  }

  Json Login(const std::string& signInId = "ann", const std::string& device = "phone") {
    const Json reply = Ask("Login", 1, {{"ClientVersion", "1"}, {"GoogleID", signInId}, {"DeviceID", device}});
    // The account comes as JSON text within a string of the reply, hence the second parse.
    return Json::Parse(reply["ResponseData"].AsString());
  }

  // Members are built from top to bottom and destroyed in reverse: the home is there before
  // Paths::Data() is asked, and the server is gone before the home is. The optional lets a test
  // restart the server on the same file.
  TemporaryHome home;
  std::filesystem::path file = Paths::Data() / "accounts.db";
  std::optional<AccountServer> server;
};

TEST_F(AccountServerTest, AnAccountBelongsToItsSignInIdOrElseToItsDevice) {
  EXPECT_TRUE(Login()["IsNewPIDUser"].AsBool());
  EXPECT_FALSE(Login("ann", "tablet")["IsNewPIDUser"].AsBool());
  // The quotes are part of a new id, which gets account 2. Read as SQL they would match ann's
  // account 1.
  EXPECT_EQ(Login("ann' OR '1'='1")["PID"].AsInt(), 2);
  // Without a sign-in id the device decides, but ann's account is not given out for her phone:
  // phone gets 3, tablet 4, and phone finds 3 again.
  EXPECT_EQ(Login("", "phone")["PID"].AsInt(), 3);
  EXPECT_EQ(Login("", "tablet")["PID"].AsInt(), 4);
  EXPECT_EQ(Login("", "phone")["PID"].AsInt(), 3);
}

TEST_F(AccountServerTest, EveryWriteIsThereAfterARestart) {
  Login();
  Ask("ChangeDevice", 2, {{"IsChangeDevice", false}});
  Ask("ChangeTutorialStep", 3, {{"TutorialStep", 7}});
  Ask("BuyItem", 4, {{"ItemID", 502}, {"ItemCount", 9}});
  // ItemCount is the new total, not an addition: 9 and then 8 leaves 8.
  Ask("BuyItem", 4, {{"ItemID", 502}, {"ItemCount", 8}});
  // More than 32 bits can hold, so a narrower column or conversion would show.
  Ask("UpdateChip", 5, {{"Chip", 5'000'000'000}});
  Ask("UpdateCash", 6, {{"Cash", 3}});
  Ask("UpdateResearchReward", 7, {{"IsResearchReward", true}});
  Ask("UpdateAdSeqCount", 8, {{"AdSeqCount", 2}, {"LastAdTime", 99}});
  Ask("EquipItem", 9, {{"EquipBow", 1}, {"EquipArrow", 502}, {"EquipScope", 1001}, {"EquipGear", 1501}});
  Ask("ClearStage", 10, {{"StageID", 6}});
  // A lower stage does not take back a higher one: after 6 and 4 the account still says 6.
  Ask("ClearStage", 10, {{"StageID", 4}});

  // emplace destroys the old server before it builds the new one, so what the login now returns
  // has come from the file.
  server.emplace(file);
  EXPECT_EQ(Login().ToString(),
            R"({"PID":1,"GoogleID":"ann","DeviceID":"phone","EquipBow":1,"EquipArrow":502,"EquipScope":1001,)"
            R"("EquipGear":1501,"TutorialStep":7,"Cash":3,"Chip":5000000000,"IsResearchReward":true,"AdSeqCount":2,)"
            R"("LastAdTime":99,"StageID":6,"Items":{"1":0,"501":0,"502":8,"1001":0,"1501":0},"IsNewPIDUser":false})");
}

TEST_F(AccountServerTest, OnlyTheLinkedDeviceMayWrite) {
  Login();
  // Links the account to the tablet. The phone, which Ask sends by default, gets -96 from here on.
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
  // Looks into the file itself, since no reply would show rows left over from a deleted account.
  EXPECT_TRUE(Database(file).Run("SELECT * FROM items").empty());
  // Ann starts again as account 2; the deleted number is not given out a second time.
  EXPECT_EQ(Login()["PID"].AsInt(), 2);
}

TEST_F(AccountServerTest, ABadRequestGetsAnErrorAndChangesNothing) {
  Login();
  Login("bob");
  const Json before = Login();

  // Beside a good request each of these has one thing wrong: no amount, a negative one, a string,
  // a fraction, a PID and sign-in id that do not belong together, an unknown id, an empty device,
  // or the number of another kind.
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
  // Nothing, JSON that is no object, JSON cut short, and nesting so deep that a parser recursing
  // without a limit could run out of stack.
  for (const std::string& body : {std::string(), std::string("[]"), std::string("{\"Chip\""), std::string(4000, '[')}) {
    EXPECT_EQ(Json::Parse(Post("UpdateChip", body).body)["ErrorCode"].AsInt(), -100);
  }
  // The 4000 brackets above still got a JSON answer; 10,000 bytes are refused by their size,
  // before their content matters.
  EXPECT_EQ(Post("UpdateChip", std::string(10'000, ' ')).status, 413);
  EXPECT_EQ(Http::Send(HttpRequest::Get(server->Url() + "/Login")).status, 404);
  EXPECT_EQ(Login(), before);
}

TEST_F(AccountServerTest, ABodyInChunksIsRefusedOnceItPassesTheLimit) {
  RawClient client(server->Url());
  client.Send("POST /WriteGameLog/UpdateChip HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n");
  const std::string chunk = "400\r\n" + std::string(1024, ' ') + "\r\n";
  int sent = 0;
  // Offers up to 64 KiB of body and never the closing chunk. Send may fail earlier, once the
  // server has closed, and that is no fault here.
  for (; sent < 64 && client.Send(chunk); ++sent) {
  }
  EXPECT_TRUE(client.Receive().value_or("").starts_with("HTTP/1.1 413 ")) << sent << " chunks sent";
  // No account was made in this test, so even a well-formed update gets -100. What counts is that
  // an answer comes.
  EXPECT_EQ(CodeOf("UpdateChip", 5, {{"Chip", 5}}), -100) << "the server goes on";
}

TEST_F(AccountServerTest, ClientsThatDripTheirRequestsHoldUpNobodyAndAreCutOff) {
  Login();
  // Held by pointer: a growing vector of RawClient would copy the descriptor, and the destructor
  // of the old object would close it.
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int client = 0; client < 20; ++client) {
    slow.push_back(std::make_unique<RawClient>(server->Url()));
    // The blank line that ends a head never follows, so the request stays unfinished.
    slow.back()->Send("POST /WriteGameLog/Login HTTP/1.1\r\n");
  }
  for (int request = 0; request < 5; ++request) {
    // A byte each round keeps the connections from falling silent, so a limit on silence alone
    // might not cut them off.
    for (const auto& client : slow) client->Send("X");
    // Answered while all twenty are still connected, which a worker held by each of them would not allow.
    HttpRequest write = HttpRequest::Post(server->Url() + "/UpdateChip",
                                          R"({"Chip":5,"PID":1,"GoogleID":"ann","DeviceID":"phone","UserLogType":5})",
                                          "application/json");
    write.timeout = TimeSpan(0, 0, 4);
    EXPECT_EQ(Http::Send(write).status, 200);
  }
  // An empty string means closed without a reply; a connection still open after 20 s gives no
  // value and fails.
  for (const auto& client : slow) EXPECT_EQ(client->Receive(), "") << "closed by the server within its time";
  EXPECT_EQ(Login()["Chip"].AsInt(), 5);
}

TEST_F(AccountServerTest, RefusesAFileThatIsNoDatabaseAndAPortInUse) {
  const std::filesystem::path letter = Paths::Data() / "letter.txt";
  const std::string text(500, 'x');
  Files::Write(letter, text);
  // Braces are needed: as a statement, AccountServer(letter) would declare a variable called
  // letter.
  EXPECT_THROW(AccountServer{letter}, Database::Error);
  // The refused file has to come through unchanged.
  EXPECT_EQ(Files::TryRead(letter), text);

  // The port that the fixture's own server is holding.
  const int port = std::stoi(server->Url().substr(server->Url().rfind(':') + 1));
  EXPECT_THROW(AccountServer(file, port), std::runtime_error);
}

}  // namespace
