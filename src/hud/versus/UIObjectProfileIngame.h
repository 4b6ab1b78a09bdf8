#pragma once

#include <memory>

#include "social/profile/UIObjectProfileBase.h"

class Animation;
class Player;
class Sprite;

// A player's card on the versus HUD, blue for the player and red for the rival, lit while it is that player's turn.
class UIObjectProfileIngame final : public UIObjectProfileBase {
 public:
  static constexpr const char* ANI_NAME[] = {"PvPProfileActive", "PvPProfileInactive"};
  static constexpr const char* PROFILE_BG_NAME[] = {"InPvpPlayerBg1", "InPvpPlayerBg2"};
  static constexpr const char* PROFILE_EFF_NAME[] = {"SquareEffBlue", "SquareEffRed"};

  void SetData(const User& data) override;
  virtual void SetTurn(const std::shared_ptr<Player>& next_player);
  void Clear() override;

  const std::shared_ptr<Player>& Shown() const { return m_targetplayer; }
  bool IsTurnActivated() const { return m_isTurnActivated; }

 private:
  void OnCreate() override;

  OptionalRef<Animation> aniCtrl;
  OptionalRef<Sprite> sprBG;
  OptionalRef<Sprite> sprEff;
  OptionalRef<SceneObject> btnProfile;

  bool m_isTurnActivated = false;
  std::shared_ptr<Player> m_targetplayer;

  COMPONENT(UIObjectProfileIngame, UIObjectProfileBase, aniCtrl, sprBG, sprEff, btnProfile);
};
