/*
 * Opens the roulette's prize list on the shipped tables and checks what it shows for each wheel it
 * is given. SetUp loads the tables and then the picture archives, Open fills the panel and plays
 * it, and the tests read the scene by node path. The plain list is checked for how its prizes pair
 * up, the gold list for its arrows, its durability text and the turning preview.
 */
#include <filesystem>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Paths.h"
#include "core/tables/ItemRows.h"
#include "core/tables/RewardRows.h"
#include "economy/equipment/RenderTextureManager.h"
#include "economy/roulette/PanelPopupRouletteInfo.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Picture.h"
#include "shell/assets/ResourceManager.h"
#include "shell/ui/PopupUI.h"
#include "shell/ui/UIPopupPanelManager.h"
#include "support/core/TestTables.h"
#include "support/game/GameDriver.h"

namespace {

using enum Enum_RouletteType;

class RouletteInfoTest : public GameDriver {
 protected:
  PanelPopupRouletteInfo& Open(Enum_RouletteType kind) {
    auto& info = Panel<PanelPopupRouletteInfo>("PanelPopupRouletteInfo");
    // The data goes in before the popup plays, and the second that follows lets the opening settle
    // before a test reads the scene.
    info.SetData(kind);
    UIPopupPanelManager::PlayPopup(&info);
    Run(1);
    return info;
  }

  void SetUp() override {
    StartEmpty();
    TestTables::LoadShipped();
    // The shipped archives, so that the equipment finds its pictures.
    for (const auto& file : std::filesystem::directory_iterator(Paths::Content() / "streaming" / "aos")) {
      if (file.path().extension() == ".av") ResourceManager::Instance().LoadAssetList(true, Files::Read(file.path()));
    }
  }
};

TEST_F(RouletteInfoTest, ThePlainListPairsThePrizesAndAnOddOneStandsAlone) {
  // Five ids fill line0 and line1 in pairs and leave the fifth alone on the left of line2, since
  // the lines count from 0.
  TestTables::Edit<TableHeader_Roulette_New>(4, [](auto& cash) { cash.PannelIDs = "31,32,33,34,35"; });
  Open(CashRoulette);
  EXPECT_TRUE(IsShown("PanelPopupRouletteInfo/objFreeInfo"));
  EXPECT_FALSE(IsShown("PanelPopupRouletteInfo/objGoldInfo"));
  EXPECT_TRUE(IsShown("wrapFreeContent/line2/left")) << "five prizes: three lines";
  EXPECT_FALSE(IsShown("wrapFreeContent/line2/right"));
  EXPECT_FALSE(IsShown("wrapFreeContent/line3"));
  TestTables::LoadShipped();
  Open(FreeRoulette);
  TakePicture("RouletteInfoFree");
}

TEST_F(RouletteInfoTest, TheGoldListBrowsesItsEquipmentBothWaysRound) {
  PanelPopupRouletteInfo& info = Open(LuxuryRoulette);
  ASSERT_EQ(info.PreviewItems().size(), 4u);
  EXPECT_EQ(TextOf("PanelPopupRouletteInfo/labelItemNamePremium"), "Glacier Bow");
  EXPECT_EQ(TextOf("PanelPopupRouletteInfo/labelDurability"), Format(Localization::Get("Equip_Durability"), 30, 30));
  TakePicture("RouletteInfoLuxury");
  // The four items have the indices 0 to 3: left from 0 wraps to 3, and two taps to the right then
  // go 3, 0, 1.
  Tap("PanelPopupRouletteInfo/btnLeft");
  EXPECT_EQ(info.PreviewIndex(), 3) << "left from the first is the last";
  Tap("PanelPopupRouletteInfo/btnRight");
  Tap("PanelPopupRouletteInfo/btnRight");
  EXPECT_EQ(info.PreviewIndex(), 1);
  EXPECT_EQ(TextOf("PanelPopupRouletteInfo/labelDurability"), Localization::Get("Equip_AmountFree"))
      << "an arrow of no count";
  Tap("PanelPopupRouletteInfo/btnRight");
  // A hidden label passes and so does an empty one; only a label that is shown with text in it
  // fails.
  EXPECT_FALSE(IsShown("PanelPopupRouletteInfo/labelDurability") &&
               TextOf("PanelPopupRouletteInfo/labelDurability") != "")
      << "a crosshair has no durability";
  // With the preview stage in the scene, the frame turns the item itself.
  Spawn(R"(<Instance of="Scenes/ItemPreview"/>)");
  // The stage came into the scene while the popup was open, so the popup is closed and opened anew
  // to pick it up.
  Tap("PanelPopupRouletteInfo/objGoldInfo/btnClose");
  Run(1);
  Open(LuxuryRoulette);
  ASSERT_TRUE(RenderTextureManager::Instance_noneCreate()->LoadedObject());
  EXPECT_EQ(Shown("PanelPopupRouletteInfo/texItemViewPremium").GetComponent<Picture>()->GetTexture(),
            RenderTextureManager::Instance_noneCreate()->RenderTexture());
  TakePicture("RouletteInfoTurning");
  Tap("PanelPopupRouletteInfo/objGoldInfo/btnClose");
  Run(1);
  // The reference dates from the first opening, so the panel object has to outlive its closings.
  EXPECT_FALSE(info.IsIn());
}

}  // namespace
