/*
 * Spawns a layout of placed targets and checks the table rows that are made from their settings
 * and positions. The plain target fills a row that is fetched through the layout tool, the versus
 * one returns its row as a list of texts.
 */
#include <gmock/gmock.h>

#include "play/field/layout/PvPTargetData.h"
#include "play/field/layout/TargetData.h"
#include "play/field/layout/TargetLayoutTool.h"
#include "support/engine/Driver.h"

namespace {

using TargetLayoutTest = Driver;

TEST_F(TargetLayoutTest, PlacedTargetsBecomeRows) {
  const SceneObject& layout = Spawn(R"(
    <TargetLayoutTool>
      <TargetData IsTrapTarget="true" IsInactiveInDeath="true" IsPenetrative="true" IsDeathRevival="true"
                  aniAssetBaseName="Moves" aniFileName="Clips/Bob"/>
      <PvPTargetData name="Disc" at="1 2 50" FolderName="Range" EffectID="3" ScoreAreaGroupID="4" TeamCheck="ValidOnly2P"/>
    </TargetLayoutTool>)");

  layout.GetComponentInChildren<TargetData>()->SetTargetData(7);
  const TableHeader_TargetData& row = TargetLayoutTool::Required().GetTargetData().at(0);
  // All four switches are on: 1 + 2 + 4 + 8.
  EXPECT_EQ(row.Attrib, 15);
  // The folder of the clip's path is dropped, and the base name is joined on with a #.
  EXPECT_EQ(row.CtrlAniFileName, "Moves#Bob");

  const PvPTargetData& versus = *layout.GetComponentInChildren<PvPTargetData>();
  EXPECT_EQ(versus.GetShapeResourceName(), "CmsRange@Disc");
  // The order is that of the table's columns. The two arguments come first, and the 2 after the
  // position stands for ValidOnly2P.
  EXPECT_THAT(versus.GetTargetData(8, 9), testing::ElementsAre("8", "9", "3", "4", "0", "0", "1", "2", "50", "2",
                                                               "none", "0", "0", "0", "0", "0", ""));
}

}  // namespace
