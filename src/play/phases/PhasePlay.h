#pragma once

#include "play/phases/BasePhase.h"

struct Pack_ErrCode;
struct Pack_Int64;
struct Pack_UseItem;

// Runs the match that a mode's phase has loaded, and returns to that phase with the result. Leaving it, by whatever
// road, clears the match.
class PhasePlay final : public BasePhase {
 public:
  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnInit() override;
  void OnEnter(const PhaseArgument& arg) override;
  void OnLeave(CommonDefines::Phase nextPhase) override;
  void Clear();
  void onPlayEnd(bool forceEnd);

  void OnEquipResult(const Pack_ErrCode& packet);
  void OnRecoverItemResult();
  void OnCompetitorEquipChanged();
  void OnUseItemResult(const Pack_UseItem& packet);
  void OnEmoticon(int64_t id, int value);
  void OnPlayerLeave(const Pack_Int64& packet);

  COMPONENT(PhasePlay, BasePhase);
};
