#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "engine/scene/Component.h"

class Animation;
class Label;
class Player;

// One player on the set board: the points of the set, the trophies of the sets won, and the shoot-off distance.
class UIObjectRoundScoreProfile final : public Component {
 public:
  NESTED_ENUM(GainState, None, GainTrophy, GainFail, ShootoffEnterEff);

  struct TrophyData {
    static constexpr const char* GAIN_TROPHY_ANI_NAMES[] = {"TrophyGetUi", "TrophyDraw", "TrophyShootOff"};
    std::vector<Ref<SceneObject>> objTrophy;
    Ref<Animation> aniCtrl;
    Ref<SceneObject> objRoot;
    void SetActive(GainState state);
    void Clear();
    FIELDS(objTrophy, aniCtrl, objRoot);
  };
  struct ShootoffData {
    Ref<SceneObject> objRoot;
    Ref<Label> labelScore;
    void SetData(float score);
    void Clear();
    FIELDS(objRoot, labelScore);
  };

  Vec3 GetEffDestPos(const Player& player) const;
  void UpdateScore(int score);
  void UpdateScore(uint16_t distance);
  void UpdateRound();
  void PlayTurnAni(std::string_view ani_name);
  void SetPlayState(bool is_extended_mode);
  void PlayGainSetScoreAni(int index, GainState state);
  void PlayShootoffStartEffects();
  void Clear();

  std::string_view Points() const;

 private:
  Ref<Label> labelPoints;
  Ref<Animation> aniSetScore;
  std::vector<TrophyData> dataTrophy;  // one for each set
  ShootoffData dataShootOff;

  int m_stateScore = 0;  // bit k: the trophy of set k was won

  COMPONENT(UIObjectRoundScoreProfile, Component, labelPoints, aniSetScore, dataTrophy, dataShootOff);
};
