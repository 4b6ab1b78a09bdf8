#pragma once

#include <vector>

#include "base/Enum.h"
#include "engine/scene/Component.h"

class Label;

// The bottom bar of every menu screen, "ItemBarBottom": it switches between the lobby and the three base screens.
class UIObjectMenu final : public Component {
 public:
  NESTED_ENUM(ActType, All, MainMenu, MailBox, Equipment, Shop, MainMenuLike);
  // Lets the owning screen react to a button. By answering false it refuses the way to the lobby.
  using ClickHook = Delegate<bool(ActType)>;

  struct BtnData {
    ActType actType = ActType::All;
    Ref<SceneObject> btn;
    OptionalRef<SceneObject> objActivated;
    OptionalRef<SceneObject> objIdle;  // the plain look, which the highlight replaces
    FIELDS(actType, btn, objActivated, objIdle);
  };

  // The base screen that is open, shared by all bars; MainMenu when there is none.
  static ActType GetMenuType();
  static bool IsMenuActivated();
  static void ChangeBaseState(ActType type);
  static void ResetState();

  static bool IsFacebookLike();

  // The screen that this bar belongs to. All highlights no button.
  void SetActType(ActType type);
  void SetMenuClickEvent(ClickHook callback) { m_callbackClick = std::move(callback); }

  void SetBadge();
  void SetGiftboxBadge();
  void SetEquipmentBadge();
  void DisableGiftboxBadge();
  void DisableEquipmentBadge();

  // The back key: presses the lobby's button, if that shows.
  void SetBackState();
  void OnClickBtn(SceneObject& button);

 private:
  void OnCreate() override;
  void OnEnable() override;

  void Like();

  OptionalRef<SceneObject> objGiftboxBadge;
  OptionalRef<Label> labelGiftboxBadge;
  OptionalRef<SceneObject> objEquipmentBadge;
  OptionalRef<Label> labelEquipmentBadge;
  OptionalRef<SceneObject> objOffline;
  std::vector<BtnData> btnData;

  ClickHook m_callbackClick;
  ActType m_activatedType = ActType::All;

  COMPONENT(UIObjectMenu, Component, objGiftboxBadge, labelGiftboxBadge, objEquipmentBadge, labelEquipmentBadge,
            objOffline, btnData);
};
