#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/tables/TableEnums.h"
#include "shell/ui/UIPopupPanelAttach.h"

class AudioClip;
class Label;
class Toggle;
class UIObjectProfile;
class UIObjectRouletteMode;
class UIObjectRouletteModeCash;
struct PurchasedProductInfo;
struct Pack_PeriodResult;
struct Pack_PrivacyPolicyUpdateResult;
struct Pack_PurchaseItems;
struct Pack_ResultRoulette;

// The lucky wheels of the lobby, "PanelPopupRoulette": a free wheel and up to three paid ones under a tab bar of two
// to four tabs, as the game data lists them. It runs the free spin's countdown and drives the wheel that shows.
class PanelPopupRoulette final : public UIPopupPanelAttach {
 public:
  static constexpr int kLeastTabs = 2;
  static constexpr int kMostTabs = 4;

  // The current kind's widget; none for a kind without one.
  UIObjectRouletteMode* CurrentWheel() const;
  Enum_RouletteType CurrentKind() const { return m_menu; }

  void SetProfile(bool is_collect);
  void EnabledButton(bool enabled);
  void FreeSpinEndEvent(bool is_vedio);
  void SetMenu();
  void MenuAction(int index);
  void SetMenuFreeBadge(int index);
  void SetView();
  void SetRouletteBgm(bool isExit);
  void BackToMainMenu() { Out(); }

  void BindMessages(MessageBindings& bind) const override;
  void OnResultRoulette(const Pack_ResultRoulette& packet);
  void OnPurchaseItemResult(const Pack_PurchaseItems& packet);
  void OnPeriodRewardResult(const Pack_PeriodResult& packet);
  void OnPrivacyPolicyUpdateResult(const Pack_PrivacyPolicyUpdateResult& packet);
  void OnInAppPurchase(bool result, const PurchasedProductInfo* data, const std::string& error, bool is_canceled);
  void OnInAppConsume(const std::string& product_id);

 private:
  // The offer shown after leaving a wheel of that kind (the free wheel's is only checked).
  static void PlayOfferAfter(Enum_RouletteType kind);

  // One tab bar: its root, its buttons (and toggles) by position, and the looks of each position.
  struct TabBar {
    Ref<SceneObject> root;
    std::vector<Ref<SceneObject>> buttons;
    Ref<SceneObject> objFreeBtn, objFreeOn, objFreeOff, objFreeBadge;
    Ref<Label> labelRemainFree;
    std::array<Ref<Label>, kMostTabs + 1> labelName, labelNameOn;
    std::array<Ref<SceneObject>, kMostTabs + 1> objNew, objHot, objFree;
  };

  void OnAwake() override;
  void OnIn(bool isFirstCall) override;
  void OnOut() override;
  void OnEventEscape() override;

  void OnClickBtn(SceneObject& btn);
  void RefreshProfile();
  void FreeTabsAvailable();
  void FreeTabsCooling();
  void FreeTabsSelected();
  void SetToggle(int position);
  void ShowFreeMarkers(int position, bool shown);
  void ShowRoot(Enum_RouletteType kind);
  bool IsFreeOrVideoAvailable() const;
  bool IsCooling() const;
  Sequence EndinTimer();
  void ViewWheel();
  void OnPurchaseFail();
  void RequestRoulette();

  Ref<SceneObject> btnExit;
  Ref<SceneObject> objRouletteFree;
  Ref<SceneObject> objRoulettePremium;
  Ref<SceneObject> objRouletteLuxury;
  Ref<SceneObject> objRouletteCash;
  std::vector<Ref<UIObjectRouletteMode>> modeRoulette;  // by kind - 1
  Ref<UIObjectRouletteModeCash> modeRouletteCash;
  Ref<SceneObject> tabCategory;

  std::array<TabBar, kMostTabs - kLeastTabs + 1> m_bars;  // for two, three and four tabs
  int m_barInUse = -1;
  std::shared_ptr<AudioClip> rouletteBgm;
  Ref<UIObjectProfile> m_profile;
  Enum_RouletteType m_menu{};

  COMPONENT(PanelPopupRoulette, UIPopupPanelAttach, btnExit, objRouletteFree, objRoulettePremium, objRouletteLuxury,
            objRouletteCash, modeRoulette, modeRouletteCash, tabCategory);
};
