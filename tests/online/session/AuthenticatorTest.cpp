/*
 * Follows the login from the downloaded list of servers, through the version server and the front
 * server, to the regular pings, and checks where it stops when a step fails. A LoopbackServer
 * delivers the list over real HTTP, while ScriptedPeer plays the game servers within the frame
 * loop; its replies are set up before RequestServerInfos starts the chain. The stored player key
 * is shared by these steps: it goes out with the authorization and is replaced by the one in the
 * result.
 */
#include "online/session/Authenticator.h"

#include <gmock/gmock.h>

#include <thread>

#include "base/Clock.h"
#include "base/Settings.h"
#include "core/GlobalData.h"
#include "core/LocalData.h"
#include "online/session/ConInfo.h"
#include "online/session/PlayerKey.h"
#include "shell/startup/VersionManager.h"
#include "support/base/LoopbackServer.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"

using testing::ElementsAre;
using testing::Field;

namespace {

// Builds little-endian UTF-16 with its byte order mark. Adding a zero byte after each letter is
// right for ASCII only.
std::string Utf16(std::string_view ascii) {
  std::string bytes = "\xFF\xFE";
  for (const char letter : ascii) bytes.append({letter, '\0'});
  return bytes;
}

TEST(ConInfoTest, KeepsTheNewestBuildOfTheClientsVersionAndSkipsBadEntries) {
  // For client 1.3.200 both entries of build 246 remain. Build 100 is older and 1.4 is another
  // version. The entries for 1.3.300 would win as the newest, but one lacks a port and the other's
  // 70000 does not fit into 16 bits; 1.3 has no build number.
  const std::string file =
      Utf16("1.3.246:b:2,1.3.100:a:1,1.4.999:c:3,\r\n1.3.246:d:4,1.3.300:e,1.3:f:6,1.3.300:g:70000");
  EXPECT_THAT(ConInfo::Candidates(file, "1.3.200"), ElementsAre(Field(&ConInfo::ip, "b"), Field(&ConInfo::port, 4)));
  // A lone first byte of the mark is no text at all and gives an empty list.
  EXPECT_TRUE(ConInfo::Candidates("\xFF", "1.3.200").empty());
}

class AuthenticatorTest : public GameDriver {
 protected:
  AuthenticatorTest() { StartEmpty(); }

  static Authenticator& Login() { return Authenticator::Instance(); }

  // For what takes real time.
  bool Await(const std::function<bool()>& isDone) {
    // The web server answers in real time while frames can run much faster, so each check sleeps
    // briefly. Otherwise the frames could be used up before the answer arrives.
    return RunUntil(
        [&] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          return isDone();
        },
        120);
  }

  template <class Packet>
  Packet LastRequest() {
    // Decoding works on a copy, so the recorded request stays as it was.
    Message body = peer.Requests().back().body;
    return PacketConverter::ToPacket<Packet>(body);
  }

  ScriptedPeer peer;
  LoopbackServer web;
};

