/*
 * Checks that a button opens the popup its panel attribute names, and that a name with no panel
 * behind it throws DataError as soon as the button is spawned.
 */
#include "engine/archives/Resources.h"
#include "engine/scene/DataNode.h"
#include "engine/widgets/UIRoot.h"
#include "support/game/GameDriver.h"

using OpenPanelButtonTest = GameDriver;

TEST_F(OpenPanelButtonTest, OpensThePopupThatItNames) {
  StartEmpty();
  Resources::Add("UI/Probe.xml", R"(<WidgetPanel component="UIPopupPanel"/>)");
  SceneObject* root = &UIRoot::All().front()->Node();
  EXPECT_THROW(Spawn(R"(<Widget component="OpenPanelButton" panel="Nowhere"/>)", root), DataError);
  Spawn(R"(<Widget name="open" size="100" component="OpenPanelButton" panel="Probe"/>)", root);
  Tap("open");
  WaitFor("Probe", 1);
}
