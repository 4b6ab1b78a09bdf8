/*
 * Tests login, sharing, friend queries and photo loading against a network that answers only when
 * told to. ScriptedNetwork notes each request it keeps and holds its callback; Answer runs the
 * oldest one, so a test decides what happens between a request and its reply. A successful login
 * or refresh is played by setting the token first and answering afterwards. Results are read from
 * the list of requests, the callbacks that were reached and the messages sent to the scripted
 * peer.
 */
#include <deque>

#include "base/Clock.h"
#include "core/account/Player.h"
#include "core/account/UserManager.h"
#include "core/messages/LoginRecords.h"
#include "core/messages/Packable.h"
#include "engine/render/Texture.h"
#include "platform/outside/Outside.h"
#include "social/network/FacebookInterface.h"
#include "social/network/PhotoManager.h"
#include "support/game/GameDriver.h"
#include "support/game/ScriptedPeer.h"

namespace {

// Keeps each request until the test answers it.
class ScriptedNetwork final : public SocialNetworkService {
 public:
  std::optional<AccessToken> CurrentToken() const override { return token; }
  void LogIn(const std::vector<std::string>&, Done done) override { Keep("login", done); }
  void RefreshToken(Done done) override { Keep("refresh", done); }
  void Query(const std::string& path, Done done) override { Keep(path, done); }
  void SendAppRequest(const AppRequest&, Done done) override { Keep("invite", done); }
  void ShareLink(const Link&, Done done) override { Keep("share", done); }
  // This call and GetAppLink drop their callbacks: they are not noted in the list of requests and
  // cannot be answered.
  void ShareToFeed(Done) override {}
  void GetAppLink(Done) override {}

  // Answers go out oldest first. The callback is copied and taken off the queue before it runs,
  // because it may make a new request, which adds to the same queue. With nothing waiting, at()
  // throws instead of reading an empty queue.
  void Answer(const Result& result = {}) {
    const Done done = m_waiting.at(0);
    m_waiting.pop_front();
    done(result);
  }

  std::optional<AccessToken> token;
  // Holds each kept request in order, answered or not, so comparing the whole list also proves
  // that nothing else was asked.
  std::vector<std::string> asked;

 private:
  void Keep(const std::string& what, const Done& done) {
    asked.push_back(what);
    m_waiting.push_back(done);
  }

  std::deque<Done> m_waiting;
};

class FacebookInterfaceTest : public GameDriver {
 protected:
  using Texts = std::vector<std::string>;
  using Picture = std::shared_ptr<Texture>;

  FacebookInterfaceTest() {
    PlugOutside<SocialNetworkService>(network);
    StartEmpty();
  }

