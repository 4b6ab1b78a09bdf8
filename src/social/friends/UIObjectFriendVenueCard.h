#pragma once

#include "engine/scene/Component.h"

class Label;

// One venue of the friend-battle chooser: its name, mode and stake, locked while the player cannot pay for it.
// TODO(#14): the versus stage card (UIObjectSimplePvPStageItem) takes this one's place once it is on main.
class UIObjectFriendVenueCard final : public Component {
 public:
  void Activate(int stage_id);
  void Clear();
  void UpdateLockState(std::int64_t chips);

  bool IsActivated() const { return m_id > 0; }
  bool IsPlayable() const { return IsActivated() && !m_isLocked; }
  int ID() const { return m_id; }

 private:
  Ref<Label> labelName;
  Ref<Label> labelMode;
  Ref<Label> labelFee;
  Ref<SceneObject> objLock;

  int m_id = 0;
  int m_fee = 0;
  bool m_isLocked = true;

  COMPONENT(UIObjectFriendVenueCard, Component, labelName, labelMode, labelFee, objLock);
};
