/*
 * Counts how often a photo is requested when its address answers 404, once through ProfilePhoto
 * and once through the turn banner. The loopback server is given no script, so it records each
 * request and answers 404. Settle then keeps the game running while the server's thread answers,
 * and only after that is the count compared.
 */
#include "social/profile/ProfilePhoto.h"

#include <chrono>
#include <thread>

#include "core/account/Player.h"
#include "core/account/UserData.h"
#include "engine/widgets/Picture.h"
#include "hud/turn/UIObjectTurnPvP.h"
#include "shell/startup/WWWManager.h"
#include "support/base/LoopbackServer.h"
#include "support/game/GameDriver.h"

namespace {

constexpr size_t kFetchesOfADeadAddress = 4;

class ProfilePhotoTest : public GameDriver {
 protected:
  ProfilePhotoTest() { StartEmpty(); }

  // Steps at no more than a few times real speed, so that the web queue's time-outs do not overtake the server.
  void Settle() {
    (void)RunUntil(
        [] {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
          // Never true, so the run goes on to its limit; the result says nothing new and is
          // discarded.
          return false;
        },
        10);
  }

  LoopbackServer server;
};

TEST_F(ProfilePhotoTest, ADeadAddressIsFetchedFourTimesInAllAndLeftAlone) {
  auto& picture = *Spawn("<Picture/>").GetComponent<Picture>();
  ProfilePhoto photo;
  photo.Show(picture, server.Url("/dead.png"), "Robin", true);
  // With the call above this makes six calls for one address, yet four fetches are expected, so a
  // repeated call must not start a new round.
  for (int tick = 0; tick < 5; ++tick) photo.Show(picture, server.Url("/dead.png"), "Robin", true);  // a timer's ticks
  Settle();
  EXPECT_EQ(server.Requests().size(), kFetchesOfADeadAddress);
  EXPECT_FALSE(WWWManager::Instance().IsExist(server.Url("/dead.png")));
}

TEST_F(ProfilePhotoTest, TheTurnBannerFetchesADeadAddressFourTimesInAll) {
  SceneObject& banner = Spawn(R"(
    <Widget component="UIObjectTurnPvP" labelRound="round" aniCtrl="round" texPhoto="photo">
      <Label id="round"><Clip length="0.1"/></Label>
      <Picture id="photo"/>
    </Widget>)");
  UserData opponent{.playerData = std::make_shared<Player>()};
  opponent.playerData->AILevel = 1;
  // A full address stands in the id here, which leads the banner's fetch to the loopback server.
  opponent.playerData->FBUserID = server.Url("/dead.png");
  banner.GetComponent<UIObjectTurnPvP>()->SetData(opponent);
  Settle();
  EXPECT_EQ(server.Requests().size(), kFetchesOfADeadAddress);
  EXPECT_FALSE(WWWManager::Instance().IsExist(server.Url("/dead.png")));
}

}  // namespace
