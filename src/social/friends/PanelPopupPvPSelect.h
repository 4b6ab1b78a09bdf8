/*
 * Declares the venue popup of a friend battle together with the small records it works on. Each
 * tab is a TypeData that switches between scene objects, and the venues of the active tab are a
 * sorted list of StageData. The slots in m_listItems are reused for those venues, so a slot's
 * position says nothing about its venue. The public getters expose the mode, list and centred
 * venue without allowing changes.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/CommonDefines.h"
#include "shell/ui/UINetPopupPanel.h"

class CenterOnChild;
class CustomUIWrapContent;
class UIObjectProfileBase;
class UIObjectSimplePvPStageItem;

// The venue chooser of a friend battle: the venues open to friend challenges, in three tabs, with the friend's
// portrait. Picking a venue the player can pay for sends the challenge.
class PanelPopupPvPSelect final : public UINetPopupPanel {
 public:
  // One tab: shown normally, locked (where it can be), or chosen.
  struct TypeData {
    void SetDefaults(bool is_locked);
    void SetActive(bool is_active);
    bool IsLocked() const;

    Ref<SceneObject> objInactiveNormal;
    OptionalRef<SceneObject> objInactiveLocked;
    Ref<SceneObject> objActive;
    // Whichever of the two inactive objects fits the lock state; SetDefaults chooses it and
    // SetActive toggles it.
    Ref<SceneObject> m_targetInactiveObj;
  };

  struct StageData {
    int ID = 0;
    // Sort key only, built from the ID or the display order, and not shown to the player.
    int showOrder = 0;
    int totalFee = 0;
  };

  // The first callback gets the friend's ID and the venue, or an empty ID and 0 on closing. The
  // second gets the friend's ID, and only after a choice.
  void SetData(const std::string& target_fb_id, const std::string& nick, bool playable_rush, bool playable_bingo,
               Delegate<void(const std::string&, int)> callback, Delegate<void(const std::string&)> callback2);
  void BindMessages(MessageBindings& bind) const override;

  CommonDefines::GameMode ActivatedMode() const { return m_activatedMode; }
  const std::vector<StageData>& Venues() const { return m_listData; }
  // Stays at the last venue when a tab turns out empty, so it need not be in Venues().
  int CenteredVenue() const { return m_prevSelectedID; }

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;
  void OnLocalPlayerData();

  void RefreshLocks();
  void LoadData(CommonDefines::GameMode target_mode);
  // An index into m_listData, and 0 for an empty list, so check for emptiness before using it.
  int StartIndex() const;
  void OnUpdateItem(SceneObject& slot, int wrapIndex, int realIndex);
  void OnClickItem(SceneObject& slot);
  void OnCenter(SceneObject& slot);
  // The card that comes to the centre says so.
  void OnCheckBtnState(UIObjectSimplePvPStageItem* card);
  void CheckVenue(int venueId);
  void Centre(int index);
  int CentredIndex() const;
  void OnClick(SceneObject& button);
  TypeData& Tab(CommonDefines::GameMode mode);

  Ref<UIObjectProfileBase> scriptProfile;
  Ref<CustomUIWrapContent> wrapContent;
  Ref<CenterOnChild> scriptCenter;
  Ref<SceneObject> btnClose;
  Ref<SceneObject> btnLeft;
  Ref<SceneObject> btnRight;
  Ref<SceneObject> btnClassic;
  Ref<SceneObject> btnRush;
  Ref<SceneObject> btnBingo;
  Ref<SceneObject> objClassicOn;
  Ref<SceneObject> objClassicOff;
  Ref<SceneObject> objRushOn;
  Ref<SceneObject> objRushOff;
  Ref<SceneObject> objRushLocked;
  Ref<SceneObject> objBingoOn;
  Ref<SceneObject> objBingoOff;
  Ref<SceneObject> objBingoLocked;
  Ref<SceneObject> objEmptyNoti;  // over a tab without venues

  // Indexed classic, rush, bingo; Tab turns a mode into its entry.
  std::array<TypeData, 3> typeData;
  std::vector<StageData> m_listData;
  std::vector<Ref<SceneObject>> m_listItems;
  CommonDefines::GameMode m_activatedMode = CommonDefines::GameMode::None;
  // Zero until a venue has been centred since the popup came in.
  int m_prevSelectedID = 0;
  Delegate<void(const std::string&, int)> m_callback;
  Delegate<void(const std::string&)> m_callback2;
  std::string m_target_fb_id;
  bool m_isFriendCanPlayRush = true;
  bool m_isFriendCanPlayBingo = true;

  COMPONENT(PanelPopupPvPSelect, UINetPopupPanel, scriptProfile, wrapContent, scriptCenter, btnClose, btnLeft, btnRight,
            btnClassic, btnRush, btnBingo, objClassicOn, objClassicOff, objRushOn, objRushOff, objRushLocked,
            objBingoOn, objBingoOff, objBingoLocked, objEmptyNoti);
  MESSAGES(OnCheckBtnState);
};