  // Members are initialised before the constructor's body runs, so the network exists by the time
  // it is plugged in.
  std::shared_ptr<ScriptedNetwork> network = std::make_shared<ScriptedNetwork>();
  FacebookInterface& facebook = FacebookInterface::Instance();
  PhotoManager& photos = PhotoManager::Instance();
};

TEST_F(FacebookInterfaceTest, OnlyATokenThatExpiresSoonIsRefreshed) {
  Texts tokens;
  const auto keep = [&](const std::string& token, const std::string&) { tokens.push_back(token); };
  facebook.Login(keep);
  network->Answer({.isCancelled = true});

  // Nine days left leads to a refresh, while the eleven days of the next token do not, so the
  // limit lies between them. The third login is answered from the current token without any
  // request.
  network->token = {"77", "secret-old", Clock::UtcNow().AddDays(9)};
  facebook.Login(keep);
  network->token = {"77", "secret-new", Clock::UtcNow().AddDays(11)};
  network->Answer({.raw = "secret-new"});
  facebook.Login(keep);

  EXPECT_EQ(tokens, (Texts{"", "secret-new", "secret-new"}));
  EXPECT_EQ(network->asked, (Texts{"login", "refresh"}));
  EXPECT_EQ(CountLogged("secret"), 0);
}

TEST_F(FacebookInterfaceTest, SharingWithoutALinkedAccountLinksItInstead) {
  ScriptedPeer peer;
  peer.GoOnline();
  // The callback fails the test if it is reached: with no account linked, the call must turn into
  // a login and must not report a share.
  facebook.RequestShareLink([](bool, const auto&) { FAIL(); }, "url", "title", "text", "photo");
  network->token = {"77", "secret", {}};
  // The first answer completes the login, which leads to the query for the names. The second
  // answers that query, and only then does the link request go to the server.
  network->Answer();
  network->Answer({.values = Json::Object{{"first_name", "Ann"}}});
  EXPECT_EQ(network->asked, (Texts{"login", "/me?fields=first_name,last_name"}));
  Step(2);
  EXPECT_EQ(peer.Count(C2GSProtocol::AccountAttachFaceBookVer2), 1);
  EXPECT_EQ(CountLogged("secret"), 0);
}

TEST_F(FacebookInterfaceTest, ACheckKeepsTheNamesForTheLinkThatFollows) {
  ScriptedPeer peer;
  peer.GoOnline();
  Pack_AttachAndVerifyFacebookVer2 sent;
  peer.On(C2GSProtocol::AccountAttachFaceBookVer2, [&](Message& body) { Packable::SetMessage(sent, body); });
  UserManager::LocalPlayer()->SessionID = 42;

  facebook.CheckLogin();
  network->token = {"77", "secret", {}};
  network->Answer();
  network->Answer({.values = Json::Object{{"last_name", "Lee"}}});
  // No further answer is given after this call, so the link has to use the names kept from the
  // check.
  facebook.RequestAttachFacebook("77");
  Step(2);
  // The nickname sent is the session id as text, and the family name is the only name the network
  // gave.
  EXPECT_EQ(sent.userid + " " + sent.token + " " + sent.nickname + " " + sent.familyName, "77 secret 42 Lee");
  EXPECT_EQ(CountLogged("secret"), 0);
}

TEST_F(FacebookInterfaceTest, EveryAnswerReachesEveryCallbackUntilItIsCancelled) {
  std::string heard;
  // Held in a variable because the same callback is needed again to cancel it.
  const FacebookInterface::Callback first = [&](bool, const auto&) { heard += "a"; };
  facebook.RequestSimpleRavelinFriends(first, 0);
  facebook.RequestSimpleRavelinFriends([&](bool, const auto&) { heard += "b"; }, 30);
  // The first answer reaches both callbacks and gives "ab". After the cancellation the second
  // reaches only the other one, which makes "abb".
  network->Answer();
  facebook.CancelRequestSimpleRavelinFriends(first);
  network->Answer();
  EXPECT_EQ(heard, "abb");
  // The first call passed zero, and its query asks for 500.
  EXPECT_EQ(network->asked[0], "/me/friends?limit=500&fields=id,first_name,last_name");
}

TEST_F(FacebookInterfaceTest, OnePhotoQueryServesAllWhoWait) {
  int calls = 0;
  const PhotoManager::Callback count = [&](const Picture&) { ++calls; };
  photos.GetPhoto("1", count);
  photos.GetPhoto("1", count);
  photos.GetPhoto("2", count);
  // The query for "1" is already out, so clearing does not stop the callbacks and both are still
  // called. The one for "2" has not been sent yet, and clearing it means it never is, as the
  // single query below shows.
  photos.Clear("1", count);  // too late
  photos.Clear("2", count);
  network->Answer({.texture = Texture::Blank(1, 1)});
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(network->asked, Texts{"/1/picture?g&width=128&height=128"});
  // The photo is kept after the answer, so this call returns it at once.
  EXPECT_TRUE(photos.GetPhoto("1", count));
}

TEST_F(FacebookInterfaceTest, APhotoAskedForBeforeARestartIsNotTakenForAnothers) {
  Picture shown;
  photos.GetPhoto("1", {});
  // ClearAll forgets who is waiting, but the network still owes the answer for "1". That answer
  // arrives first, and handing it to whoever waits now would give "2" the wrong picture.
  photos.ClearAll();
  photos.GetPhoto("2", [&](const Picture& picture) { shown = picture; });
  const Picture second = Texture::Blank(2, 2);
  network->Answer({.texture = Texture::Blank(1, 1)});
  network->Answer({.texture = second});
  EXPECT_EQ(shown, second);
}

}  // namespace