TEST_F(AuthenticatorTest, TheLoginRunsFromTheConnectionInfoToThePings) {
  web.Answer("/info", Utf16("1.3.246:version:5000"));
  const VersionManager::Revisions shipped = VersionManager::LoadAttachedVersion({}).value();
  const std::string assets = web.Url("/" + shipped.asset + ".av");
  // An hour ahead of the device, so the wait below ends on the time the peer sends and not on the
  // device's own clock.
  const DateTime serverTime = Clock::UtcNow().AddHours(1);
  std::vector<std::string> connections;
  // Both connections arrive here. The one to "game" registers with the ticket; the other gets the
  // version result, whose addresses name the revisions shipped with the program.
  peer.onConnected = [&](const std::string& ip, uint16_t port) {
    connections.push_back(Format("{0}:{1}", ip, port));
    SessionManager::Instance().SetSessionState(SessionManager::eSessionState::Online);
    if (ip == "game") return Login().RegistFrontServer();
    peer.Send(VS2CProtocol::VersionResult, Pack_VersionResult{.resUrl = web.Url("/" + shipped.resource + ".res"),
                                                              .assetUrl = assets + "," + assets});
  };
  // The old key must go out before the result below replaces it, hence the check ahead of the
  // reply.
  peer.On(C2VSProtocol::AuthRequest, [&](Message&) {
    EXPECT_EQ(LastRequest<Pack_Authorization>().key, "old secret");
    peer.Send(VS2CProtocol::AuthResult, Pack_Authorization_Result{{}, "77", "new secret", "ticket", "game", 6000, 3});
  });
  peer.On(C2GSProtocol::RegistRequest, [&](Message&) {
    const auto request = LastRequest<Pack_FrontServerRegist>();
    EXPECT_EQ(std::tie(request.playerID, request.guid, request.databaseID), std::tuple("77", "ticket", 3));
    peer.Send(GS2CProtocol::RegistResult, Pack_FrontServerRegistResult{serverTime.Ticks()});
  });

  PlayerKey::Save("old secret");
  Login().RequestServerInfos(web.Url("/info"));
  ASSERT_TRUE(Await([&] { return GlobalData::Instance().GetServerTime() >= serverTime; }));
  EXPECT_THAT(connections, ElementsAre("version:5000", "game:6000"));
  EXPECT_EQ(PlayerKey::Load(), "new secret");

  Login().ConnectPing(true);
  SessionManager::Instance().SetSessionState(SessionManager::eSessionState::Online);
  Run(21);
  // Two pings fit into the first 21 seconds. After Clear and a pong, the same span adds only one.
  EXPECT_EQ(peer.Count(C2GSProtocol::PingRequest), 2);
  Login().Clear();
  peer.Send(GS2CProtocol::PongRequest);
  Run(21);
  EXPECT_EQ(peer.Count(C2GSProtocol::PingRequest), 3);
  EXPECT_EQ(std::tie(Login().IntantGUIDKey, Login().GUIDKey), std::tuple("", "new secret"));
}

TEST_F(AuthenticatorTest, ThePlayerKeyIsNeverStoredInTheClear) {
  PlayerKey::Save("the-secret");
  EXPECT_THAT(LocalData::LoadString(LocalData::DataType::PlayerKey), testing::Not(testing::HasSubstr("secret")));
  AllowError("");
  // Whatever cannot be turned back into a key, including a key stored as plain text, loads as an
  // empty one.
  for (const char* unreadable : {"", "the-secret", "AAAA", "AAAAAAAAAAAAAAAAAAAA"}) {
    LocalData::SaveString(LocalData::DataType::PlayerKey, unreadable);
    EXPECT_EQ(PlayerKey::Load(), "") << unreadable;
  }
}

TEST_F(AuthenticatorTest, WithoutAMatchingServerOfflinePlayIsOffered) {
  ExpectError("can`t find coninfo");
  web.Answer("/info", Utf16("1.2.9:old:5000"));
  Login().RequestServerInfos(web.Url("/info"));
  ASSERT_TRUE(Await([&] { return IsShown("PanelPopupOfflineMode/labelHidden"); }));
  // Three dots mark a list without a matching server; the next test expects four when the list
  // could not be fetched.
  EXPECT_EQ(TextOf("labelHidden"), "...");
}

TEST_F(AuthenticatorTest, TheSecondHostIsTriedOnce) {
  ExpectError("get server info error => ");
  AllowError("404");
  Settings::Set("connection_info_live_url", web.Url("/second"));
  Login().RequestServerInfos(web.Url("/info"));
  ASSERT_TRUE(Await([&] { return IsShown("PanelPopupOfflineMode/labelHidden"); }));
  EXPECT_EQ(TextOf("labelHidden"), "....");
  // Further time must not bring a third request: one went to each host.
  Run(30);
  EXPECT_EQ(web.Requests().size(), 2u);
}

TEST_F(AuthenticatorTest, ARefusalIsExplainedAndConnectsNowhere) {
  const std::pair<ErrCode, const char*> refusals[] = {{ErrCode::AnotherUser_Auth_TryLater, "PanelPopupQuit"},
                                                      {ErrCode::ID_OR_Key_MisMatch, "PanelPopupNetMsg"}};
  // Brings the instance into being before the peer sends, so that it is there to hear the refusal.
  Login();
  for (const auto& [code, box] : refusals) {
    ExpectError(ToText(code));
    // The refusal carries a key and an address on purpose. Neither may be used: no connection is
    // made and no key is stored.
    peer.Send(VS2CProtocol::AuthResult, Pack_Authorization_Result{.code = code, .key = "k", .ip = "game"});
    WaitFor(box);
  }
  EXPECT_EQ(SessionManager::Instance().LastConnectIP, "");
  EXPECT_EQ(PlayerKey::Load(), "");
}

}  // namespace
