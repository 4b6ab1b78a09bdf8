/*
 * Base of the turn banners: SetData prepares one for a user, either Activate announces a turn, and
 * Clear hides it until the next.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Animation;
class Label;
class Player;
struct RoundInfo;
struct UserData;

// The banner that announces a turn, with the number of its round or its arrow.
class UIObjectTurn : public Component {
 public:
  using PlayerPtr = std::shared_ptr<Player>;

  static constexpr char TURN_ANI_NAME[] = "TurnMark";

  virtual void SetData(const UserData& data);
  virtual void Activate(const RoundInfo& roundInfo, const PlayerPtr& nextPlayer, bool isFirstRoundPlay);
  virtual void Activate(int currArrow, int maxArrow, const PlayerPtr& nextPlayer, bool isFirstRoundPlay);
  virtual void Clear() { Node().SetActive(false); }

 protected:
  // SetActivate calls this directly, while OnAniTurnOut waits for the OnAnimEvent message.
  virtual void OnAniTurnIn();
  virtual void OnAniTurnOut() {}

  Ref<Label> labelRound;
  Ref<Animation> aniCtrl;

 private:
  void SetActivate();
  // Passes the message on to a virtual hook, so a derived banner only overrides OnAniTurnOut.
  void OnAnimEvent() { OnAniTurnOut(); }

  COMPONENT(UIObjectTurn, Component, labelRound, aniCtrl);
  MESSAGES(OnAnimEvent);
};
