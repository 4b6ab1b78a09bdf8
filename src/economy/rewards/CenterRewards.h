#pragma once

#include <optional>

#include "core/tables/RowsFwd.h"
#include "economy/rewards/PeriodRewardManager.h"
#include "online/session/MessageBindings.h"

class SceneObject;
class UIPopupPanel;
class UIPopupPanelAttach;
struct Pack_PeriodResult;
struct Pack_PrivacyPolicyUpdateResult;

// What the reward centre pays for a reward kind, and the consent step that comes before a reward's video.
namespace CenterRewards {

// The RewardCenter_New row named after the kind.
std::optional<int> CenterId(PeriodRewardType type);
RowPtr<TableHeader_Reward> RewardOf(PeriodRewardType type);
int ChipsOf(PeriodRewardType type);
// The reward of a step of the daily video ladder.
RowPtr<TableHeader_Reward> LadderReward(int sequenceId);

// Opens the targeted-ad consent popup when it is due; the video then waits for its answer.
bool AskConsentFirst();
// A rewarded video of the second network; its success is routed to the requester, if any.
void ShowVideo(PeriodRewardType type, const PeriodRewardManager::VideoArg& requester = {});
// Whether videos may play after the player's answer to targeted ads.
bool IsVideoAllowed();
// After the consent answer asked for a video: whether the video may now be shown. Explains a refusal in a box.
bool MayShowVideoAfter(const Pack_PrivacyPolicyUpdateResult& answer);

// The two answers that a popup offering a video waits for: the reward written, and the consent asked before the video.
template <class Popup>
void BindVideoAnswers(MessageBindings& bind) {
  bind.On(GS2CProtocol::PeriodRewardResult, eMethodSequence::Third, &Popup::OnPeriodRewardResult);
  bind.On(GS2CProtocol::PrivacyPolicyUpdateResult, eMethodSequence::Third, &Popup::OnPrivacyPolicyUpdateResult);
}
// The item bar of a reward popup shows the player's own chips and cash.
void ShowLocalProfile(const UIPopupPanelAttach& popup);

// A reward centre's answer to a claim: free chips may be doubled by a video, a video's reward may be watched again,
// and either way the centre closes. `setButton` shows the centre's buttons as they now stand.
void TakeCenterClaim(UIPopupPanel& centre, const Pack_PeriodResult& result, const Delegate<void()>& setButton);
// The close button of a reward centre: its sound, then the centre closes. The back key does the same while it shows.
void CloseBy(UIPopupPanel& centre, const SceneObject& btnClose);
void CloseOnEscape(UIPopupPanel& centre, const SceneObject& btnClose);

}  // namespace CenterRewards
