#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

// What the four groups of ranks of a league tier are paid.
class UIObjectRankReward final : public Component {
 public:
  // One group as a tier writes it: "from~to,reward". Nothing for "none", or for a group that lacks a part.
  struct Group {
    std::string from;
    std::string to;
    int rewardId = 0;

    std::string Ranks() const;
    static std::optional<Group> Parse(const std::string& text);
  };

  void SetData(int detailInfoAndRewardID);

  // The icon and amount that a reward row shows: cash first, then chips; nothing when it pays neither.
  static std::optional<std::pair<std::string, std::string>> Paid(const TableHeader_Reward& reward, bool isBig);

 private:
  Ref<Label> labelGroup1, labelGroup2, labelGroup3, labelGroup4;
  Ref<Label> labelReward1, labelReward2, labelReward3, labelReward4;
  Ref<Sprite> sprReward1, sprReward2, sprReward3, sprReward4;

  COMPONENT(UIObjectRankReward, Component, labelGroup1, labelGroup2, labelGroup3, labelGroup4, labelReward1,
            labelReward2, labelReward3, labelReward4, sprReward1, sprReward2, sprReward3, sprReward4);
};
