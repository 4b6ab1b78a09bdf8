#pragma once

#include <memory>

#include "core/tables/TableEnums.h"
#include "engine/scene/Component.h"

class GameItem;
class Label;
class Player;
class UIPopupPanel;

// The buttons around the field, pause and equipment, with the count of the arrows in the quiver. They step aside while
// the bow is drawn.
class UIObjectIngame : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;

  virtual void SetData();
  virtual void Clear() {
    m_player = nullptr;
    m_isBowDrawn = false;
  }
  virtual void SetBackState(bool isGamePlaying);
  virtual void CloseAllPopup();

  // A turn begins with these three, in this order.
  virtual void UpdateData(const PlayerPtr& nextPlayer);
  virtual void SetItemButton();
  virtual void SetItemEffect();
  // False as the bow is drawn, true once it is let go.
  virtual void SetPull(bool enabled);
  // The local archer's bow went up or down. While it is up, nothing that a turn offers covers the cancel zone.
  void SetBowDrawn(bool isDrawn);
  // Also records the count, and replaces a quiver that is empty.
  virtual void SetArrowCount();

  // The answers to the use of an item
  virtual void SetUseBtn(int /*itemId*/) {}
  virtual void SetReserveBtn(int /*itemId*/, bool /*enabled*/) {}
  virtual void SetUseFailed() {}

 protected:
  void OnCreate() override { SetListener(); }
  virtual void OnClickBtn(SceneObject& button);

  // Equipment and items need an account.
  static bool CanUseItems();
  // Up since the pull and still held: a turn that becomes ready under a drawn bow shows nothing over it.
  bool IsBowDrawn() const;

  PlayerPtr m_player;  // whose turn it is

 private:
  void SetListener();
  void OpenEquipment(const SceneObject& button);
  void OpenPause();
  void ArrowClear();
  void ShowQuiver();
  void EquipFirstArrow();

  Ref<SceneObject> btnEquip;
  Ref<SceneObject> btnPause;
  Ref<SceneObject> btnEquipNotiBow;
  Ref<SceneObject> btnEquipNotiArrow;
  Ref<SceneObject> objEmoticon;
  Ref<SceneObject> objEquipTutorial;
  Ref<SceneObject> objBowIcon;
  Ref<SceneObject> objArrowIcon;
  Ref<SceneObject> objArrowCountRoot;
  Ref<SceneObject> objArrowCount;
  Ref<Label> labelArrowCount;
  Ref<SceneObject> objArrowWarning;

  Ref<UIPopupPanel> equip_popup;
  Ref<UIPopupPanel> pause_popup;
  Enum_EquipType m_equipType = Enum_EquipType::Bow;  // the list on which the equipment screen opens
  bool m_isChangingArrow = false;
  bool m_isBowDrawn = false;

  COMPONENT(UIObjectIngame, Component, btnEquip, btnPause, btnEquipNotiBow, btnEquipNotiArrow, objEmoticon,
            objEquipTutorial, objBowIcon, objArrowIcon, objArrowCountRoot, objArrowCount, labelArrowCount,
            objArrowWarning);
};
