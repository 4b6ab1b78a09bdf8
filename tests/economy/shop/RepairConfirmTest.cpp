/*
 * Checks the repair confirmation with a purse of 100 chips: a price of 150 leads to the reward
 * center and leaves the question open, Cancel answers false, and a price the purse can pay answers
 * true.
 */
#include "economy/ShopDriver.h"
#include "economy/shop/PanelPopupShopRecharge.h"
#include "shell/ui/UIPopupPanelManager.h"

namespace {

class RepairConfirmTest : public ShopDriver {};

TEST_F(RepairConfirmTest, ARepairGoesAheadOnlyWithTheChipsForIt) {
  server.SetPurse(100, 0);
  SignInToShop();
  auto& confirm = Panel<PanelPopupShopRecharge>("PanelPopupShopRecharge");
  std::vector<bool> answers;
  // Every answer is kept in order, so one that comes twice or too early spoils the comparison at
  // the end.
  confirm.callback = [&](bool confirmed) { answers.push_back(confirmed); };
  const auto open = [&](int price) {
    confirm.SetData(price, 3, 40);
    UIPopupPanelManager::PlayPopup(&confirm);
    Run(1);
  };

  open(150);
  EXPECT_EQ(TextOf("PanelPopupShopRecharge/labelDurability"), "3/40");
  TakePicture("RepairConfirm");
  Tap("PanelPopupShopRecharge/btnOk");
  WaitFor("PanelPopupRewardCenter2");
  EXPECT_TRUE(IsShown("PanelPopupShopRecharge")) << "it waits for the player to come back";
  EXPECT_TRUE(answers.empty());
  PressBack();
  WaitUntilGone("PanelPopupRewardCenter2");

  Tap("PanelPopupShopRecharge/btnCancel");
  WaitUntilGone("PanelPopupShopRecharge");
  // The price equals the purse exactly, which must still be enough.
  open(100);
  Tap("PanelPopupShopRecharge/btnOk");
  WaitUntilGone("PanelPopupShopRecharge");
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

}  // namespace
