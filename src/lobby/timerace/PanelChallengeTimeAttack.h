#pragma once

#include <cstdint>
#include <vector>

#include "core/tables/RowsFwd.h"
#include "lobby/menus/UIObjectMenu.h"
#include "shell/ui/UIPopupPanelAttach.h"
#include "social/profile/ProfilePhoto.h"

class Animation;
class CustomUIWrapContent;
class Label;
class Picture;
class Sprite;
class UIObjectChallengeTimeAttackMap;
class UIObjectProfile;
class UIObjectTimeRecord;
struct Pack_RankProperty;
struct Pack_RankRecord;

// The time race's season: a map of how far the player has come, the list of its stages, the record and the ranking.
class PanelChallengeTimeAttack final : public UIPopupPanelAttach {
 public:
  static constexpr std::string_view kVisitedKey = "unlock_timerace";
  static constexpr std::string_view kNoticeKey = "TimeAttackNoti";
  static constexpr std::int64_t kNoticeInterval = 864'000'000'000;  // a day, in ticks
  static constexpr const char* FLAG_ANI_NAME[] = {"ChallengePhoto", "TimeAttackIntroMyIcon"};

  // Before every showing. With `bNextStage` the popup of the stage after the last one played opens by itself.
  void SetData(UIObjectMenu::ClickHook action, bool bNextStage);
  // After the season's last stage.
  void ShowPopupFinish();
  // After a paid reset.
  void ResetCallback();
  void ShowFlagAnimation();

  void BindMessages(MessageBindings& bind) const override;

 private:
  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnFocus() override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnRankProperties(const Pack_RankProperty& packet);
  void OnRankRecords(const Pack_RankRecord& packet);
  void OnGiftsChanged();
  void OnClickBtn(SceneObject& button);
  void OnClickItem(SceneObject& cell);
  void OnUpdateItem(SceneObject& cell, int wrapIndex, int realIndex);

  void SetMapData();
  void SetMapIcon();
  void DrawProgress();
  void PopupChallengeTimeAttackInfo();
  void SetTimeAttackNoti();
  void RedrawRecord();
  void UpdateProfile();
  void FitBand();
  bool FitRoad();
  Sequence EndinTimer();
  Sequence FlagSequence();

  std::vector<Ref<SceneObject>> sprMapIcon;
  std::vector<Ref<Sprite>> sprMapLine;
  std::vector<Ref<Sprite>> sprMapBed;  // under each leg of the road
  Ref<SceneObject> myFlag;
  OptionalRef<Picture> texMyPic;
  Ref<Animation> animMap;
  Ref<Animation> flagAnim;
  Ref<UIObjectChallengeTimeAttackMap> scriptTimeAttackMap;
  Ref<UIObjectTimeRecord> scriptTimeRecord;
  Ref<Label> labelRankingResetTime;
  Ref<SceneObject> btnRanking;
  Ref<CustomUIWrapContent> wrapContent;
  Ref<SceneObject> objScrollView;

  Ref<UIObjectProfile> m_profile;
  Ref<UIObjectMenu> m_menu;
  ProfilePhoto m_photo;
  std::int64_t m_date = 0;  // the season's end, in ticks; 0 while none is known
  int m_period = 0;
  float m_bandScale = 1;
  float m_roadExtra = -1;  // the screen's extra height that the road was laid for
  bool m_bPopupNextStage = false;
  UIObjectMenu::ClickHook m_callback;
  std::vector<RowPtr<TableHeader_ChallengeData>> m_list_challengeData;
  std::vector<Ref<SceneObject>> m_listTrans;

  COMPONENT(PanelChallengeTimeAttack, UIPopupPanelAttach, sprMapIcon, sprMapLine, sprMapBed, myFlag, texMyPic, animMap,
            flagAnim, scriptTimeAttackMap, scriptTimeRecord, labelRankingResetTime, btnRanking, wrapContent,
            objScrollView);
};
