#pragma once

#include <string>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "core/tables/TableEnums.h"
#include "shell/ui/UINetPopupPanel.h"

class Label;
class PanelPopupLevelupEvent;
class Sprite;

// Celebrates the player's progress after a result. Its OK announces each mode that the new level opens.
class PanelPopupLevelup : public UINetPopupPanel {
 public:
  void SetData(int pre_level) { m_pre_level = pre_level; }

  // The kinds of reward in a row: Cash, Chip and Stamina, in that order, those above 0.
  void SetRewardType(const TableHeader_Reward& row);
  const std::vector<Enum_ItemType>& RewardTypes() const { return m_listType; }
  static std::string GetRewardName(Enum_ItemType type);
  static int GetRewardValue(const TableHeader_Reward& row, Enum_ItemType type);

  // The names of the unlock popups of a mode; empty for one that has none.
  static std::string UnlockPopupOf(Enum_GameMode_Type mode);

 protected:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnEventEscape() override;
  virtual void OnClickBtn(SceneObject& button);

  Ref<SceneObject> btnOk;
  int m_pre_level = 0;

 private:
  Ref<Label> labelLevel;
  OptionalRef<SceneObject> objSingle;
  OptionalRef<Label> labelSingleName;
  OptionalRef<Sprite> sprSingleIcon;
  OptionalRef<Label> labelSingleReward;
  OptionalRef<SceneObject> objDouble;
  std::vector<Ref<Label>> labelDoubleName;
  std::vector<Ref<Sprite>> sprDoubleIcon;
  std::vector<Ref<Label>> labelDoubleReward;
  OptionalRef<PanelPopupLevelupEvent> eventContent;
  std::vector<Enum_ItemType> m_listType;

  COMPONENT(PanelPopupLevelup, UINetPopupPanel, btnOk, labelLevel, objSingle, labelSingleName, sprSingleIcon,
            labelSingleReward, objDouble, labelDoubleName, sprDoubleIcon, labelDoubleReward, eventContent);
};
